// DlgReadFT51: the clone receive dialog, with the radio's "Out" mode steps.
#include "link/clone_dialog_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {

// Builds the description of the receive dialog on the first call and returns a reference to that
// same constant object from then on, so callers must not expect a fresh copy.
const DialogResource& DlgReadFT51() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgReadFT51";
    r.caption = "Read FT-51";
    const int row =
        InstructionLines(r, 0,
                         {
                             "Start the FT51 \"Out\" mode:",
                             "1. Turn on FT51 while pressing the F/M key.",
                             "2. Verify the FT51 display shows Clone mode.",
                             "3. Press the FT51 Up Arrow key.",
                         },
                         2);
    // The progress bar and buttons are placed relative to the row InstructionLines returned, not
    // at fixed rows. Cancel is the default button, as there is no OK.
    AddControls(r, {
                       OwnerDrawn(kProgressControlId, "Transfer progress",
                                  {row, 0, 1, 2}),
                       DefaultButton(kIdCancel, "Cancel", {row + 1, 0}),
                       Button(kIdHelp, "Help", {row + 1, 1}),
                   });
    return r;
  }();
  return resource;
}

}  // namespace corvane
