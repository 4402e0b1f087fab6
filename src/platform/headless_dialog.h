// A dialog without a screen: the state of every control of its resource
// (texts, check marks, list entries and selection, enabled, limits, focus)
// and its timers, as the procedure sets and reads them. The scripted test
// backend adds user actions and failure reports on top; the terminal
// backend runs the transfer dialogs with it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_resource.h"

namespace corvane {

// The first `max_chars` characters of UTF-8 `text` (never splits a
// character).
std::string FirstChars(const std::string& text, int max_chars);

// What one control holds.
struct HeadlessControl {
  ControlKind kind = ControlKind::kStatic;
  int group = 0;
  std::string text;
  bool checked = false;
  std::vector<std::string> entries;
  std::vector<std::string> entry_names;  // beside entries, empty: none
  std::string spoken_name;               // empty: its caption
  int selection = -1;
  int top_index = 0;
  bool enabled = true;
  int limit = 0;  // 0: no limit
  std::vector<int> tab_stops;
  bool redraw = true;
  int invalidations = 0;
  // Grids: one row of cells per row, the column count from the headings.
  int columns = 0;
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> row_names;
  GridCell current;
  std::vector<int> selected_rows;
  std::vector<int> hidden_columns;  // ascending
};

class HeadlessDialog : public DialogContext {
 public:
  HeadlessDialog(const DialogResource& resource, DialogProc& proc,
                 Window* owner);
  // The dialog keeps the resource it was given: a temporary would be gone
  // before the first control is read.
  HeadlessDialog(DialogResource&&, DialogProc&, Window*) = delete;
  ~HeadlessDialog() override;
  HeadlessDialog(const HeadlessDialog&) = delete;
  HeadlessDialog& operator=(const HeadlessDialog&) = delete;

  // Runs the procedure's initialisation, then does what the resource says
  // of every opening (centring over the owner).
  void Open();
  // What the resource states and the dialog applies itself: the length
  // limit of a field, the centring over the owner. No procedure sees them.
  void LimitText(int id, int max_chars);
  void CenterOverOwner();

  bool ended() const { return ended_; }
  int result() const { return result_; }
  Window* owner() const { return owner_; }
  // The procedure the dialog runs.
  DialogProc& proc() const { return proc_; }
  int focus() const { return focus_; }
  bool centred() const { return centred_; }
  bool redraw_on(int id) const;
  std::vector<int> tab_stops(int id) const;
  int limit(int id) const;
  // The spoken name given to an entry, empty when none was given.
  std::string entry_name(int id, int pos) const;
  // The spoken name given to a control, empty when none was given.
  std::string control_name(int id) const;
  int invalidations(int id) const;
  bool timer_running(int timer_id) const;

  // A running timer: its period and when it is due next, on the clock of
  // NowMs(). Whoever runs the event loop fires them.
  struct Timer {
    int period_ms = 0;
    long long next_due_ms = 0;
  };
  std::map<int, Timer>& timers() { return timers_; }

  // --- DialogContext ---
  const DialogResource& Resource() const override { return resource_; }
  std::string ItemText(int id, int max_chars = 0x7FFF) override;
  void SetItemText(int id, const std::string& text) override;
  bool IsChecked(int id) override;
  void SetChecked(int id, bool checked) override;
  void ResetList(int id) override;
  int AddEntry(int id, const std::string& text) override;
  void InsertEntry(int id, int pos, const std::string& text) override;
  void RemoveEntry(int id, int pos) override;
  int EntryCount(int id) override;
  std::string EntryText(int id, int pos) override;
  int Selection(int id) override;
  void Select(int id, int pos) override;
  void SetEntryName(int id, int pos, const std::string& name) override;
  void SetControlName(int id, const std::string& name) override;
  void SetGridRows(int id, int rows) override;
  int GridRows(int id) override;
  std::string CellText(int id, int row, int col) override;
  void SetCellText(int id, int row, int col, const std::string& text) override;
  void SetRowName(int id, int row, const std::string& name) override;
  GridCell CurrentCell(int id) override;
  void SetCurrentCell(int id, GridCell cell) override;
  std::vector<int> SelectedRows(int id) override;
  void SetSelectedRows(int id, const std::vector<int>& rows) override;
  void SetColumnHidden(int id, int col, bool hidden) override;
  bool column_hidden(int id, int col) const;
  // The name given to grid row `row`, empty when none was given.
  std::string row_name(int id, int row) const;
  int TopIndex(int id) override;
  void SetTopIndex(int id, int pos) override;
  void SetTabStops(int id, const std::vector<int>& stops) override;
  void SetRedraw(int id, bool on) override;
  void Enable(int id, bool on) override;
  bool IsEnabled(int id) override;
  void Focus(int id) override;
  void Invalidate(int id) override;
  void SetTitle(const std::string& title) override;
  std::string Title() override;
  bool StartTimer(int timer_id, int period_ms) override;
  void KillTimer(int timer_id) override;
  void End(int result) override;

 protected:
  // The clock the timers run on, in milliseconds.
  virtual long long NowMs() const = 0;
  // The procedure named control `id`, which the resource does not have.
  virtual void OnMissingControl(int /*id*/) const {}

  // The control `id`, or null when the dialog has none (no report).
  HeadlessControl* Find(int id);
  std::map<int, std::unique_ptr<HeadlessControl>>& controls() {
    return controls_;
  }
  void set_focus(int id) { focus_ = id; }

 private:
  HeadlessControl& State(int id);
  const HeadlessControl* FindState(int id) const;

  const DialogResource& resource_;
  DialogProc& proc_;
  Window* owner_;
  std::map<int, std::unique_ptr<HeadlessControl>> controls_;
  std::string title_;
  int focus_ = 0;
  bool ended_ = false;
  int result_ = -1;
  bool centred_ = false;
  std::map<int, Timer> timers_;
};

}  // namespace corvane
