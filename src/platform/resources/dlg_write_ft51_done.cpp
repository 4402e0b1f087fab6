// DlgWriteFT51Done: how to read the radio's reaction after a send.
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgWriteFT51Done() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgWriteFT51Done";
    r.number = 17;
    r.caption = "FT-51 Write Completed";
    // The sentences are broken by hand, one static control per line, so rewording one may mean
    // breaking the following lines anew.
    const char* const lines[] = {
        "If the FT51 automatically powered down then",
        "the download was successful.  If the display",
        "shows \"Err\" or clone mode, then the FT51",
        "memory was not changed and you should retry.",
    };
    // The four lines take rows 0 to 3, with ids counted from kLayoutIdBase in step, and the
    // buttons then share row 4.
    int row = 0;
    for (const char* text : lines) {
      ControlResource line;
      line.id = kLayoutIdBase + row;
      line.kind = ControlKind::kStatic;
      line.caption = text;
      line.cell = Cell{row, 0, 1, 2};
      r.controls.push_back(line);
      ++row;
    }
    ControlResource ok;
    ok.id = 1;
    ok.kind = ControlKind::kDefaultButton;
    ok.caption = "OK";
    ok.cell = Cell{row, 0};
    r.controls.push_back(ok);
    ControlResource help;
    // The same Help number as in DlgReadFT51 and DlgWriteFT51.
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
