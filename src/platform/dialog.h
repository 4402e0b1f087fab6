// A running dialog as its procedure sees it: controls addressed by number,
// never by a toolkit type. Every modal dialog, the main panel and the
// transfer dialogs are written against this interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_resource.h"
#include "platform/message_box.h"

namespace corvane {

// What a control reports to its dialog procedure.
enum class Notify {
  kClicked,        // button pressed, check box or radio button clicked
  kDoubleClicked,  // list box line double-clicked
  kEditChanged,    // text of an edit field or combo box edit field changed
  kSelChange,      // selection of a list, drop-down list or combo box changed
  kSetFocus,
  kKillFocus,  // control lost the keyboard focus
  // A grid cell was edited: CurrentCell is the cell, CellText what was typed.
  kCellChanged,
  // The same, committed with Ctrl+Enter: what was typed is meant for every
  // selected row (SelectedRows), in the current cell's column.
  kCellsChanged,
};

// Command numbers every dialog shares.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 998;

// A cell of a grid; -1 when there is no current cell.
struct GridCell {
  int row = -1;
  int col = -1;
};

struct Point {
  int x = 0;
  int y = 0;
};
struct Size {
  int width = 0;
  int height = 0;
};
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// Drawing surface of an owner-drawn control, with one 1-bit off-screen image.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual Size ClientSize() const = 0;
  virtual void Polyline(const std::vector<Point>& points) = 0;  // black, 1 px
  // Off-screen image: created all white; text is drawn dark with a
  // transparent background; invert swaps dark and light pixels.
  virtual void MonoBegin(Size size) = 0;
  virtual Size MonoTextSize(const std::string& text) = 0;
  virtual void MonoText(Point at, const std::string& text) = 0;
  virtual void MonoInvert(Point at, Size size) = 0;
  // Copies the off-screen image to the control at `at`, dark pixels in
  // `dark`, light pixels in `light`.
  virtual void MonoBlit(Point at, Rgb dark, Rgb light) = 0;
};

class DialogContext : public Window {
 public:
  virtual const DialogResource& Resource() const = 0;

  // Text of edit fields, combo box edit fields and static texts; at most
  // `max_chars` characters are returned.
  virtual std::string ItemText(int id, int max_chars = 0x7FFF) = 0;
  virtual void SetItemText(int id, const std::string& text) = 0;

  virtual bool IsChecked(int id) = 0;
  virtual void SetChecked(int id, bool checked) = 0;

  // List boxes, drop-down lists and combo boxes. Positions count from 0;
  // a selection of -1 means none.
  virtual void ResetList(int id) = 0;
  virtual int AddEntry(int id, const std::string& text) = 0;
  virtual void InsertEntry(int id, int pos, const std::string& text) = 0;
  virtual void RemoveEntry(int id, int pos) = 0;
  virtual int EntryCount(int id) = 0;
  virtual std::string EntryText(int id, int pos) = 0;
  virtual int Selection(int id) = 0;
  virtual void Select(int id, int pos) = 0;
  // What a screen reader says for an entry (a list line whose columns are
  // abbreviations, for one); by default it reads the entry's text. Set after
  // the entry is added; a new entry at the position has none.
  virtual void SetEntryName(int /*id*/, int /*pos*/,
                            const std::string& /*name*/) {}
  // What a screen reader calls a control in place of its caption (the
  // channel list saying which Side it shows).
  virtual void SetControlName(int /*id*/, const std::string& /*name*/) {}
  // Grids: rows of cells under the columns the resource names. Rows and
  // columns count from 0; a cell outside the grid reads empty.
  virtual void SetGridRows(int /*id*/, int /*rows*/) {}
  virtual int GridRows(int /*id*/) { return 0; }
  virtual std::string CellText(int /*id*/, int /*row*/, int /*col*/) {
    return std::string();
  }
  virtual void SetCellText(int /*id*/, int /*row*/, int /*col*/,
                           const std::string& /*text*/) {}
  // What a screen reader says before a cell's heading and text ("Left
  // channel 12"); a row with no text after its first column, which names
  // the row, is read by its name alone.
  virtual void SetRowName(int /*id*/, int /*row*/,
                          const std::string& /*name*/) {}
  virtual GridCell CurrentCell(int /*id*/) { return GridCell(); }
  virtual void SetCurrentCell(int /*id*/, GridCell /*cell*/) {}
  // The rows with a selected cell, in ascending order. Setting them selects
  // those rows whole and leaves the current cell where it is.
  virtual std::vector<int> SelectedRows(int /*id*/) { return {}; }
  virtual void SetSelectedRows(int /*id*/, const std::vector<int>& /*rows*/) {}
  // A column the grid does not show (nor read out) while hidden.
  virtual void SetColumnHidden(int /*id*/, int /*col*/, bool /*hidden*/) {}
  virtual int TopIndex(int id) = 0;
  virtual void SetTopIndex(int id, int pos) = 0;
  // Tab stops of a list box in dialog template units (4 units = 1 average
  // character width).
  virtual void SetTabStops(int id, const std::vector<int>& stops) = 0;
  virtual void SetRedraw(int id, bool on) = 0;

  virtual void Enable(int id, bool on) = 0;
  virtual bool IsEnabled(int id) = 0;
  // Keyboard focus; an edit field gets its whole text selected.
  virtual void Focus(int id) = 0;
  virtual void Invalidate(int id) = 0;  // repaint an owner-drawn control

  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() = 0;

  // Timers of this dialog; periods in milliseconds, kept precisely.
  virtual bool StartTimer(int timer_id, int period_ms) = 0;
  virtual void KillTimer(int timer_id) = 0;

  // Ends a modal dialog with `result` (0 OK, -1 cancel or closed).
  virtual void End(int result) = 0;
};

// The procedure of one dialog. Enter presses the default button; Escape
// sends command 2; the window's close box calls OnClose.
class DialogProc {
 public:
  virtual ~DialogProc() = default;
  virtual void OnInit(DialogContext& /*dlg*/) {}
  virtual void OnCommand(DialogContext& /*dlg*/, int /*id*/, Notify /*code*/) {}
  virtual void OnTimer(DialogContext& /*dlg*/, int /*timer_id*/) {}
  virtual void OnClose(DialogContext& dlg) { dlg.End(-1); }
  virtual void OnPaint(DialogContext& /*dlg*/, int /*id*/, Canvas& /*canvas*/) {
  }
};

}  // namespace corvane
