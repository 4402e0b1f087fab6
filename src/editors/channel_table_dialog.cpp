/*
 * Runs the channel table: a grid of one Side's channels, edited in ScratchDoc. OnCommand receives
 * the grid's notifications and the button clicks, and commands that alter channels run inside
 * Change, which keeps a copy of the document for Undo, runs the command and refills the grid from
 * the result. GoBack moves such copies between the undo and redo stacks. Rows count from 0 and
 * channels from 1, so channel 5 is row 4 throughout. OK closes the table only when channel 1 of
 * both Sides is programmed.
 */
#include "editors/channel_table_dialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editors/channel_rules.h"
#include "editors/channel_table_clipboard.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_slots.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/documents.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

constexpr int kGroupSide = kLayoutIdBase + 1;

// Any answer but Yes counts as a refusal.
bool Ask(DialogContext& dlg, const std::string& text) {
  return TheUi().MessageBox(&dlg, text, kProductName, Icon::kQuestion,
                            Buttons::kYesNo) == Answer::kYes;
}

void Show(DialogContext& dlg, const char* text, Icon icon) {
  TheUi().MessageBox(&dlg, text, kProductName, icon, Buttons::kOk);
}

}  // namespace

// Built once, on the first call. The grid's headings must stay in the order of TableColumn,
// because cells are written and read by those numbers.
const DialogResource& DlgChannelTable() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = kChannelTableDialog;
    r.caption = "Channel Table";
    r.centred = true;
    r.controls = {
        GroupBox(kGroupSide, " Side ", {0, 0}),
        Radio(kTableSideLeft, "&Left", {0, 0}, kGroupSide),
        Radio(kTableSideRight, "&Right", {0, 1}, kGroupSide),
        Grid(kTableGrid, "Channels", {1, 0, 1, 5},
             {"Channel", "Receive", "Shift", "Offset / Transmit", "Tone",
              "CTCSS", "Step", "Power", "Skip", "Page", "Name", "Comment"}),
        // The row commands under the grid, where they leave it its height,
        // five a row so that longer texts of a translation still fit.
        WithKeys(Button(kTableUndo, "&Undo Edit", {2, 0}), {"Ctrl+Z"}),
        WithKeys(Button(kTableRedo, "Re&do Edit", {2, 1}),
                 {"Ctrl+Y", "Ctrl+Shift+Z"}),
        Button(kTableSetSelected, "Set in &Selected Rows", {2, 2}),
        WithKeys(Button(kTableFillDown, "Fill Do&wn", {2, 3}), {"Ctrl+D"}),
        Button(kTableClear, "Cl&ear", {2, 4}),
        Button(kTableDelete, "Dele&te", {3, 0}),
        Button(kTableInsertBlank, "&Insert Blank", {3, 1}),
        WithKeys(Button(kTableMoveUp, "&Move Up", {3, 2}), {"Alt+Up"}),
        WithKeys(Button(kTableMoveDown, "Move Dow&n", {3, 3}), {"Alt+Down"}),
        Button(kTableFindDuplicates, "&Find Duplicates", {3, 4}),
        Button(kTableSortByReceive, "Sort by Recei&ve", {4, 0}),
        Button(kTableSortByName, "Sort by N&ame", {4, 1}),
        Button(kTableSortByComment, "Sort by C&omment", {4, 2}),
        WithKeys(Button(kTableCopy, "Cop&y", {4, 3}), {"Ctrl+C"}),
        WithKeys(Button(kTablePaste, "&Paste", {4, 4}), {"Ctrl+V"}),
        // Enter in the grid commits a cell and never closes the table; on
        // the other controls it means OK, as in every dialog.
        DefaultButton(kIdOk, "OK", {5, 2}),
        Button(kIdCancel, "Cancel", {5, 3}),
        Button(kIdHelp, "Help", {5, 4}),
    };
    return r;
  }();
  return resource;
}

void DLGPROCCHANNELTABLE::OnInit(DialogContext& dlg) {
  // Comes first, since the column setting and the rows below are read from ScratchDoc.
  ScratchDoc() = CurrentDoc();
  // The radio shows names in A/N mode only.
  dlg.SetColumnHidden(kTableGrid, kColumnName, !IsAlphaMode(ScratchDoc()));
  ShowSide(dlg, side_);
  dlg.SetCurrentCell(kTableGrid, GridCell{0, kColumnReceive});
  dlg.Focus(kTableGrid);
}

// Switches everything that depends on the Side, then refills the rows. It places no current cell;
// the callers do that afterwards.
void DLGPROCCHANNELTABLE::ShowSide(DialogContext& dlg, Side side) {
  // Set before FillRows, which reads side_ for every row.
  side_ = side;
  dlg.SetChecked(kTableSideLeft, side == Side::kLeft);
  dlg.SetChecked(kTableSideRight, side == Side::kRight);
  const bool left = side == Side::kLeft;
  dlg.SetTitle(left ? Tr("Left Channel Table") : Tr("Right Channel Table"));
  dlg.SetControlName(kTableGrid,
                     left ? Tr("Left channels") : Tr("Right channels"));
  FillRows(dlg);
}

void DLGPROCCHANNELTABLE::FillRows(DialogContext& dlg) {
  const int count = ChannelCount(ScratchDoc());
  // Drawing is held back while the cells are written, and must be turned on again at the end.
  dlg.SetRedraw(kTableGrid, false);
  dlg.SetGridRows(kTableGrid, count);
  for (int ch = 1; ch <= count; ++ch) FillRow(dlg, ch);
  dlg.SetRedraw(kTableGrid, true);
}

void DLGPROCCHANNELTABLE::FillRow(DialogContext& dlg, int channel) {
  const RadioDoc& doc = ScratchDoc();
  const int row = channel - 1;
  const std::string label = ChannelLabel(doc, side_, channel);
  dlg.SetCellText(kTableGrid, row, kColumnChannel, label);
  ChannelFields fields;
  // A free row shows its label only, and is read by its name alone.
  if (!IsChannelProgrammed(doc, side_, channel) ||
      !ReadChannelFields(doc, side_, RecordSelector::Channel(channel),
                         fields)) {
    static const std::string kEmpty;
    for (int col = kColumnChannel + 1; col < kTableColumnCount; ++col)
      dlg.SetCellText(kTableGrid, row, col, kEmpty);
    dlg.SetRowName(kTableGrid, row, TrFormat("channel %s, free", label));
    return;
  }
  const std::vector<std::string> cells = ChannelRowCells(std::move(fields));
  // Starts after the Channel column: ChannelRowCells leaves that cell empty, and copying it would
  // wipe the label set above.
  for (int col = kColumnChannel + 1; col < kTableColumnCount; ++col)
    dlg.SetCellText(kTableGrid, row, col, cells[col]);
  dlg.SetRowName(kTableGrid, row,
                 side_ == Side::kLeft ? TrFormat("Left channel %s", label)
                                      : TrFormat("Right channel %s", label));
}

// Gives the channels a command works on: selected rows 2 and 3 become channels 3 and 4. Without a
// usable selection the current row stands in, so the result is empty only when there is no current
// row either. Callers take front() as the lowest channel and back() as the highest, so they depend
// on ascending order.
std::vector<int> DLGPROCCHANNELTABLE::SelectedChannels(DialogContext& dlg) {
  std::vector<int> channels;
  const int count = ChannelCount(ScratchDoc());
  for (int row : dlg.SelectedRows(kTableGrid))
    if (row >= 0 && row < count) channels.push_back(row + 1);
  const GridCell current = dlg.CurrentCell(kTableGrid);
  if (channels.empty() && current.row >= 0 && current.row < count)
    channels.push_back(current.row + 1);
  return channels;
}

// The frame around every edit. However many channels the command touches, they make one step for
// Undo, because the whole document is copied before and compared after. Code that changes
// ScratchDoc outside it, other than GoBack, would leave no step to return to.
template <typename Command>
void DLGPROCCHANNELTABLE::Change(DialogContext& dlg, Command command) {
  // The Side is kept with the document, so that Undo can show the Side the change was made on.
  const Step before{ScratchDoc(), side_};
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  // Cell and selection are noted before the command and the refill, either of which may lose them.
  const std::vector<int> selected = dlg.SelectedRows(kTableGrid);
  command();
  // A command that was refused, declined or had no effect leaves no step, and the redo steps
  // survive it. After a real change they are dropped, as they lead on from a document that no
  // longer exists.
  if (ScratchDoc() != before.doc) {
    undo_.push_back(before);
    redo_.clear();
  }
  // Done even when the document is unchanged, because the grid may still hold the typed text.
  FillRows(dlg);
  // The rows stay where they were unless the command placed them.
  if (dlg.CurrentCell(kTableGrid).row < 0 && cell.row >= 0) {
    dlg.SetCurrentCell(kTableGrid, cell);
    dlg.SetSelectedRows(kTableGrid, selected);
  }
  // A message took the focus; the keyboard goes on in the grid.
  dlg.Focus(kTableGrid);
}

// Serves Undo and Redo alike, with the two stacks exchanged. The present document goes onto the
// other stack before the older or newer one replaces it.
void DLGPROCCHANNELTABLE::GoBack(DialogContext& dlg, std::vector<Step>& from,
                                 std::vector<Step>& to) {
  if (from.empty()) {
    TheUi().Beep();
    return;
  }
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  const Side side = from.back().side;
  // The step keeps the Side of the change, not the Side on screen. After an edit on the Left and a
  // switch to the Right, Undo shows the Left, and a following Redo shows the Left again.
  to.push_back(Step{ScratchDoc(), side});
  ScratchDoc() = from.back().doc;
  from.pop_back();
  ShowSide(dlg, side);
  dlg.SetCurrentCell(kTableGrid, cell);
  dlg.Focus(kTableGrid);
}

// Puts one text into a column of several channels, each read, changed and stored by itself, as if
// typed there. With one channel its messages are shown at once; with several they are gathered and
// shown after the loop. Call it inside Change, which records the step and redraws the cells.
void DLGPROCCHANNELTABLE::SetInChannels(DialogContext& dlg,
                                        const std::vector<int>& channels,
                                        int col, const std::string& typed) {
  std::string refused;
  std::vector<RuleMessage> warnings;
  for (int channel : channels) {
    const RecordSelector selector = RecordSelector::Channel(channel);
    ChannelFields fields;
    if (!ReadChannelFields(ScratchDoc(), side_, selector, fields)) continue;
    // A text that names none of the column's choices names none in any
    // row: one beep, nothing changes.
    if (!PutChannelCell(fields, col, typed)) {
      TheUi().Beep();
      return;
    }
    const ChannelStoreResult stored =
        StoreChannelFields(ScratchDoc(), side_, selector, fields);
    // A single channel needs no label in its message, since the operator has just edited it.
    if (channels.size() == 1) {
      for (const RuleMessage& message : stored.messages)
        Show(dlg, message.text, message.icon);
      if (stored.refused != nullptr) Show(dlg, stored.refused, Icon::kError);
      return;
    }
    // A refusal does not stop the loop: the other channels are still stored, and the refused ones
    // are listed by label in one message.
    if (stored.refused != nullptr)
      refused += "\n" + TrFormat("Channel %s: %s",
                                 ChannelLabel(ScratchDoc(), side_, channel),
                                 Tr(stored.refused));
    for (const RuleMessage& message : stored.messages) {
      const bool known = std::any_of(
          warnings.begin(), warnings.end(),
          [&](const RuleMessage& m) { return m.text == message.text; });
      if (!known) warnings.push_back(message);
    }
  }
  if (!refused.empty())
    Show(dlg, (Tr(kRowsRefused) + refused).c_str(), Icon::kError);
  for (const RuleMessage& message : warnings)
    Show(dlg, message.text, message.icon);
}

// Copies the text of the current column downwards. With channels 4, 5 and 6 selected, 4 is the
// source and 5 and 6 are filled; with 4 alone, the source is 3. The value travels as the text
// shown, so it passes the same checks as a typed one.
void DLGPROCCHANNELTABLE::FillDown(DialogContext& dlg) {
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  std::vector<int> channels = SelectedChannels(dlg);
  // The label column cannot be filled, and a column below 0 means there is no current cell.
  if (cell.col <= kColumnChannel || channels.empty()) {
    TheUi().Beep();
    return;
  }
  // Several rows take the first one's value; one row the value above it.
  int source = channels.front();
  if (channels.size() == 1) {
    // Channel 1 has no row above it to copy from.
    if (source == 1) {
      TheUi().Beep();
      return;
    }
    --source;
  } else {
    channels.erase(channels.begin());
  }
  const std::string text = dlg.CellText(kTableGrid, source - 1, cell.col);
  Change(dlg, [&] { SetInChannels(dlg, channels, cell.col, text); });
}

// Accepts every selected channel, including those after the last regular one, which Delete leaves
// alone.
void DLGPROCCHANNELTABLE::Clear(DialogContext& dlg) {
  const std::vector<int> channels = SelectedChannels(dlg);
  Change(dlg, [&] {
    for (int channel : channels) ClearChannel(ScratchDoc(), side_, channel);
  });
}

void DLGPROCCHANNELTABLE::Delete(DialogContext& dlg) {
  std::vector<int> channels = SelectedChannels(dlg);
  const int last = LastRegularChannel(ScratchDoc());
  // As in the memory list: only regular channels are deleted.
  const auto scan_limit = std::remove_if(channels.begin(), channels.end(),
                                         [last](int ch) { return ch > last; });
  // Must be tested before the erase, which makes scan_limit invalid. The beep tells that some rows
  // were left out; the regular ones are still deleted.
  if (scan_limit != channels.end()) TheUi().Beep();
  channels.erase(scan_limit, channels.end());
  if (channels.empty()) return;
  Change(dlg, [&] {
    // From the bottom up, so that each channel is still where it was.
    for (auto ch = channels.rbegin(); ch != channels.rend(); ++ch)
      DeleteChannel(ScratchDoc(), side_, *ch);
  });
  // Placed after Change, which may have put the former cell back. The first deleted row becomes
  // current, and the column is raised to 0 if there was none.
  dlg.SetCurrentCell(kTableGrid,
                     GridCell{channels.front() - 1,
                              std::max(dlg.CurrentCell(kTableGrid).col, 0)});
}

// Inserts repeatedly at one position: with channels 3 and 4 selected, two blanks go in at 3, and
// the former channel 3 ends up at 5.
void DLGPROCCHANNELTABLE::InsertBlank(DialogContext& dlg) {
  const std::vector<int> channels = SelectedChannels(dlg);
  RadioDoc& doc = ScratchDoc();
  const int last = LastRegularChannel(doc);
  // As many free rows as are selected, above the first selected one.
  if (channels.empty() || channels.front() > last) {
    TheUi().Beep();
    return;
  }
  const int at = channels.front();
  Change(dlg, [&] {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // Asked anew on each round, because the previous insertion may have brought another
      // programmed channel to the last place.
      if (IsChannelProgrammed(doc, side_, last) &&
          !Ask(dlg, InsertBlankQuestion(last)))
        return;
      InsertBlankChannel(doc, side_, at);
    }
  });
}

// Moves the selected rows by one place, `by` being -1 for up and 1 for down. At the edge of the
// table nothing moves, not even the rows that still have room. The limit is the full channel
// count, not the last regular channel.
void DLGPROCCHANNELTABLE::Move(DialogContext& dlg, int by) {
  std::vector<int> channels = SelectedChannels(dlg);
  const int count = ChannelCount(ScratchDoc());
  if (channels.empty() || (by < 0 && channels.front() == 1) ||
      (by > 0 && channels.back() == count)) {
    TheUi().Beep();
    return;
  }
  // Moving 3 and 4 down has to swap 4 with 5 first, then 3 with 4. In ascending order the second
  // swap would take the former channel 3 on to 5 and leave 4 behind at 3.
  if (by > 0) std::reverse(channels.begin(), channels.end());
  const GridCell cell = dlg.CurrentCell(kTableGrid);
  Change(dlg, [&] {
    // Each row changes places with its neighbour, as the memory list's
    // Move Up and Move Down do, the nearest to the edge first.
    for (int ch : channels) SwapChannels(ScratchDoc(), side_, ch, ch + by);
  });
  // The rows moved keep the selection.
  std::vector<int> rows;
  for (int ch : channels) rows.push_back(ch - 1 + by);
  // Comes after Change, which may restore the cell and selection from before the move.
  dlg.SetCurrentCell(kTableGrid, GridCell{cell.row + by, cell.col});
  dlg.SetSelectedRows(kTableGrid, rows);
}

void DLGPROCCHANNELTABLE::Sort(DialogContext& dlg, ChannelSortKey key) {
  const std::vector<int> channels = SelectedChannels(dlg);
  // SelectedChannels falls back to the current row, so a lone cell gives one channel, which has
  // nothing to be sorted against.
  if (channels.size() < 2) {
    TheUi().Beep();
    return;
  }
  Change(dlg, [&] { SortChannels(ScratchDoc(), side_, channels, key); });
}

// Only selects the rows found, ready for a command such as Clear or Delete. The document is not
// changed, so it needs no Change and makes no undo step.
void DLGPROCCHANNELTABLE::FindDuplicates(DialogContext& dlg) {
  const std::vector<int> channels = DuplicateChannels(ScratchDoc(), side_);
  if (channels.empty()) {
    Show(dlg, kNoDuplicates, Icon::kInformation);
    dlg.Focus(kTableGrid);
    return;
  }
  std::vector<int> rows;
  for (int ch : channels) rows.push_back(ch - 1);
  dlg.SetCurrentCell(kTableGrid, GridCell{rows.front(), kColumnReceive});
  dlg.SetSelectedRows(kTableGrid, rows);
  dlg.Focus(kTableGrid);
}

// The current row alone decides where the text starts; a selection of several rows does not limit
// it. Current row 4 starts at channel 5, and with no current row the text starts at channel 1.
void DLGPROCCHANNELTABLE::Paste(DialogContext& dlg) {
  // The rows of the text from the current row down, as one step of the
  // table's Undo.
  const int first = std::max(dlg.CurrentCell(kTableGrid).row, 0) + 1;
  Change(dlg, [&] { PasteIntoTable(dlg, side_, first); });
}

// The grid is handled first, as it reports edits rather than clicks; the other controls act on a
// click only.
void DLGPROCCHANNELTABLE::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (id == kTableGrid) {
    const GridCell cell = dlg.CurrentCell(kTableGrid);
    if (cell.row < 0 ||
        (code != Notify::kCellChanged && code != Notify::kCellsChanged))
      return;
    // Read before Change, whose refill replaces the typed text with what is stored.
    const std::string typed = dlg.CellText(kTableGrid, cell.row, cell.col);
    // kCellsChanged applies the text to the whole selection, kCellChanged to the current row only.
    const std::vector<int> channels = code == Notify::kCellsChanged
                                          ? SelectedChannels(dlg)
                                          : std::vector<int>{cell.row + 1};
    // A refused cell gets its old value back; an accepted one shows the
    // channel as the editor stored it.
    Change(dlg, [&] { SetInChannels(dlg, channels, cell.col, typed); });
    return;
  }
  if (code != Notify::kClicked) return;
  switch (id) {
    case kTableSideLeft:
    case kTableSideRight:
      // Switching the Side is no edit, so it makes no undo step; the steps of both Sides share the
      // same stacks.
      ShowSide(dlg, id == kTableSideLeft ? Side::kLeft : Side::kRight);
      dlg.SetCurrentCell(kTableGrid, GridCell{0, kColumnReceive});
      return;
    case kTableUndo:
      GoBack(dlg, undo_, redo_);
      return;
    case kTableRedo:
      GoBack(dlg, redo_, undo_);
      return;
    case kTableSetSelected: {
      const GridCell cell = dlg.CurrentCell(kTableGrid);
      if (cell.row < 0) return;
      const std::string text = dlg.CellText(kTableGrid, cell.row, cell.col);
      const std::vector<int> channels = SelectedChannels(dlg);
      // In the Channel column this changes nothing: PutChannelCell refuses that column, and
      // SetInChannels beeps.
      Change(dlg, [&] { SetInChannels(dlg, channels, cell.col, text); });
      return;
    }
    case kTableFillDown:
      FillDown(dlg);
      return;
    case kTableClear:
      Clear(dlg);
      return;
    case kTableDelete:
      Delete(dlg);
      return;
    case kTableInsertBlank:
      InsertBlank(dlg);
      return;
    case kTableMoveUp:
      Move(dlg, -1);
      return;
    case kTableMoveDown:
      Move(dlg, 1);
      return;
    case kTableSortByReceive:
      Sort(dlg, ChannelSortKey::kReceive);
      return;
    case kTableSortByName:
      Sort(dlg, ChannelSortKey::kName);
      return;
    case kTableSortByComment:
      Sort(dlg, ChannelSortKey::kComment);
      return;
    case kTableFindDuplicates:
      FindDuplicates(dlg);
      return;
    case kTableCopy:
      // Copy leaves the document alone, so it runs outside Change.
      CopyTableRows(side_, SelectedChannels(dlg));
      return;
    case kTablePaste:
      Paste(dlg);
      return;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpChannelTable});
      return;
    case kIdOk:
      OnOk(dlg);
      return;
    case kIdCancel:
      dlg.End(-1);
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
    // The Side that lacks its first channel must be on screen before the message, as the cell
    // chosen below belongs to the Side shown.
    if (side != side_) ShowSide(dlg, side);
    TheUi().MessageBox(&dlg, kFirstChannelRequired, kProductName, Icon::kError,
                       Buttons::kOk);
    dlg.SetCurrentCell(kTableGrid, GridCell{0, kColumnReceive});
    dlg.Focus(kTableGrid);
    return;
  }
  // Reached only when channel 1 is programmed on both Sides; Cancel ends with -1 and makes no such
  // check.
  dlg.End(0);
}

// Each call makes a new dialog object, so the table opens on the Left with no undo steps from an
// earlier visit. The document passed to the function is not used here, because OnInit fills
// ScratchDoc itself.
void ShowChannelTable() {
  ScratchEdit(
      [](RadioDoc&) {
        DLGPROCCHANNELTABLE proc(Side::kLeft);
        return TheUi().RunDialog(MainOwner(), DlgChannelTable(), proc);
      },
      RefreshOperatingChannels);
}

}  // namespace corvane
