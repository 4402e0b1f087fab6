// Memory > Channel Table...: every memory channel of a Side in one grid,
// one row per channel, edited in place on ScratchDoc. Each edited cell is
// put to the channel editor's own rules (editors/channel_rules.h), so that
// a cell obeys exactly the editor's rules and messages and a typed receive
// frequency programs a free channel as the editor would. Rows are edited
// in bulk (a value for every selected row, Fill Down, Clear, Delete,
// Insert Blank, Move Up and Down, Sort, Find Duplicates), and the table's
// own edits are undone and redone inside it. Rows go to and come from
// spreadsheets through the clipboard (editors/channel_table_clipboard.h).
#pragma once

#include <vector>

#include "document/radio_doc.h"
#include "editors/channel_table_cells.h"
#include "model/side.h"
#include "platform/dialog.h"

namespace corvane {

inline constexpr const char* kChannelTableDialog = "DlgChannelTable";

inline constexpr int kTableSideLeft = 101;   // radio button "Left"
inline constexpr int kTableSideRight = 102;  // radio button "Right"
inline constexpr int kTableGrid = 103;
// The row commands, with their keys.
inline constexpr int kTableUndo = 104;         // Ctrl+Z
inline constexpr int kTableRedo = 105;         // Ctrl+Y
inline constexpr int kTableSetSelected = 106;  // Ctrl+Enter in the grid
inline constexpr int kTableFillDown = 107;     // Ctrl+D
inline constexpr int kTableClear = 108;
inline constexpr int kTableDelete = 109;
inline constexpr int kTableInsertBlank = 110;
inline constexpr int kTableMoveUp = 111;    // Alt+Up
inline constexpr int kTableMoveDown = 112;  // Alt+Down
inline constexpr int kTableSortKey = 113;   // drop-down: Receive, Name, Comment
inline constexpr int kTableSort = 114;
inline constexpr int kTableFindDuplicates = 115;
inline constexpr int kTableCopy = 130;   // Ctrl+C
inline constexpr int kTablePaste = 131;  // Ctrl+V

// The message of a value set in several rows that some of them refused:
// this line, then one line per refusing channel ("Channel 12: " and the
// channel editor's message).
inline constexpr const char* kRowsRefused = "These channels kept their values:";
inline constexpr const char* kNoDuplicates =
    "No two channels of this Side are alike.";

class DLGPROCCHANNELTABLE : public DialogProc {
 public:
  explicit DLGPROCCHANNELTABLE(Side side) : side_(side) {}

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  Side side() const { return side_; }

 private:
  // A state of ScratchDoc the table's Undo or Redo goes back to, with the
  // Side it was changed on.
  struct Step {
    RadioDoc doc;
    Side side;
  };

  void ShowSide(DialogContext& dlg, Side side);
  void FillRows(DialogContext& dlg);
  void FillRow(DialogContext& dlg, int channel);
  // The channels of the selected rows (the current row when none is).
  std::vector<int> SelectedChannels(DialogContext& dlg);
  // Runs a command of the table: a change of ScratchDoc becomes one step of
  // the table's Undo; the rows are shown again.
  template <typename Command>
  void Change(DialogContext& dlg, Command command);
  void GoBack(DialogContext& dlg, std::vector<Step>& from,
              std::vector<Step>& to);
  // Puts `typed` into column `col` of every channel of `channels`, each by
  // the channel editor's rules; one channel's messages are the editor's
  // own, several channels' refusals are listed in one message.
  void SetInChannels(DialogContext& dlg, const std::vector<int>& channels,
                     int col, const std::string& typed);
  void FillDown(DialogContext& dlg);
  void Clear(DialogContext& dlg);
  void Delete(DialogContext& dlg);
  void InsertBlank(DialogContext& dlg);
  void Move(DialogContext& dlg, int by);
  void Sort(DialogContext& dlg);
  void FindDuplicates(DialogContext& dlg);
  void Paste(DialogContext& dlg);
  void OnOk(DialogContext& dlg);

  Side side_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
};

const DialogResource& DlgChannelTable();

// Memory > Channel Table...: opens the table on the Left Side; OK commits
// every change as one undo step.
void ShowChannelTable();

}  // namespace corvane
