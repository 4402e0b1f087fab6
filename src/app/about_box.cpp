/*
 * Shows the About box over the main window and hands back the code its procedure ends with. The
 * procedure fills in the version when the box opens, then turns a click on OK or Cancel into that
 * code.
 */
#include "app/about_box.h"

#include <string>

#include "app/about_box_ids.h"
#include "platform/dialog.h"
#include "platform/main_owner.h"
#include "platform/resources/resources.h"
#include "platform/ui.h"

namespace corvane {
namespace {

class DLGPROCABOUT : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    dlg.CenterOverOwner();
    // Neither number is padded: 1 and 5 show as "1.5".
    dlg.SetItemText(kIdVersion, std::to_string(CORVANE_VERSION_MAJOR) + "." +
                                    std::to_string(CORVANE_VERSION_MINOR));
  }
  void OnCommand(DialogContext& dlg, int id, Notify code) override {
    if (code != Notify::kClicked) return;
    if (id == kIdOk) dlg.End(0);
    // Escape leaves the box as its close box does.
    if (id == kIdCancel) dlg.End(-1);
  }
};

}  // namespace

int ShowAboutBox() {
  DLGPROCABOUT proc;
  return TheUi().RunDialog(MainOwner(), DlgAbout(), proc);
}

}  // namespace corvane
