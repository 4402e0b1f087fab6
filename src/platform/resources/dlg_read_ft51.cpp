// DlgReadFT51: the clone receive dialog, with the radio's "Out" mode steps.
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgReadFT51() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgReadFT51";
    r.number = 14;
    r.caption = "Read FT-51";
    const char* const instructions[] = {
        "Start the FT51 \"Out\" mode:",
        "1. Turn on FT51 while pressing the F/M key.",
        "2. Verify the FT51 display shows Clone mode.",
        "3. Press the FT51 Up Arrow key.",
    };
    // `row` serves as grid row and as offset of the layout ids: the four lines take rows 0 to 3
    // and ids kLayoutIdBase + 0 to + 3, which leaves `row` at 4. Adding a line moves everything
    // below it down.
    int row = 0;
    for (const char* text : instructions) {
      ControlResource line;
      line.id = kLayoutIdBase + row;
      line.kind = ControlKind::kStatic;
      line.caption = text;
      line.cell = Cell{row, 0, 1, 2};
      r.controls.push_back(line);
      ++row;
    }
    ControlResource bar;
    bar.id = 101;
    bar.kind = ControlKind::kOwnerDrawButton;
    // Takes row 4 and steps `row` to 5, the row both buttons share.
    bar.cell = Cell{row++, 0, 1, 2};
    // Disabled because the bar only shows progress and is not there to be pressed.
    bar.disabled = true;
    bar.accessible_name = "Transfer progress";
    r.controls.push_back(bar);

    ControlResource cancel;
    cancel.id = 2;
    // There is no OK button in this dialog, so Cancel is the default and Enter presses it.
    cancel.kind = ControlKind::kDefaultButton;
    cancel.caption = "Cancel";
    cancel.cell = Cell{row, 0};
    r.controls.push_back(cancel);
    ControlResource help;
    help.id = 998;
    help.kind = ControlKind::kButton;
    help.caption = "Help";
    help.cell = Cell{row, 1};
    r.controls.push_back(help);
    return r;
  }();
  return resource;
}

}  // namespace corvane
