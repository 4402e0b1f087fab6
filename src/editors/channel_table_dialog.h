// Memory > Channel Table...: every memory channel of a Side in one grid,
// one row per channel, edited in place on ScratchDoc. Each edited cell is
// put to the channel editor's own rules (editors/channel_rules.h), so that
// a cell obeys exactly the editor's rules and messages and a typed receive
// frequency programs a free channel as the editor would.
#pragma once

#include "model/side.h"
#include "platform/dialog.h"

namespace corvane {

inline constexpr const char* kChannelTableDialog = "DlgChannelTable";

inline constexpr int kTableSideLeft = 101;   // radio button "Left"
inline constexpr int kTableSideRight = 102;  // radio button "Right"
inline constexpr int kTableGrid = 103;
inline constexpr int kTableCopy = 130;   // button "Cop&y", Ctrl+C
inline constexpr int kTablePaste = 131;  // button "&Paste", Ctrl+V

// The grid's columns, in order.
enum TableColumn {
  kColumnChannel,
  kColumnReceive,
  kColumnShift,
  kColumnOffset,
  kColumnTone,
  kColumnCtcss,
  kColumnStep,
  kColumnPower,
  kColumnSkip,
  kColumnPage,
  kColumnName,
  kColumnComment,
  kTableColumnCount
};

class DLGPROCCHANNELTABLE : public DialogProc {
 public:
  explicit DLGPROCCHANNELTABLE(Side side) : side_(side) {}

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  Side side() const { return side_; }

 private:
  void ShowSide(DialogContext& dlg, Side side);
  void FillRow(DialogContext& dlg, int channel);
  void EditCell(DialogContext& dlg);
  void Paste(DialogContext& dlg);
  void OnOk(DialogContext& dlg);

  Side side_;
};

const DialogResource& DlgChannelTable();

// Memory > Channel Table...: opens the table on the Left Side; OK commits
// every change as one undo step.
void ShowChannelTable();

}  // namespace corvane
