// DlgTxMsg: the ID and the nine transmit messages, one labelled field a row,
// with the buttons to the right; its procedure reads and stores the
// message fields.
#include "paging/tx_messages_dialog.h"

#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "model/display_text.h"
#include "model/paging_fields.h"
#include "model/utf8_text.h"
#include "paging/paging_editor.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "session/documents.h"

namespace corvane {
namespace {

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgTxMsg";
  dlg.caption = "Transmit Message Memories";
  dlg.centred = true;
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

std::uint8_t* Field(RadioDoc& doc, int field) {
  return ImageAt(doc, TxMessageFieldOffset(field));
}

class DLGPROCTXMSG : public PagingEditorProc {
 public:
  DLGPROCTXMSG();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
};

}  // namespace

const DialogResource& DlgTxMsg() {
  static const DialogResource resource = Build();
  return resource;
}

DLGPROCTXMSG::DLGPROCTXMSG() : PagingEditorProc(kHelpTxMessages) {}

void DLGPROCTXMSG::OnInit(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int k = 0; k < kTxMessageCount; ++k) {
    dlg.SetItemText(kEditFirstMessage + k, TxMessageText(Field(doc, k)));
  }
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
    const int length = Utf8CharCount(text);
    field[length < kTxMessageTextChars ? length : kTxMessageTextChars] =
        kTxMessageTerminator;
  }
  dlg.End(0);
}

bool OpenTxMessages() {
  DLGPROCTXMSG proc;
  return RunPagingEditor(DlgTxMsg(), proc);
}

}  // namespace corvane
