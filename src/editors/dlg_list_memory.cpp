// DlgListMemory: the memory channels of one Side, one line each.
#include "editors/memory_list_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// The button labelled "Edit" carries kIdOk and is the default, so Enter means edit; the button
// labelled "OK" has its own number, kButtonListOk. A procedure for this dialog must not take kIdOk
// as closing the list.
DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgListMemory";
  dlg.caption = "Memory Channels";
  // Row 0 is the heading; the list spans rows 1 to 7, level with the seven rows of buttons beside
  // it.
  dlg.controls = {
      Static(kLayoutIdBase + 1, "#     Frequency    Pg  PL  Sk  Alpha", {0, 0}),
      ListBox(kListChannels, "Memory channels", {1, 0, 7, 1}),
      // Two columns of buttons beside the list.
      Button(kButtonListOk, "OK", {1, 1}),
      Button(kIdCancel, "Cancel", {1, 2}),
      DefaultButton(kIdOk, "Edit", {2, 1}),
      Button(kIdHelp, "Help", {2, 2}),
      Button(kButtonMoveUp, "Move &Up", {3, 1}),
      Button(kButtonMoveDown, "Move &Down", {3, 2}),
      Button(kButtonClear, "Clear", {4, 1}),
      Button(kButtonInsertBlank, "Insert Blank", {4, 2}),
      Button(kButtonDelete, "Delete", {5, 1}),
      Button(kButtonOtherSide, "Other Side", {5, 2}),
      Button(kButtonCopyOne, "&Copy 1", {6, 1}),
      Button(kButtonPaste, "&Paste", {6, 2}),
      Button(kButtonCopyMany, "Copy...", {7, 1}),
  };
  return dlg;
}

}  // namespace

// Built on the first call and then shared, so the reference stays valid.
const DialogResource& DlgListMemory() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
