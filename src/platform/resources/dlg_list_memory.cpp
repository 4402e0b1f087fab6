// DlgListMemory: the memory channels of one Side, one line each.
#include "platform/dialog.h"
#include "platform/resources/memory_list_controls.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// The kind defaults to a plain push button, so only the default button has to name one.
ControlResource Button(int id, const char* caption, Cell cell,
                       ControlKind kind = ControlKind::kButton) {
  ControlResource control;
  control.id = id;
  control.kind = kind;
  control.caption = caption;
  control.cell = cell;
  return control;
}

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgListMemory";
  dlg.caption = "Memory Channels";

  // The column titles are a single text spaced with blanks, not separate controls, so a change to
  // the column widths of the list's lines has to be matched here.
  ControlResource heading;
  heading.id = kLayoutIdBase + 1;
  heading.kind = ControlKind::kStatic;
  heading.caption = "#     Frequency    Pg  PL  Sk  Alpha";
  heading.cell = {0, 0};
  dlg.controls.push_back(heading);

  ControlResource list;
  list.id = kListChannels;
  list.kind = ControlKind::kListBox;
  // Starts in row 1 under the heading and spans seven rows, 1 to 7, the same rows the buttons
  // beside it use.
  list.cell = {1, 0, 7, 1};
  // The list has neither caption nor label, so assistive tools get its name from here.
  list.accessible_name = "Memory channels";
  dlg.controls.push_back(list);

  // Two columns of buttons beside the list.
  dlg.controls.push_back(Button(kButtonListOk, "OK", {1, 1}));
  dlg.controls.push_back(Button(kIdCancel, "Cancel", {1, 2}));
  // Edit, not OK, carries kIdOk and is the default button, so Enter in the list presses Edit. The
  // button captioned OK has the separate number kButtonListOk, and the two must not be confused.
  dlg.controls.push_back(
      Button(kIdOk, "Edit", {2, 1}, ControlKind::kDefaultButton));
  dlg.controls.push_back(Button(kIdHelp, "Help", {2, 2}));
  // The & marks the letter that serves as the keyboard mnemonic, here U.
  dlg.controls.push_back(Button(kButtonMoveUp, "Move &Up", {3, 1}));
  dlg.controls.push_back(Button(kButtonMoveDown, "Move &Down", {3, 2}));
  dlg.controls.push_back(Button(kButtonClear, "Clear", {4, 1}));
  dlg.controls.push_back(Button(kButtonInsertBlank, "Insert Blank", {4, 2}));
  dlg.controls.push_back(Button(kButtonDelete, "Delete", {5, 1}));
  dlg.controls.push_back(Button(kButtonOtherSide, "Other Side", {5, 2}));
  dlg.controls.push_back(Button(kButtonCopyOne, "&Copy 1", {6, 1}));
  dlg.controls.push_back(Button(kButtonPaste, "&Paste", {6, 2}));
  dlg.controls.push_back(Button(kButtonCopyMany, "Copy...", {7, 1}));
  return dlg;
}

}  // namespace

const DialogResource& DlgListMemory() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
