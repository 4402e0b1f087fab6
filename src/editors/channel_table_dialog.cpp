#include "editors/channel_table_dialog.h"

#include <string>
#include <vector>

#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_clipboard.h"
#include "editors/channel_table_words.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "platform/headless_dialog.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/ui.h"
#include "session/documents.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

constexpr int kGroupSide = kLayoutIdBase + 1;

constexpr int kPageRadios[] = {kRadioPageNone, kRadioPage, kRadioTriggerPage,
                               kRadioCode, kRadioCtcssBell};

// The channel editor's fields, never shown: the table reads a channel from
// them and puts its edits to the editor through them.
class EditorFields : public HeadlessDialog {
 public:
  EditorFields(DialogProc& editor, Window* owner)
      : HeadlessDialog(DlgEditMemory(), editor, owner) {}

  // Types `text` into field `id`, cut to the field's limit as typing is.
  void Type(int id, const std::string& text) {
    const int max = limit(id);
    SetItemText(id, max > 0 ? FirstChars(text, max) : text);
  }
  void CheckOne(const std::vector<int>& ids, int pos) {
    for (std::size_t i = 0; i < ids.size(); ++i)
      SetChecked(ids[i], static_cast<int>(i) == pos);
  }
  int CheckedOf(const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (IsChecked(ids[i])) return static_cast<int>(i);
    return 0;
  }
  std::string SelectedText(int id) {
    const int sel = Selection(id);
    return sel >= 0 ? EntryText(id, sel) : std::string();
  }
  // Selects the entry of list `id` that reads `typed`; false when none.
  bool SelectText(int id, const std::string& typed) {
    const std::string word = TrimmedWord(typed);
    for (int pos = 0; pos < EntryCount(id); ++pos) {
      if (SameWord(EntryText(id, pos), word)) {
        Select(id, pos);
        return true;
      }
    }
    return false;
  }

 protected:
  long long NowMs() const override { return 0; }
};

const std::vector<int> kShiftRadios = {kRadioSimplex, kRadioMinus, kRadioPlus,
                                       kRadioTxFrequency};
const std::vector<int> kPageRadioList(std::begin(kPageRadios),
                                      std::end(kPageRadios));

int ToneChoice(EditorFields& fields) {
  if (fields.IsChecked(kCheckRxDecode)) return 2;
  return fields.IsChecked(kCheckTxEncode) ? 1 : 0;
}

// The cells of a programmed channel as the editor shows its fields.
std::vector<std::string> RowCells(EditorFields& fields) {
  std::vector<std::string> cells(kTableColumnCount);
  const int shift = fields.CheckedOf(kShiftRadios);
  cells[kColumnReceive] = fields.ItemText(kEditReceive);
  cells[kColumnShift] = kTableShiftWords[shift];
  if (shift == kShiftMinus || shift == kShiftPlus)
    cells[kColumnOffset] = fields.ItemText(kComboShift);
  else if (shift == kShiftSeparateTx)
    cells[kColumnOffset] = fields.ItemText(kEditTransmit);
  cells[kColumnTone] = kTableToneWords[ToneChoice(fields)];
  cells[kColumnCtcss] = fields.SelectedText(kListTone);
  cells[kColumnStep] = fields.SelectedText(kListStep);
  cells[kColumnPower] = fields.SelectedText(kListPower);
  cells[kColumnSkip] =
      kTableSkipWords[fields.IsChecked(kCheckSkipScan) ? 1 : 0];
  cells[kColumnPage] = kTablePageWords[fields.CheckedOf(kPageRadioList)];
  cells[kColumnName] = fields.ItemText(kEditAlpha);
  cells[kColumnComment] = fields.ItemText(kEditComment);
  return cells;
}

// Puts `typed` into the editor's fields as the operator would in the
// editor; false when the text names none of the cell's choices.
bool PutCell(EditorFields& fields, DialogProc& editor, int col,
             const std::string& typed) {
  switch (col) {
    case kColumnReceive:
      fields.Type(kEditReceive, typed);
      editor.OnCommand(fields, kEditReceive, Notify::kKillFocus);
      return true;
    case kColumnShift: {
      const int shift = WordIndex(kTableShiftWords, typed);
      if (shift < 0) return false;
      fields.CheckOne(kShiftRadios, shift);
      editor.OnCommand(fields, kShiftRadios[shift], Notify::kClicked);
      return true;
    }
    case kColumnOffset:
      if (fields.CheckedOf(kShiftRadios) == kShiftSeparateTx) {
        fields.Type(kEditTransmit, typed);
        editor.OnCommand(fields, kEditTransmit, Notify::kKillFocus);
      } else {
        fields.Type(kComboShift, typed);
        editor.OnCommand(fields, kComboShift, Notify::kEditChanged);
      }
      return true;
    case kColumnTone: {
      const int tone = WordIndex(kTableToneWords, typed);
      if (tone < 0) return false;
      fields.SetChecked(kCheckTxEncode, tone >= 1);
      fields.SetChecked(kCheckRxDecode, tone == 2);
      return true;
    }
    case kColumnCtcss:
      return fields.SelectText(kListTone, typed);
    case kColumnStep:
      return fields.SelectText(kListStep, typed);
    case kColumnPower:
      return fields.SelectText(kListPower, typed);
    case kColumnSkip: {
      const int skip = WordIndex(kTableSkipWords, typed);
      if (skip < 0) return false;
      fields.SetChecked(kCheckSkipScan, skip == 1);
      return true;
    }
    case kColumnPage: {
      const int page = WordIndex(kTablePageWords, typed);
      if (page < 0) return false;
      fields.CheckOne(kPageRadioList, page);
      return true;
    }
    case kColumnName:
      fields.Type(kEditAlpha, typed);
      return true;
    case kColumnComment:
      fields.Type(kEditComment, typed);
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
  if (programmed) {
    DLGPROCEDITMEMORY editor(side_, RecordSelector::Channel(channel));
    EditorFields fields(editor, &dlg);
    editor.OnInit(fields);
    cells = RowCells(fields);
  }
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
  DLGPROCEDITMEMORY editor(side_, RecordSelector::Channel(channel));
  editor.SetMessageOwner(&dlg);
  EditorFields fields(editor, &dlg);
  editor.OnInit(fields);
  if (!fields.ended()) {
    if (PutCell(fields, editor, cell.col, typed))
      editor.OnCommand(fields, kIdOk, Notify::kClicked);
    else
      TheUi().Beep();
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
