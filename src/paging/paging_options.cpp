#include "paging/paging_options.h"

#include <algorithm>

#include "document/radio_doc.h"
#include "model/paging_fields.h"
#include "paging/paging_editors.h"
#include "paging/paging_options_ids.h"
#include "platform/help_contexts.h"
#include "session/documents.h"

namespace corvane {
namespace {

// One control and the bits it edits. A list's selected index is the value;
// a check box (no choices) stores 1 when checked, or 0 when inverted.
struct OptionField {
  int id;
  ImageBits bits;
  int choices;  // entries of the list; 0 for a check box
  bool inverted;
};

// In the order OK stores them.
constexpr OptionField kFields[] = {
    {kListAnswerBack, kAnswerBackBits, 3, false},
    {kListPageRings, kPageRingsBits, 4, false},
    {kListPageRingType, kPageRingTypeBits, 3, false},
    {kCheckOneTouch, kOneTouchBit, 0, false},
    {kCheckLongTxDelay, kLongTxDelayBit, 0, false},
    {kListMessageMode, kMessageModeBits, 3, false},
    {kCheckCwPlay, kCwPlayBit, 0, false},
    {kCheckNewOverwritesOldest, kKeepOldestMessageBit, 0, true},
    {kListBellRings, kBellRingsBits, 4, false},
    {kListBellRingType, kBellRingTypeBits, 3, false},
};

}  // namespace

DLGPROCPAGEOPTIONS::DLGPROCPAGEOPTIONS()
    : PagingEditorProc(kHelpPagingOptions) {}

void DLGPROCPAGEOPTIONS::OnInit(DialogContext& dlg) {
  const RadioDoc& doc = ScratchDoc();
  for (const OptionField& field : kFields) {
    const int value = ImageField(doc, field.bits);
    if (field.choices > 0)
      // The stored value 3 of a three-valued field shows as its last entry.
      dlg.Select(field.id, std::min(value, field.choices - 1));
    else
      dlg.SetChecked(field.id, (value != 0) != field.inverted);
  }
  dlg.CenterOverOwner();
}

void DLGPROCPAGEOPTIONS::OnOk(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (const OptionField& field : kFields) {
    if (field.choices > 0) {
      // Without a selection the field keeps its stored value.
      const int index = dlg.Selection(field.id);
      if (index >= 0 && index < field.choices)
        SetImageField(doc, field.bits, index);
    } else {
      SetImageField(doc, field.bits,
                    dlg.IsChecked(field.id) != field.inverted ? 1 : 0);
    }
  }
  dlg.End(0);
}

bool OpenPagingOptions() {
  DLGPROCPAGEOPTIONS proc;
  return RunPagingEditor("DlgPageOptions", proc);
}

}  // namespace corvane
