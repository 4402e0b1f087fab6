/*
 * Lets the operator choose a port number and shows the device path behind the current selection.
 * OnInit fills the list and selects the number from the settings, and a selection change refreshes
 * the device line. The list index is the port number itself, so OK passes it to dlg.End without a
 * lookup. Nothing is opened or saved here: the caller receives the choice as the dialog's result.
 */
#include "link/setup_port_dialog.h"

#include <string>

#include "link/port_devices.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"

namespace corvane {

// The resource is not centred: the dialog opens where the window system
// puts it.
const DialogResource& DlgSetupPort() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = kSetupPortDialog;
    r.caption = "Setup Port";
    r.controls = {
        DropDown(kPortListId, "Serial Port", {0, 0, 1, 2},
                 {"None", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6",
                  "COM7", "COM8", "COM9"}),
        // The device path the selected port stands for on this system.
        Static(kPortDeviceId, "Device: not assigned", {1, 0, 1, 2}),
        DefaultButton(kIdOk, "OK", {2, 0}),
        Button(kIdCancel, "Cancel", {2, 1}),
    };
    return r;
  }();
  return resource;
}

void DLGPROCSETUPPORT::OnInit(DialogContext& dlg) {
  // A reference, so the correction below changes the setting in memory.
  int& port = AppSettings().Com;
  if (port < 0 || port > kLastPortNumber) port = 0;
  // The resource already lists entries; without the reset they would appear twice and index would
  // no longer equal port number.
  dlg.ResetList(kPortListId);
  dlg.AddEntry(kPortListId, TrLater("None"));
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
    // A list without a valid selection gets a message and the dialog stays open.
    if (choice < 0 || choice > kLastPortNumber) {
      TheUi().MessageBox(&dlg, Tr("Invalid Port"), kDefaultErrorCaption,
                         Icon::kError, Buttons::kOk);
      return;
    }
    dlg.End(choice);
  } else if (id == kIdCancel) {
    dlg.End(-1);
  }
}

void DLGPROCSETUPPORT::ShowDevice(DialogContext& dlg) {
  // Reads the list's selection, so OnInit must select before calling it.
  const int choice = dlg.Selection(kPortListId);
  std::string text;
  if (choice <= 0 || choice > kLastPortNumber) {
    text = Tr("Device: none");
  } else {
    const std::string device = PortDevice(choice);
    text = device.empty() ? Tr("Device: not assigned")
                          : TrFormat("Device: %s", device);
  }
  dlg.SetItemText(kPortDeviceId, text);
}

}  // namespace corvane
