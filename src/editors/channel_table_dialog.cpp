#include "editors/channel_table_dialog.h"

#include <string>
#include <vector>

#include "editors/channel_rules.h"
#include "editors/channel_table_clipboard.h"
#include "editors/channel_table_words.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "platform/headless_dialog.h"  // FirstChars
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/ui.h"
#include "session/documents.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

constexpr int kGroupSide = kLayoutIdBase + 1;

// The entries of the editor's lists, as the cells show them.
std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}
const std::vector<std::string>& ToneWords() {
  static const std::vector<std::string> words = ToneEntries();
  return words;
}
const std::vector<std::string> kStepWords(kStepTexts.begin(), kStepTexts.end());
const std::vector<std::string> kPowerWords(kPowerTexts.begin(),
                                           kPowerTexts.end());

// The entry at `pos`, empty when there is none.
std::string EntryAt(const std::vector<std::string>& words, int pos) {
  return pos >= 0 && pos < static_cast<int>(words.size()) ? words[pos]
                                                          : std::string();
}

// The position of the entry that reads `typed`, or -1; an empty cell names
// no entry.
int EntryIndex(const std::vector<std::string>& words,
               const std::string& typed) {
  const std::string word = TrimmedWord(typed);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return -1;
}

int ToneChoice(const ChannelFields& fields) {
  if (fields.decode) return 2;
  return fields.encode ? 1 : 0;
}

// The cells of a programmed channel as the editor shows its fields.
std::vector<std::string> RowCells(const ChannelFields& fields) {
  std::vector<std::string> cells(kTableColumnCount);
  const int shift = fields.shift_mode;
  cells[kColumnReceive] = fields.receive;
  cells[kColumnShift] = EntryAt(kTableShiftWords, shift);
  if (shift == kShiftMinus || shift == kShiftPlus)
    cells[kColumnOffset] = fields.shift;
  else if (shift == kShiftSeparateTx)
    cells[kColumnOffset] = fields.transmit;
  cells[kColumnTone] = kTableToneWords[ToneChoice(fields)];
  cells[kColumnCtcss] = EntryAt(ToneWords(), fields.tone);
  cells[kColumnStep] = EntryAt(kStepWords, fields.step);
  cells[kColumnPower] = EntryAt(kPowerWords, fields.power);
  cells[kColumnSkip] = kTableSkipWords[fields.skip ? 1 : 0];
  cells[kColumnPage] = EntryAt(kTablePageWords, fields.page_mode);
  cells[kColumnName] = fields.alpha;
  cells[kColumnComment] = fields.comment;
  return cells;
}

// Puts `typed` into the fields as the operator would type it into the
// editor and leave the field; false when the text names none of the
// cell's choices.
bool PutCell(ChannelFields& fields, int col, const std::string& typed) {
  switch (col) {
    case kColumnReceive:
      fields.receive = FirstChars(typed, kFrequencyFieldChars);
      UpdateFrequencyFields(fields, true);
      return true;
    case kColumnShift: {
      const int shift = WordIndex(kTableShiftWords, typed);
      if (shift < 0) return false;
      ChooseShiftMode(fields, shift);
      return true;
    }
    case kColumnOffset:
      if (fields.shift_mode == kShiftSeparateTx) {
        fields.transmit = FirstChars(typed, kFrequencyFieldChars);
        UpdateFrequencyFields(fields, true);
      } else {
        fields.shift = FirstChars(typed, kShiftFieldChars);
        UpdateFrequencyFields(fields, false);
      }
      return true;
    case kColumnTone: {
      const int tone = WordIndex(kTableToneWords, typed);
      if (tone < 0) return false;
      fields.encode = tone >= 1;
      fields.decode = tone == 2;
      return true;
    }
    case kColumnCtcss:
    case kColumnStep:
    case kColumnPower: {
      const std::vector<std::string>& words = col == kColumnCtcss ? ToneWords()
                                              : col == kColumnStep
                                                  ? kStepWords
                                                  : kPowerWords;
      const int pos = EntryIndex(words, typed);
      if (pos < 0) return false;
      (col == kColumnCtcss  ? fields.tone
       : col == kColumnStep ? fields.step
                            : fields.power) = pos;
      return true;
    }
    case kColumnSkip: {
      const int skip = WordIndex(kTableSkipWords, typed);
      if (skip < 0) return false;
      fields.skip = skip == 1;
      return true;
    }
    case kColumnPage: {
      const int page = WordIndex(kTablePageWords, typed);
      if (page < 0) return false;
      fields.page_mode = page;
      return true;
    }
    case kColumnName:
      fields.alpha = FirstChars(typed, kAlphaFieldChars);
      return true;
    case kColumnComment:
      fields.comment = FirstChars(typed, kCommentFieldChars);
      return true;
    default:  // the channel's label is not typed
      return false;
  }
}

}  // namespace

const DialogResource& DlgChannelTable() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = kChannelTableDialog;
    r.caption = "Channel Table";
    r.controls = {
        GroupBox(kGroupSide, " Side ", {0, 0}),
        Radio(kTableSideLeft, "&Left", {0, 0}, kGroupSide),
        Radio(kTableSideRight, "&Right", {0, 1}, kGroupSide),
        Grid(kTableGrid, "Channels", {1, 0, 1, 3},
             {"Channel", "Receive", "Shift", "Offset / Transmit", "Tone",
              "CTCSS", "Step", "Power", "Skip", "Page", "Name", "Comment"}),
        // OK is no default button: Enter commits a cell, it does not close
        // the table.
        Button(kTableCopy, "Cop&y", {0, 1}, {"Ctrl+C"}),
        Button(kTablePaste, "&Paste", {0, 2}, {"Ctrl+V"}),
        Button(kIdOk, "OK", {2, 0}),
        Button(kIdCancel, "Cancel", {2, 1}),
        Button(kIdHelp, "Help", {2, 2}),
    };
    return r;
  }();
  return resource;
}

void DLGPROCCHANNELTABLE::OnInit(DialogContext& dlg) {
  dlg.CenterOverOwner();
  ScratchDoc() = CurrentDoc();
  ShowSide(dlg, side_);
  dlg.Focus(kTableGrid);
}

void DLGPROCCHANNELTABLE::ShowSide(DialogContext& dlg, Side side) {
  side_ = side;
  dlg.SetChecked(kTableSideLeft, side == Side::kLeft);
  dlg.SetChecked(kTableSideRight, side == Side::kRight);
  dlg.SetTitle(std::string(SideName(side)) + " Channel Table");
  dlg.SetControlName(kTableGrid, std::string(SideName(side)) + " channels");
  const int count = ChannelCount(ScratchDoc());
  dlg.SetRedraw(kTableGrid, false);
  dlg.SetGridRows(kTableGrid, count);
  for (int ch = 1; ch <= count; ++ch) FillRow(dlg, ch);
  dlg.SetRedraw(kTableGrid, true);
  dlg.SetCurrentCell(kTableGrid, GridCell{0, kColumnReceive});
}

void DLGPROCCHANNELTABLE::FillRow(DialogContext& dlg, int channel) {
  const RadioDoc& doc = ScratchDoc();
  const int row = channel - 1;
  const std::string label = ChannelLabel(doc, side_, channel);
  std::vector<std::string> cells(kTableColumnCount);
  const bool programmed = IsChannelProgrammed(doc, side_, channel);
  ChannelFields fields;
  if (programmed &&
      ReadChannelFields(doc, side_, RecordSelector::Channel(channel), fields))
    cells = RowCells(fields);
  cells[kColumnChannel] = label;
  for (int col = 0; col < kTableColumnCount; ++col)
    dlg.SetCellText(kTableGrid, row, col,
                    programmed || col == 0 ? cells[col] : "");
  // A free row shows its label only, and is read by its name alone.
  if (programmed)
    dlg.SetRowName(kTableGrid, row,
                   std::string(SideName(side_)) + " channel " + label);
  else
    dlg.SetRowName(kTableGrid, row, "channel " + label + ", free");
}

void DLGPROCCHANNELTABLE::EditCell(DialogContext& dlg) {
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  const int channel = cell.row + 1;
  if (cell.row < 0 || channel > ChannelCount(ScratchDoc())) return;
  const std::string typed = dlg.CellText(kTableGrid, cell.row, cell.col);
  const RecordSelector selector = RecordSelector::Channel(channel);
  ChannelFields fields;
  if (ReadChannelFields(ScratchDoc(), side_, selector, fields)) {
    if (PutCell(fields, cell.col, typed)) {
      const ChannelStoreResult stored =
          StoreChannelFields(ScratchDoc(), side_, selector, fields);
      for (const RuleMessage& message : stored.messages)
        TheUi().MessageBox(&dlg, message.text, kProductName, message.icon,
                           Buttons::kOk);
      if (stored.refused != nullptr)
        TheUi().MessageBox(&dlg, stored.refused, kProductName, Icon::kError,
                           Buttons::kOk);
    } else {
      TheUi().Beep();
    }
  }
  // A refused cell gets its old value back; an accepted one shows the
  // channel as the editor stored it.
  FillRow(dlg, channel);
  dlg.SetCurrentCell(kTableGrid, cell);
  // A message took the focus; the keyboard goes on in the grid.
  dlg.Focus(kTableGrid);
}

void DLGPROCCHANNELTABLE::Paste(DialogContext& dlg) {
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  for (int channel : PasteIntoTable(dlg, kTableGrid, side_))
    FillRow(dlg, channel);
  dlg.SetCurrentCell(kTableGrid, cell);
  dlg.Focus(kTableGrid);
}

void DLGPROCCHANNELTABLE::OnCommand(DialogContext& dlg, int id, Notify code) {
  switch (id) {
    case kTableGrid:
      if (code == Notify::kCellChanged) EditCell(dlg);
      return;
    case kTableSideLeft:
    case kTableSideRight:
      if (code == Notify::kClicked)
        ShowSide(dlg, id == kTableSideLeft ? Side::kLeft : Side::kRight);
      return;
    case kTableCopy:
      if (code == Notify::kClicked) CopyTableSelection(dlg, kTableGrid, side_);
      return;
    case kTablePaste:
      if (code == Notify::kClicked) Paste(dlg);
      return;
    case kIdOk:
      if (code == Notify::kClicked) OnOk(dlg);
      return;
    case kIdCancel:
      if (code == Notify::kClicked) dlg.End(-1);
      return;
    case kIdHelp:
      if (code == Notify::kClicked)
        TheUi().Help({HelpKind::kContext, kHelpChannelTable});
      return;
    default:
      return;
  }
}

void DLGPROCCHANNELTABLE::OnOk(DialogContext& dlg) {
  // As in the memory list: the radio falls back to channel 1 of either
  // Side, so neither may be left free; the Side shown is checked first.
  for (Side side : {side_, OtherSide(side_)}) {
    if (IsChannelProgrammed(ScratchDoc(), side, 1)) continue;
    if (side != side_) ShowSide(dlg, side);
    TheUi().MessageBox(&dlg, kFirstChannelRequired, kProductName, Icon::kError,
                       Buttons::kOk);
    dlg.SetCurrentCell(kTableGrid, GridCell{0, kColumnReceive});
    dlg.Focus(kTableGrid);
    return;
  }
  dlg.End(0);
}

void ShowChannelTable() {
  ScratchEdit(
      [](RadioDoc&) {
        DLGPROCCHANNELTABLE proc(Side::kLeft);
        return TheUi().RunDialog(MainOwner(), DlgChannelTable(), proc);
      },
      RefreshOperatingChannels);
}

}  // namespace corvane
