#include "link/setup_port_dialog.h"

#include <string>

#include "link/port_devices.h"
#include "platform/ui.h"
#include "session/app_settings.h"

namespace corvane {

void DLGPROCSETUPPORT::OnInit(DialogContext& dlg) {
  int& port = AppSettings().Com;
  if (port < 0 || port > kLastPortNumber) port = 0;
  dlg.ResetList(kPortListId);
  dlg.AddEntry(kPortListId, "None");
  for (int n = 1; n <= kLastPortNumber; ++n)
    dlg.AddEntry(kPortListId, "COM" + std::to_string(n));
  dlg.Select(kPortListId, port);
  ShowDevice(dlg);
}

void DLGPROCSETUPPORT::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (id == kPortListId && code == Notify::kSelChange) {
    ShowDevice(dlg);
    return;
  }
  // Only a click ends the dialog: the focus arriving at OK is no choice.
  if (code != Notify::kClicked) return;
  if (id == kIdOk) {
    const int choice = dlg.Selection(kPortListId);
    if (choice < 0 || choice > kLastPortNumber) {
      TheUi().MessageBox(&dlg, "Invalid Port", kDefaultErrorCaption,
                         Icon::kError, Buttons::kOk);
      return;
    }
    dlg.End(choice);
  } else if (id == kIdCancel) {
    dlg.End(-1);
  }
}

void DLGPROCSETUPPORT::ShowDevice(DialogContext& dlg) {
  const int choice = dlg.Selection(kPortListId);
  std::string text;
  if (choice <= 0 || choice > kLastPortNumber) {
    text = "Device: none";
  } else {
    const std::string device = PortDevice(choice);
    text = device.empty() ? "Device: not assigned" : "Device: " + device;
  }
  dlg.SetItemText(kPortDeviceId, text);
}

}  // namespace corvane
