/*
 * Shows the ten message fields of the scratch document in the dialog and, on OK, writes them back.
 * Both directions walk one index k that picks edit control kEditFirstMessage + k and image field
 * k, so the control numbers must run consecutively in field order. OnOk stores every field before
 * it ends the dialog with 0.
 */
#include "paging/tx_messages.h"

#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "model/display_text.h"
#include "model/paging_fields.h"
#include "model/utf8_text.h"
#include "paging/paging_editors.h"
#include "paging/tx_messages_ids.h"
#include "platform/help_contexts.h"
#include "session/documents.h"

namespace corvane {
namespace {

std::uint8_t* Field(RadioDoc& doc, int field) {
  return ImageAt(doc, TxMessageFieldOffset(field));
}

}  // namespace

DLGPROCTXMSG::DLGPROCTXMSG() : PagingEditorProc(kHelpTxMessages) {}

void DLGPROCTXMSG::OnInit(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int k = 0; k < kTxMessageCount; ++k) {
    dlg.SetItemText(kEditFirstMessage + k, TxMessageText(Field(doc, k)));
  }
  dlg.CenterOverOwner();
}

void DLGPROCTXMSG::OnOk(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int k = 0; k < kTxMessageCount; ++k) {
    const std::string text =
        dlg.ItemText(kEditFirstMessage + k, kTxMessageTextChars);
    std::uint8_t* field = Field(doc, k);
    // Every text is taken: what the radio cannot show becomes a space, and
    // the terminator follows the full typed length, trailing spaces too.
    EncodeDisplayText(field, text.c_str(), kTxMessageTextChars);
    // Counted in characters, not bytes. "AB " gives 3, so the terminator lands at index 3; a full
    // 12 characters put it at index 12.
    const int length = Utf8CharCount(text);
    field[length < kTxMessageTextChars ? length : kTxMessageTextChars] =
        kTxMessageTerminator;
  }
  dlg.End(0);
}

bool OpenTxMessages() {
  DLGPROCTXMSG proc;
  return RunPagingEditor("DlgTxMsg", proc);
}

}  // namespace corvane
