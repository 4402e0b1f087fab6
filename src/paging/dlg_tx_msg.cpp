// DlgTxMsg: the ID and the nine transmit messages, one labelled field a row,
// with the buttons to the right.
#include <string>

#include "model/paging_fields.h"
#include "paging/tx_messages_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgTxMsg";
  dlg.caption = "Transmit Message Memories";
  dlg.controls.push_back(
      Edit(kEditFirstMessage, "&ID", {0, 0}, kTxMessageTextChars));
  for (int k = 1; k < kTxMessageCount; ++k) {
    const std::string number = std::to_string(k);
    dlg.controls.push_back(Named(
        Edit(kEditFirstMessage + k, "&" + number, {k, 0}, kTxMessageTextChars),
        "Message " + number));
  }
  AddControls(dlg, {
                       DefaultButton(kIdOk, "OK", {0, 1}),
                       Button(kIdCancel, "Cancel", {1, 1}),
                       Button(kIdHelp, "Help", {2, 1}),
                   });
  return dlg;
}

}  // namespace

const DialogResource& DlgTxMsg() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
