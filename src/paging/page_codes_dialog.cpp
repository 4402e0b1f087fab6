// DlgPageCodes: the Personal ID and the nine code memories of one Side, a
// table of code and Decode box per row, with the buttons to the right; its
// procedure reads and stores the page code cells of the Side.
#include "paging/page_codes_dialog.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "document/bytes.h"
#include "document/radio_doc.h"
#include "model/display_text.h"
#include "model/paging_fields.h"
#include "paging/paging_editor.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr int kCodeHeading = kLayoutIdBase + 1;
constexpr int kDecodeHeading = kLayoutIdBase + 2;
constexpr int kFirstCodeRow = 2;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgPageCodes";
  dlg.caption = "DTMF Page Codes";
  dlg.centred = true;
  // Filled in row by row: a code, then its Decode box.
  dlg.read_by_rows = true;
  AddControls(dlg, {
                       Edit(kEditPersonalId, "&Personal ID (P)", {0, 0}, 0),
                       Static(kCodeHeading, "Page Code", {1, 0}),
                       Static(kDecodeHeading, "Decode", {1, 1}),
                   });
  for (int memory = 1; memory <= kCodeMemoryCount; ++memory) {
    const std::string number = std::to_string(memory);
    const int row = kFirstCodeRow + memory - 1;
    AddControls(dlg,
                {
                    Named(Edit(CodeEdit(memory), "&" + number, {row, 0}, 0),
                          "Page Code " + number),
                    Named(CheckBox(DecodeCheck(memory), "", {row, 1}),
                          "Decode " + number),
                });
  }
  // Level with the headings, so that the rows keep one grid.
  AddControls(dlg, {
                       DefaultButton(kIdOk, "OK", {1, 2}),
                       Button(kIdCancel, "Cancel", {2, 2}),
                       Button(kIdHelp, "Help", {3, 2}),
                   });
  return dlg;
}

// A code is three digits; one more character is read so that a longer
// entry is refused instead of cut.
constexpr int kCodeChars = 3;
constexpr int kCodeReadChars = 4;

constexpr const char* kCodeMustBeThreeDigits =
    TrLater("Code Memory must be three digits");
constexpr const char* kPersonalIdBlank =
    TrLater("Personal ID cannot be blank\nPlease enter three digits");

// One field of the dialog: its edit, its Decode box (0 for the Personal ID)
// and its cell.
struct PageField {
  int edit;
  int decode;
  int cell;
};

// The field's name as the dialog reads it, for the line below a refusal.
std::string FieldName(int index) {
  return index == 0 ? "Personal ID (P)" : "Page Code " + std::to_string(index);
}

PageField FieldAt(int index) {
  if (index == 0) return {kEditPersonalId, 0, kPersonalIdCell};
  return {CodeEdit(index), DecodeCheck(index),
          kFirstCodeMemoryCell + index - 1};
}
constexpr int kFieldCount = 1 + kCodeMemoryCount;

std::uint8_t* CodeCell(RadioDoc& doc, Side side, int cell) {
  return ImageAt(doc, PageCodeCellOffset(side, cell));
}

bool IsThreeDigits(const std::string& text) {
  if (text.size() != kCodeChars) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void WriteCode(std::uint8_t* cell, const std::string& digits, bool decode) {
  cell[0] = 0;
  SetField(cell[0], kPageCodeFirstDigitMask, digits[0] - '0');
  SetBit(cell[0], kPageCodeDecodeFlag, decode);
  cell[1] = 0;
  SetField(cell[1], kPageCodeSecondDigitMask, digits[1] - '0');
  SetField(cell[1], kPageCodeThirdDigitMask, digits[2] - '0');
}

class DLGPROCPAGECODES : public PagingEditorProc {
 public:
  explicit DLGPROCPAGECODES(Side side);

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;

 private:
  Side side_;
};

}  // namespace

const DialogResource& DlgPageCodes() {
  static const DialogResource resource = Build();
  return resource;
}

DLGPROCPAGECODES::DLGPROCPAGECODES(Side side)
    : PagingEditorProc(kHelpPageCodes), side_(side) {}

void DLGPROCPAGECODES::OnInit(DialogContext& dlg) {
  dlg.SetTitle(side_ == Side::kLeft ? Tr("Left Side DTMF Page Codes")
                                    : Tr("Right Side DTMF Page Codes"));
  RadioDoc& doc = ScratchDoc();
  for (int i = 0; i < kFieldCount; ++i) {
    const PageField field = FieldAt(i);
    const std::uint8_t* cell = CodeCell(doc, side_, field.cell);
    dlg.SetItemText(field.edit, PageCodeText(cell));
    if (field.decode != 0)
      dlg.SetChecked(field.decode, GetBit(cell[0], kPageCodeDecodeFlag));
  }
}

void DLGPROCPAGECODES::OnOk(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int i = 0; i < kFieldCount; ++i) {
    const PageField field = FieldAt(i);
    const std::string text = dlg.ItemText(field.edit, kCodeReadChars);
    const bool blank = IsBlankText(text);
    if (!blank && !IsThreeDigits(text)) {
      ShowInputError(dlg, kCodeMustBeThreeDigits, field.edit, FieldName(i));
      return;
    }
    std::uint8_t* cell = CodeCell(doc, side_, field.cell);
    if (blank) {
      if (field.decode == 0) {
        ShowInputError(dlg, kPersonalIdBlank, field.edit, FieldName(i));
        return;
      }
      cell[0] = kBlankCodeByte0;
      cell[1] = kBlankCodeByte1;
      continue;
    }
    // The Personal ID has no Decode box: its flag is always written set.
    WriteCode(cell, text, field.decode == 0 || dlg.IsChecked(field.decode));
  }
  // The Personal ID is one value for the operator: both Sides carry it.
  std::memcpy(CodeCell(doc, OtherSide(side_), kPersonalIdCell),
              CodeCell(doc, side_, kPersonalIdCell), kPageCodeCellSize);
  dlg.End(0);
}

bool OpenPageCodes(Side side) {
  DLGPROCPAGECODES proc(side);
  return RunPagingEditor(DlgPageCodes(), proc);
}

}  // namespace corvane
