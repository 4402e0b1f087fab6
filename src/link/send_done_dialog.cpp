// DlgWriteFT51Done: how to read the radio's reaction after a send.
#include "link/send_done_dialog.h"

#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/ui.h"

namespace corvane {

const DialogResource& DlgWriteFT51Done() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgWriteFT51Done";
    r.caption = "FT-51 Write Completed";
    r.centred = true;
    // The returned row places the buttons, so they move along when instruction lines are added or
    // removed.
    const int row =
        InstructionLines(r, 0,
                         {
                             "If the FT51 automatically powered down then",
                             "the download was successful.  If the display",
                             "shows \"Err\" or clone mode, then the FT51",
                             "memory was not changed and you should retry.",
                         },
                         2);
    AddControls(r, {
                       DefaultButton(kIdOk, "OK", {row, 0}),
                       Button(kIdHelp, "Help", {row, 1}),
                   });
    return r;
  }();
  return resource;
}

// OK and Escape end the box with different results, 0 and -1, but SendImage ignores them: the
// image has already been sent by then. Help leaves the box open, so the operator can go back to
// the instructions after reading the topic.
void DLGPROCWRITEFT51DONE::OnCommand(DialogContext& dlg, int id, Notify code) {
  // Other notifications, such as a focus change, must not close the box.
  if (code != Notify::kClicked) return;
  if (id == kIdOk)
    dlg.End(0);
  else if (id == kIdCancel)  // Escape leaves the box as its close box does
    dlg.End(-1);
  else if (id == kIdHelp)
    TheUi().Help({HelpKind::kContext, kHelpSendCompleted});
}

}  // namespace corvane
