// DlgWriteFT51: the clone send dialog, with the radio's "In" mode steps and
// the template choice.
#include "link/clone_dialog_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgWriteFT51() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgWriteFT51";
    r.caption = "Write FT-51";
    const int row =
        InstructionLines(r, 0,
                         {
                             "Start the FT51 \"In\" mode:",
                             "1. Turn on FT51 while pressing the F/M key.",
                             "2. Verify the FT51 display shows clone mode.",
                             "3. Press the FT51 Down Arrow key.",
                             "4. Set template fields to match radio.",
                             "5. Click the OK button.",
                         },
                         3);
    const int template_row = row + 1;
    const int bar_row = row + 2;
    const int button_row = row + 3;
    AddControls(
        r,
        {
            // The choice on a row of its own, Browse Template right
            // after it, then the template it names.
            CheckBox(kUseTemplateCheck, "Use template file", {row, 0, 1, 3}),
            Button(kBrowseTemplateButton, "Browse Template", {template_row, 0}),
            Static(kLayoutIdBase + template_row,
                   "Template:", {template_row, 1}),
            Static(kTemplateLabel, "None", {template_row, 2}),
            OwnerDrawn(kProgressControlId, "Transfer progress",
                       {bar_row, 0, 1, 3}),
            DefaultButton(kIdOk, "OK", {button_row, 0}),
            Button(kIdCancel, "Cancel", {button_row, 1}),
            Button(kIdHelp, "Help", {button_row, 2}),
        });
    return r;
  }();
  return resource;
}

}  // namespace corvane
