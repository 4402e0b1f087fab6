// DlgCopyMany: the range of channels that "Copy..." copies.
#include "platform/dialog.h"
#include "platform/resources/memory_list_controls.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

ControlResource Control(int id, ControlKind kind, const char* caption,
                        Cell cell) {
  ControlResource control;
  control.id = id;
  control.kind = kind;
  control.caption = caption;
  control.cell = cell;
  return control;
}

// Lays the dialog out in two columns: the fields and check boxes fill column 0 from row 0 to row
// 3, and the three push buttons stand in column 1.
DialogResource Build() {
  using K = ControlKind;
  DialogResource dlg;
  dlg.name = "DlgCopyMany";
  dlg.caption = "Copy Memory Channels";

  ControlResource start = Control(kEditCopyStart, K::kEdit, "", {0, 0});
  start.label = "Start";
  // At most five characters can be typed here; a limit of 0 would mean no limit.
  start.limit = 5;
  dlg.controls.push_back(start);
  ControlResource end = Control(kEditCopyEnd, K::kEdit, "", {1, 0});
  end.label = "To";
  end.limit = 5;
  dlg.controls.push_back(end);
  dlg.controls.push_back(
      Control(kCheckSkipUnused, K::kCheckBox, "Skip unused channels", {2, 0}));
  dlg.controls.push_back(Control(kCheckCut, K::kCheckBox,
                                 "Cut (clear channels after copy)", {3, 0}));

  // As the default button, OK is the one Enter presses while a channel field is being filled in.
  dlg.controls.push_back(Control(kIdOk, K::kDefaultButton, "OK", {0, 1}));
  dlg.controls.push_back(Control(kIdCancel, K::kButton, "Cancel", {1, 1}));
  dlg.controls.push_back(Control(kIdHelp, K::kButton, "Help", {2, 1}));
  return dlg;
}

}  // namespace

// The resource is built on the first call and kept until the program ends, so callers may hold on
// to the reference.
const DialogResource& DlgCopyMany() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
