// DlgAbout: the About box with the product name and version.
#include "app/about_dialog.h"

#include <string>

#include "platform/dialog.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/ui.h"

namespace corvane {
namespace {

// The version field carries kIdVersion because the procedure looks it up by that number; the fixed
// texts just count up from kLayoutIdBase. Its "1.00" is replaced in OnInit.
DialogResource Build() {
  DialogResource d;
  d.name = "DlgAbout";
  d.caption = "About Corvane";
  d.centred = true;
  d.controls = {
      Static(kLayoutIdBase + 1, "Corvane", {0, 0, 1, 2}),
      Static(kLayoutIdBase + 2, "Version", {1, 0}),
      Static(kIdVersion, "1.00", {1, 1}),
      Static(kLayoutIdBase + 3, "Programs the Yaesu FT-51 over its clone cable",
             {2, 0, 1, 2}),
      Static(kLayoutIdBase + 4,
             "Reads, edits, keeps and writes back everything the radio stores",
             {3, 0, 1, 2}),
      DefaultButton(kIdOk, "OK", {4, 0, 1, 2}),
  };
  return d;
}

class DLGPROCABOUT : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    dlg.SetItemText(kIdVersion, std::to_string(CORVANE_VERSION_MAJOR) + "." +
                                    std::to_string(CORVANE_VERSION_MINOR));
  }
  void OnCommand(DialogContext& dlg, int id, Notify code) override {
    // Without this test, another notification from OK or Cancel would end the box as a click does.
    if (code != Notify::kClicked) return;
    if (id == kIdOk) dlg.End(0);
    // Escape leaves the box as its close box does.
    if (id == kIdCancel) dlg.End(-1);
  }
};

}  // namespace

// Built on the first call and kept until the program ends, so the address AllDialogResources takes
// stays valid.
const DialogResource& DlgAbout() {
  static const DialogResource resource = Build();
  return resource;
}

int ShowAboutBox() {
  // A local is enough here: RunDialog returns the box's result, so the box has ended by then.
  DLGPROCABOUT proc;
  return TheUi().RunDialog(MainOwner(), DlgAbout(), proc);
}

}  // namespace corvane
