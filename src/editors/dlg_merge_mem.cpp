// DlgMergeMem: the merge of memories from another radio data file.
#include "editors/merge_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// Texts and boxes that no procedure addresses.
constexpr int kLabelAvailable = kLayoutIdBase + 1;
constexpr int kLabelSelected = kLayoutIdBase + 2;
// A box's number is also the last argument of the controls inside it, and their positions then
// count from the box: "Comment &key" and "&Starting memory channel" both sit at {0, 0}.
constexpr int kGroupFilter = kLayoutIdBase + 3;
constexpr int kGroupTarget = kLayoutIdBase + 4;

// Each & letter is used once here (K, Y, H, V, U, S, L, O), so a new caption needs another letter
// to keep its Alt key unambiguous.
DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgMergeMem";
  dlg.caption = "Merge Memories";
  // Both counts start as "0" and take the name of the label beside them through Named, since a
  // bare number says nothing on its own.
  dlg.controls = {
      Static(kStaticRadioType, "Radio Type: Yaesu FT-51", {0, 0, 1, 2}),
      Static(kLabelAvailable, "Available memories:", {1, 0}),
      Named(Static(kStaticAvailable, "0", {1, 1}), "Available memories"),
      Static(kLabelSelected, "Selected:", {2, 0}),
      Named(Static(kStaticSelected, "0", {2, 1}), "Selected"),

      GroupBox(kGroupFilter, " Select ", {3, 0, 1, 2}),
      Edit(kEditCommentKey, "Comment &key", {0, 0, 1, 2}, kCommentKeyFieldChars,
           kGroupFilter),
      CheckBox(kCheckUseKey, "Use Ke&y", {1, 0}, kGroupFilter),
      CheckBox(kCheckOnlyHam, "Only &ham frequencies", {1, 1}, kGroupFilter),
      CheckBox(kCheckVhf, "&VHF", {2, 0}, kGroupFilter),
      CheckBox(kCheckUhf, "&UHF", {2, 1}, kGroupFilter),

      GroupBox(kGroupTarget, " Merge into ", {4, 0, 1, 2}),
      Edit(kEditStartChannel, "&Starting memory channel", {0, 0, 1, 2}, 0,
           kGroupTarget),
      CheckBox(kCheckLeftBank, "&Left bank", {1, 0}, kGroupTarget),
      CheckBox(kCheckOverwrite, "&Overwrite existing memories", {1, 1},
               kGroupTarget),

      DefaultButton(kIdOk, "OK", {0, 2}),
      Button(kIdCancel, "Cancel", {1, 2}),
      Button(kIdHelp, "Help", {2, 2}),
  };
  return dlg;
}

}  // namespace

// The one resource is built on first use and returned by every later call.
const DialogResource& DlgMergeMem() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
