// DlgWriteFT51: the clone send dialog, with the radio's "In" mode steps and
// the template choice.
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgWriteFT51() {
  // The lambda runs once, on the first call; later calls return the same finished resource.
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgWriteFT51";
    r.number = 16;
    r.caption = "Write FT-51";
    const char* const instructions[] = {
        "Start the FT51 \"In\" mode:",
        "1. Turn on FT51 while pressing the F/M key.",
        "2. Verify the FT51 display shows clone mode.",
        "3. Press the FT51 Down Arrow key.",
        "4. Set template fields to match radio.",
        "5. Click the OK button.",
    };
    // The six lines take rows 0 to 5 and ids kLayoutIdBase + 0 to + 5, leaving `row` at 6 for the
    // template controls.
    int row = 0;
    for (const char* text : instructions) {
      ControlResource line;
      line.id = kLayoutIdBase + row;
      line.kind = ControlKind::kStatic;
      line.caption = text;
      // Three columns wide, to match the row of three buttons at the bottom.
      line.cell = Cell{row, 0, 1, 3};
      r.controls.push_back(line);
      ++row;
    }

    // Check box and browse button share row 6: the box covers columns 0 and 1, the button column
    // 2. `row` is therefore stepped only when the button is placed.
    ControlResource use_template;
    use_template.id = 102;
    use_template.kind = ControlKind::kCheckBox;
    use_template.caption = "Use template file";
    use_template.cell = Cell{row, 0, 1, 2};
    r.controls.push_back(use_template);
    ControlResource browse;
    browse.id = 103;
    browse.kind = ControlKind::kButton;
    browse.caption = "Browse Template";
    browse.cell = Cell{row++, 2};
    r.controls.push_back(browse);

    ControlResource template_caption;
    // `row` is 7 here, so the id is kLayoutIdBase + 7 and cannot meet those of the instruction
    // lines, which end at + 5.
    template_caption.id = kLayoutIdBase + row;
    template_caption.kind = ControlKind::kStatic;
    template_caption.caption = "Template:";
    template_caption.cell = Cell{row, 0};
    r.controls.push_back(template_caption);
    // Unlike the fixed "Template:" text before it, this one has a control number of its own, 104,
    // so that it can be addressed apart from the layout texts. "None" is its initial text.
    ControlResource template_label;
    template_label.id = 104;
    template_label.kind = ControlKind::kStatic;
    template_label.caption = "None";
    template_label.cell = Cell{row++, 1, 1, 2};
    r.controls.push_back(template_label);

    ControlResource bar;
    bar.id = 101;
    bar.kind = ControlKind::kOwnerDrawButton;
    // The bar fills row 8 and steps `row` to 9 for the buttons.
    bar.cell = Cell{row++, 0, 1, 3};
    bar.disabled = true;
    bar.accessible_name = "Transfer progress";
    r.controls.push_back(bar);

    ControlResource ok;
    ok.id = 1;
    // Here OK is the default button, whereas DlgReadFT51 has no OK and makes Cancel the default.
    ok.kind = ControlKind::kDefaultButton;
    ok.caption = "OK";
    ok.cell = Cell{row, 0};
    r.controls.push_back(ok);
    ControlResource cancel;
    cancel.id = 2;
    cancel.kind = ControlKind::kButton;
    cancel.caption = "Cancel";
    cancel.cell = Cell{row, 1};
    r.controls.push_back(cancel);
    ControlResource help;
    help.id = 998;
    help.kind = ControlKind::kButton;
    help.caption = "Help";
    help.cell = Cell{row, 2};
    r.controls.push_back(help);
    return r;
  }();
  return resource;
}

}  // namespace corvane
