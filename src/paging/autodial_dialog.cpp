// DlgAutoDial: the ten autodial memories as a table of name and number, rows
// "1"-"9" then "0", with the "*" and "#" switch under the numbers; its
// procedure reads and stores the autodial entries.
#include "paging/autodial_dialog.h"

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
#include "platform/translation.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr int kNameHeading = kLayoutIdBase + 1;
constexpr int kNumberHeading = kLayoutIdBase + 2;
// A number edit takes 16 digits with the dashes and spaces of a layout.
constexpr int kNumberFieldChars = 21;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgAutoDial";
  dlg.caption = "Auto Dial Memories";
  dlg.centred = true;
  // Filled in row by row: a name, then its number.
  dlg.read_by_rows = true;
  AddControls(dlg, {
                       Static(kNameHeading, "Name", {0, 0}),
                       Static(kNumberHeading, "Number", {0, 1}),
                   });
  for (int row = 1; row <= kAutodialRows; ++row) {
    const std::string label = std::to_string(EntryOfRow(row));
    AddControls(
        dlg, {
                 Named(Edit(NameEdit(row), "&" + label, {row, 0},
                            kAutodialNameChars),
                       "Autodial " + label + " name"),
                 Named(Edit(NumberEdit(row), "", {row, 1}, kNumberFieldChars),
                       "Autodial " + label + " number"),
             });
  }
  AddControls(dlg, {
                       CheckBox(kCheckStarHash, "&Use * for E and # for F",
                                {kAutodialRows + 1, 1}),
                       DefaultButton(kIdOk, "OK", {0, 2}),
                       Button(kIdCancel, "Cancel", {1, 2}),
                       Button(kIdHelp, "Help", {2, 2}),
                   });
  return dlg;
}

// What is read back from the number edits: more than they take by typing,
// so that a longer text the program set is still judged whole.
constexpr int kNumberRewriteChars = 23;
constexpr int kNumberReadChars = 24;
constexpr char kTildeChar = '~';
constexpr const char* kTooManyDigits =
    TrLater("Too many digits in phone number\nPlease limit to 16 digits");
constexpr const char* kInvalidDigit =
    TrLater("Invalid digit in number\nPlease use 0-9, A-F, # or *");

std::uint8_t* Entry(RadioDoc& doc, int row) {
  return ImageAt(doc, AutodialEntryOffset(EntryOfRow(row)));
}

// The typed number without its spaces and dashes, "*" and "#" as E and F.
std::string TypedDigits(const std::string& typed) {
  std::string digits;
  for (char c : typed)
    if (c != ' ' && c != '-') digits += c;
  return WithStarHash(digits, false);
}

bool IsAutodialDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == kTildeChar;
}

class DLGPROCAUTODIAL : public PagingEditorProc {
 public:
  DLGPROCAUTODIAL();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
  void OnControl(DialogContext& dlg, int id, Notify code) override;
};

}  // namespace

const DialogResource& DlgAutoDial() {
  static const DialogResource resource = Build();
  return resource;
}

DLGPROCAUTODIAL::DLGPROCAUTODIAL() : PagingEditorProc(kHelpAutodial) {}

void DLGPROCAUTODIAL::OnInit(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int row = 1; row <= kAutodialRows; ++row) {
    const std::uint8_t* entry = Entry(doc, row);
    dlg.SetItemText(NameEdit(row), AutodialNameText(entry));
    dlg.SetItemText(NumberEdit(row),
                    WithStarHash(AutodialNumberText(entry), UseStarHash()));
  }
  dlg.SetChecked(kCheckStarHash, UseStarHash());
}

void DLGPROCAUTODIAL::OnControl(DialogContext& dlg, int id, Notify code) {
  if (id != kCheckStarHash || code != Notify::kClicked) return;
  UseStarHash() = dlg.IsChecked(kCheckStarHash);
  for (int row = 1; row <= kAutodialRows; ++row)
    dlg.SetItemText(
        NumberEdit(row),
        WithStarHash(dlg.ItemText(NumberEdit(row), kNumberRewriteChars),
                     UseStarHash()));
}

namespace {
// The number field's name as the dialog reads it ("Autodial 4 number").
std::string NumberName(int row) {
  return "Autodial " + std::to_string(EntryOfRow(row)) + " number";
}
}  // namespace

void DLGPROCAUTODIAL::OnOk(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  for (int row = 1; row <= kAutodialRows; ++row) {
    std::string name = dlg.ItemText(NameEdit(row), kAutodialNameChars);
    const std::string digits =
        TypedDigits(dlg.ItemText(NumberEdit(row), kNumberReadChars));
    if (IsBlankText(name)) name.clear();
    // The length is judged before the characters.
    if (Utf8CharCount(digits) > kAutodialMaxDigits) {
      ShowInputError(dlg, kTooManyDigits, NumberEdit(row), NumberName(row));
      return;
    }
    for (char c : digits) {
      if (!IsAutodialDigit(c)) {
        ShowInputError(dlg, kInvalidDigit, NumberEdit(row), NumberName(row));
        return;
      }
    }
    std::uint8_t* entry = Entry(doc, row);
    EncodeDisplayText(entry + kAutodialNameByte, name.c_str(),
                      kAutodialNameChars);
    // Digit bytes past the count keep what they held.
    entry[kAutodialCountByte] = static_cast<std::uint8_t>(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i)
      entry[kAutodialDigitsByte + i] =
          digits[i] == kTildeChar
              ? kAutodialTildeByte
              : static_cast<std::uint8_t>(HexDigitValue(digits[i]));
  }
  dlg.End(0);
}

bool OpenAutodial() {
  DLGPROCAUTODIAL proc;
  return RunPagingEditor(DlgAutoDial(), proc);
}

}  // namespace corvane
