/*
 * Keeps a dialog's controls, timers and outcome in memory, so that a procedure can run without a
 * window. The constructor builds a record for each control of the resource, Open hands the dialog
 * to the procedure, and the procedure's calls then land in those records by control number. The
 * DialogContext calls reach a record through State, which always yields one to work on, while the
 * const queries use FindState and fall back to a default value. Timers and the end of the dialog
 * are only recorded here; the event loop outside has to act on them.
 */
#include "platform/headless_dialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// Cuts just before the character that would exceed the limit, so continuation bytes stay with
// their lead byte. For "a", a two-byte letter and "b" with a limit of 2, the loop meets "b" at
// byte 3 with two characters counted and returns the first 3 bytes. A limit of zero or less gives
// an empty text.
std::string FirstChars(const std::string& text, int max_chars) {
  if (max_chars <= 0) return std::string();
  int chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte that is not a UTF-8 continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == max_chars) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

namespace {

bool IsList(ControlKind kind) {
  return kind == ControlKind::kListBox || kind == ControlKind::kDropDownList ||
         kind == ControlKind::kComboBox;
}

}  // namespace

HeadlessDialog::HeadlessDialog(const DialogResource& resource, DialogProc& proc,
                               Window* owner)
    : resource_(resource),
      proc_(proc),
      owner_(owner),
      title_(resource.caption) {
  for (const ControlResource& control : resource.controls) {
    auto state = std::make_unique<HeadlessControl>();
    state->kind = control.kind;
    state->group = control.group;
    state->text = control.caption;
    if (IsList(control.kind)) {
      state->entries = control.entries;
      // Runs parallel to entries: whatever adds or removes an entry must do the same here, or the
      // spoken names shift to other lines.
      state->entry_names.resize(control.entries.size());
    }
    // The entries of a grid are its column headings, so they are counted here and not kept as list
    // entries.
    if (control.kind == ControlKind::kGrid)
      state->columns = static_cast<int>(control.entries.size());
    state->enabled = !control.disabled;
    state->limit = control.limit;
    // If a number occurs twice in the resource, the first control keeps it, because emplace does
    // not replace an existing key.
    controls_.emplace(control.id, std::move(state));
  }
}

HeadlessDialog::~HeadlessDialog() = default;

// Separate from construction because OnInit may start a timer or name an absent control, and the
// virtual NowMs and OnMissingControl reach a derived class only once that class is constructed.
// OnInit may also end the dialog at once, in which case it is not centred.
void HeadlessDialog::Open() {
  proc_.OnInit(*this);
  if (!ended_ && resource_.centred) CenterOverOwner();
}

HeadlessControl& HeadlessDialog::State(int id) {
  auto it = controls_.find(id);
  if (it != controls_.end()) return *it->second;
  OnMissingControl(id);
  // A throw-away control, so that the caller goes on harmlessly.
  static HeadlessControl scratch;
  // Wiped at every miss, so that what was written to one absent control is not read back through
  // the next. All dialogs share this object, so a reference to it must not be kept across another
  // miss.
  scratch = HeadlessControl();
  return scratch;
}

// Reports an absent control as State does, but returns null, so that each const query picks its
// own default.
const HeadlessControl* HeadlessDialog::FindState(int id) const {
  auto it = controls_.find(id);
  if (it != controls_.end()) return it->second.get();
  OnMissingControl(id);
  return nullptr;
}

HeadlessControl* HeadlessDialog::Find(int id) {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.get();
}

// --- state seen by tests ---

bool HeadlessDialog::redraw_on(int id) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr && c->redraw;
}

std::vector<int> HeadlessDialog::tab_stops(int id) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr ? c->tab_stops : std::vector<int>();
}

int HeadlessDialog::limit(int id) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr ? c->limit : 0;
}

int HeadlessDialog::invalidations(int id) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr ? c->invalidations : 0;
}

bool HeadlessDialog::timer_running(int timer_id) const {
  return timers_.count(timer_id) != 0;
}

// --- DialogContext ---

std::string HeadlessDialog::ItemText(int id, int max_chars) {
  const HeadlessControl& c = State(id);
  // A drop-down list without edit field shows its selected entry.
  if (c.kind == ControlKind::kDropDownList) {
    if (c.selection < 0 || c.selection >= static_cast<int>(c.entries.size()))
      return std::string();
    return FirstChars(c.entries[c.selection], max_chars);
  }
  return FirstChars(c.text, max_chars);
}

void HeadlessDialog::SetItemText(int id, const std::string& text) {
  // Like the window system, a program may set more text than the user may
  // type: the limit only applies to typing.
  State(id).text = text;
}

void HeadlessDialog::LimitText(int id, int max_chars) {
  // Only records the limit, with a negative one stored as 0, which means none; the present text is
  // not shortened.
  State(id).limit = max_chars > 0 ? max_chars : 0;
}

bool HeadlessDialog::IsChecked(int id) { return State(id).checked; }

void HeadlessDialog::SetChecked(int id, bool checked) {
  HeadlessControl& c = State(id);
  // Only check boxes and radio buttons have a check mark, as on screen.
  if (c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadioButton)
    c.checked = checked;
}

void HeadlessDialog::ResetList(int id) {
  HeadlessControl& c = State(id);
  c.entries.clear();
  c.entry_names.clear();
  // Selection and top line are positions in the list just emptied, so both return to their
  // starting values. Tab stops, redraw and enabling stay as they were.
  c.selection = -1;
  c.top_index = 0;
  if (c.kind == ControlKind::kComboBox) c.text.clear();
}

int HeadlessDialog::AddEntry(int id, const std::string& text) {
  HeadlessControl& c = State(id);
  c.entries.push_back(text);
  c.entry_names.emplace_back();
  return static_cast<int>(c.entries.size()) - 1;
}

void HeadlessDialog::InsertEntry(int id, int pos, const std::string& text) {
  HeadlessControl& c = State(id);
  const int count = static_cast<int>(c.entries.size());
  if (pos < 0 || pos > count) pos = count;  // -1 appends, as in a real list
  c.entries.insert(c.entries.begin() + pos, text);
  c.entry_names.insert(c.entry_names.begin() + pos, std::string());
  // Keeps the same entry selected: with 2 selected, inserting at 1 makes it 3. No selection (-1)
  // stays below every position and is not moved.
  if (c.selection >= pos) ++c.selection;
}

void HeadlessDialog::RemoveEntry(int id, int pos) {
  HeadlessControl& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entries.size())) return;
  c.entries.erase(c.entries.begin() + pos);
  c.entry_names.erase(c.entry_names.begin() + pos);
  // Removing the selected entry leaves none selected; removing an earlier one moves the selection
  // down, so 3 becomes 2 when entry 1 goes.
  if (c.selection == pos)
    c.selection = -1;
  else if (c.selection > pos)
    --c.selection;
  const int count = static_cast<int>(c.entries.size());
  // Pulls the top line back to the last entry when it falls off the end: with 5 entries and top 4,
  // removing one leaves top 3. An emptied list gets 0.
  if (c.top_index >= count) c.top_index = count > 0 ? count - 1 : 0;
}

void HeadlessDialog::SetEntryName(int id, int pos, const std::string& name) {
  HeadlessControl& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entry_names.size())) return;
  c.entry_names[pos] = name;
}

std::string HeadlessDialog::entry_name(int id, int pos) const {
  const HeadlessControl* c = FindState(id);
  if (c == nullptr || pos < 0 || pos >= static_cast<int>(c->entry_names.size()))
    return std::string();
  return c->entry_names[pos];
}

void HeadlessDialog::SetControlName(int id, const std::string& name) {
  State(id).spoken_name = name;
}

std::string HeadlessDialog::control_name(int id) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr ? c->spoken_name : std::string();
}

int HeadlessDialog::EntryCount(int id) {
  return static_cast<int>(State(id).entries.size());
}

std::string HeadlessDialog::EntryText(int id, int pos) {
  const HeadlessControl& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entries.size()))
    return std::string();
  return c.entries[pos];
}

int HeadlessDialog::Selection(int id) { return State(id).selection; }

void HeadlessDialog::Select(int id, int pos) {
  HeadlessControl& c = State(id);
  const bool valid = pos >= 0 && pos < static_cast<int>(c.entries.size());
  // A position outside the list clears the selection, unlike SetTopIndex, which ignores one. In a
  // combo box that also empties the edit field, typed text included.
  c.selection = valid ? pos : -1;
  // Selecting by program shows the entry in a combo box's edit field.
  if (c.kind == ControlKind::kComboBox)
    c.text = valid ? c.entries[pos] : std::string();
}

int HeadlessDialog::TopIndex(int id) { return State(id).top_index; }

void HeadlessDialog::SetTopIndex(int id, int pos) {
  HeadlessControl& c = State(id);
  if (pos >= 0 && pos < static_cast<int>(c.entries.size())) c.top_index = pos;
}

void HeadlessDialog::SetTabStops(int id, const std::vector<int>& stops) {
  State(id).tab_stops = stops;
}

void HeadlessDialog::SetRedraw(int id, bool on) { State(id).redraw = on; }

void HeadlessDialog::Enable(int id, bool on) { State(id).enabled = on; }

bool HeadlessDialog::IsEnabled(int id) { return State(id).enabled; }

void HeadlessDialog::Focus(int id) {
  State(id);  // checks that the control exists
  focus_ = id;
}

void HeadlessDialog::Invalidate(int id) { ++State(id).invalidations; }

void HeadlessDialog::SetTitle(const std::string& title) { title_ = title; }

std::string HeadlessDialog::Title() { return title_; }

// There is no window to move, so this only notes that centring was asked for.
void HeadlessDialog::CenterOverOwner() { centred_ = true; }

bool HeadlessDialog::StartTimer(int timer_id, int period_ms) {
  // Like a window timer: starting it again restarts it with the new period.
  const int period = period_ms > 0 ? period_ms : 1;
  // At a clock reading of 1000, a period of 250 is first due at 1250. A period of zero or less
  // counts as 1 ms.
  timers_[timer_id] = Timer{period, NowMs() + period};
  return true;
}

void HeadlessDialog::KillTimer(int timer_id) { timers_.erase(timer_id); }

// Does not interrupt the caller: the procedure runs on after this call, and a later call replaces
// the result.
void HeadlessDialog::End(int result) {
  ended_ = true;
  result_ = result;
}

// --- grids ---

namespace {

// Also rejects the default GridCell of -1, -1, so the same test guards cell access and validates a
// new current cell.
bool InGrid(const HeadlessControl& c, int row, int col) {
  return row >= 0 && row < static_cast<int>(c.cells.size()) && col >= 0 &&
         col < c.columns;
}

}  // namespace

void HeadlessDialog::SetGridRows(int id, int rows) {
  HeadlessControl& c = State(id);
  if (rows < 0) rows = 0;
  // Rows that remain keep their cells, and new ones get an empty text for each column. Every row
  // thus holds c.columns cells, which lets InGrid check a column against that count alone.
  c.cells.resize(rows, std::vector<std::string>(c.columns));
  c.row_names.resize(rows);
  // The current cell and the selected rows must not point past the last row, so those that were
  // cut off are dropped.
  if (c.current.row >= rows) c.current = GridCell();
  std::vector<int> kept;
  for (int row : c.selected_rows)
    if (row < rows) kept.push_back(row);
  c.selected_rows = kept;
}

int HeadlessDialog::GridRows(int id) {
  return static_cast<int>(State(id).cells.size());
}

std::string HeadlessDialog::CellText(int id, int row, int col) {
  const HeadlessControl& c = State(id);
  return InGrid(c, row, col) ? c.cells[row][col] : std::string();
}

void HeadlessDialog::SetCellText(int id, int row, int col,
                                 const std::string& text) {
  HeadlessControl& c = State(id);
  if (InGrid(c, row, col)) c.cells[row][col] = text;
}

void HeadlessDialog::SetRowName(int id, int row, const std::string& name) {
  HeadlessControl& c = State(id);
  if (row >= 0 && row < static_cast<int>(c.row_names.size()))
    c.row_names[row] = name;
}

std::string HeadlessDialog::row_name(int id, int row) const {
  const HeadlessControl* c = FindState(id);
  if (c == nullptr || row < 0 || row >= static_cast<int>(c->row_names.size()))
    return std::string();
  return c->row_names[row];
}

GridCell HeadlessDialog::CurrentCell(int id) { return State(id).current; }

void HeadlessDialog::SetCurrentCell(int id, GridCell cell) {
  HeadlessControl& c = State(id);
  // A cell outside the grid leaves no current cell and no selected row; a valid one reduces the
  // selection to its own row. To select several rows, call SetSelectedRows afterwards, since it
  // leaves the current cell alone.
  c.current = InGrid(c, cell.row, cell.col) ? cell : GridCell();
  c.selected_rows.clear();
  if (c.current.row >= 0) c.selected_rows.push_back(c.current.row);
}

void HeadlessDialog::SetSelectedRows(int id, const std::vector<int>& rows) {
  HeadlessControl& c = State(id);
  std::vector<int> selected;
  for (int row : rows)
    if (row >= 0 && row < static_cast<int>(c.cells.size()))
      selected.push_back(row);
  // Sorting gives the ascending order SelectedRows promises and brings duplicates together, as
  // std::unique needs. In a grid of 6 rows, 4, 1, 4, 9 becomes 1, 4.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  c.selected_rows = selected;
}

void HeadlessDialog::SetColumnHidden(int id, int col, bool hidden) {
  HeadlessControl& c = State(id);
  if (col < 0 || col >= c.columns) return;
  std::vector<int>& cols = c.hidden_columns;
  // One search serves the test, the insertion and the removal. With 1 and 4 hidden, hiding 3 finds
  // the place of 4 and gives 1, 3, 4; hiding 4 again changes nothing. The order must hold, because
  // column_hidden uses a binary search.
  const auto at = std::lower_bound(cols.begin(), cols.end(), col);
  const bool was = at != cols.end() && *at == col;
  if (hidden && !was) cols.insert(at, col);
  if (!hidden && was) cols.erase(at);
}

bool HeadlessDialog::column_hidden(int id, int col) const {
  const HeadlessControl* c = FindState(id);
  return c != nullptr && std::binary_search(c->hidden_columns.begin(),
                                            c->hidden_columns.end(), col);
}

std::vector<int> HeadlessDialog::SelectedRows(int id) {
  return State(id).selected_rows;
}

}  // namespace corvane
