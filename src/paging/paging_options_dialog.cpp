// DlgPageOptions: how the radio answers a page and rings, what it does with
// messages, and the CTCSS bell, in three groups beside the buttons; its
// procedure reads and stores the option bits.
#include "paging/paging_options_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/paging_fields.h"
#include "model/shown_settings.h"
#include "paging/paging_editor.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr int kPageGroup = kLayoutIdBase + 1;
constexpr int kMessageGroup = kLayoutIdBase + 2;
constexpr int kBellGroup = kLayoutIdBase + 3;

DialogResource Build() {
  const std::vector<std::string> rings = EntryTexts(kRingsTexts);
  const std::vector<std::string> ring_types = EntryTexts(kRingTypeTexts);

  DialogResource dlg;
  dlg.name = "DlgPageOptions";
  dlg.caption = "FT-51 Paging Options";
  dlg.centred = true;
  // Two lists are labelled "Rings" and two "Ring Type": each is named with
  // its group for screen readers.
  dlg.controls = {
      GroupBox(kPageGroup, " Page ", {0, 0, 2, 1}),
      DropDown(kListAnswerBack, "&Answer Back", {0, 0},
               EntryTexts(kAnswerBackTexts), kPageGroup),
      Named(DropDown(kListPageRings, "&Rings", {1, 0}, rings, kPageGroup),
            "Page Rings"),
      Named(DropDown(kListPageRingType, "Ring &Type", {2, 0}, ring_types,
                     kPageGroup),
            "Page Ring Type"),
      CheckBox(kCheckOneTouch, "&One Touch", {3, 0}, kPageGroup),
      CheckBox(kCheckLongTxDelay, "&Long TX delay", {4, 0}, kPageGroup),

      GroupBox(kMessageGroup, " Message ", {0, 1}),
      Named(DropDown(kListMessageMode, "&Mode", {0, 0},
                     EntryTexts(kMessageModeTexts), kMessageGroup),
            "Message Mode"),
      CheckBox(kCheckCwPlay, "C&W Play", {1, 0}, kMessageGroup),
      CheckBox(kCheckNewOverwritesOldest, "&New overwrites oldest", {2, 0},
               kMessageGroup),

      GroupBox(kBellGroup, " CTCSS Bell ", {1, 1}),
      Named(DropDown(kListBellRings, "R&ings", {0, 0}, rings, kBellGroup),
            "CTCSS Bell Rings"),
      Named(DropDown(kListBellRingType, "Ring T&ype", {1, 0}, ring_types,
                     kBellGroup),
            "CTCSS Bell Ring Type"),

      DefaultButton(kIdOk, "OK", {0, 2}),
      Button(kIdCancel, "Cancel", {1, 2}),
      Button(kIdHelp, "Help", {2, 2}),
  };
  return dlg;
}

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

class DLGPROCPAGEOPTIONS : public PagingEditorProc {
 public:
  DLGPROCPAGEOPTIONS();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
};

}  // namespace

const DialogResource& DlgPageOptions() {
  static const DialogResource resource = Build();
  return resource;
}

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
  return RunPagingEditor(DlgPageOptions(), proc);
}

}  // namespace corvane
