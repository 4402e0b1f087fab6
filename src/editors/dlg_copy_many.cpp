// DlgCopyMany: the range of channels that "Copy..." copies.
#include "editors/memory_list_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// A range field holds a channel number of up to five digits.
constexpr int kChannelFieldChars = 5;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgCopyMany";
  dlg.caption = "Copy Memory Channels";
  dlg.controls = {
      Edit(kEditCopyStart, "Start", {0, 0}, kChannelFieldChars),
      Edit(kEditCopyEnd, "To", {1, 0}, kChannelFieldChars),
      CheckBox(kCheckSkipUnused, "Skip unused channels", {2, 0}),
      CheckBox(kCheckCut, "Cut (clear channels after copy)", {3, 0}),
      DefaultButton(kIdOk, "OK", {0, 1}),
      Button(kIdCancel, "Cancel", {1, 1}),
      Button(kIdHelp, "Help", {2, 1}),
  };
  return dlg;
}

}  // namespace

const DialogResource& DlgCopyMany() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
