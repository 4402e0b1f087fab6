/*
 * Turns a test's user actions into changes of control state and notifications to the dialog
 * procedure. Each action first passes UserCanAct, directly or through UserTarget, which fails the
 * test when a real user could not do it. State is changed before the procedure is called, so its
 * handler reads the new value. A handler may end the dialog or open another within that call, so
 * code that goes on afterwards has to check again. The clock and the stack of open dialogs belong
 * to ScriptedUi.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/scripted_ui.h"
#include "platform/testing/test_failure.h"

namespace corvane {

namespace {

bool IsList(ControlKind kind) {
  return kind == ControlKind::kListBox || kind == ControlKind::kDropDownList ||
         kind == ControlKind::kComboBox;
}

bool IsPushButton(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kDefaultButton ||
         kind == ControlKind::kOwnerDrawButton;
}

}  // namespace

TestDialog::TestDialog(ScriptedUi& ui, const DialogResource& resource,
                       DialogProc& proc, Window* owner)
    : HeadlessDialog(resource, proc, owner), ui_(ui) {}

// The same clock that Advance compares the timers' due times with.
long long TestDialog::NowMs() const { return ui_.now_ms(); }

void TestDialog::OnMissingControl(int id) const {
  FailScripted("dialog " + Resource().name + " has no control " +
               std::to_string(id));
}

// --- user actions ---

HeadlessControl* TestDialog::UserTarget(int id, const char* action) {
  const std::string where =
      " control " + std::to_string(id) + " of " + Resource().name;
  if (!UserCanAct(action)) return nullptr;
  auto it = controls().find(id);
  if (it == controls().end()) {
    FailScripted(std::string("cannot ") + action + where + ": no such control");
    return nullptr;
  }
  if (!it->second->enabled) {
    FailScripted(std::string("cannot ") + action + where + ": it is disabled");
    return nullptr;
  }
  return it->second.get();
}

bool TestDialog::UserCanAct(const char* action) {
  if (ended()) {
    FailScripted(std::string("cannot ") + action + " in " + Resource().name +
                 ": the dialog has ended");
    return false;
  }
  // Only the innermost modal dialog takes input.
  const std::vector<TestDialog*>& open = ui_.open_dialogs();
  // The main panel is never in this list, so it can act only while the list is empty; any open
  // dialog blocks it.
  if (!open.empty() && open.back() != this) {
    FailScripted(std::string("cannot ") + action + " in " + Resource().name +
                 ": dialog " + open.back()->Resource().name +
                 " is open over it");
    return false;
  }
  return true;
}

void TestDialog::Type(int id, const std::string& text) {
  HeadlessControl* c = UserTarget(id, "type into");
  if (c == nullptr) return;
  if (c->kind != ControlKind::kEdit && c->kind != ControlKind::kComboBox) {
    FailScripted("cannot type into control " + std::to_string(id) + " of " +
                 Resource().name + ": it has no edit field");
    return;
  }
  // A limit of 0 means no limit. With a limit of 4, typing "abcdef" leaves "abcd".
  c->text = c->limit > 0 ? FirstChars(text, c->limit) : text;
  proc().OnCommand(*this, id, Notify::kEditChanged);
}

void TestDialog::Leave(int id) {
  if (UserTarget(id, "leave") == nullptr) return;
  // The focus is cleared only if this control had it, but kKillFocus is sent either way.
  if (focus() == id) set_focus(0);
  proc().OnCommand(*this, id, Notify::kKillFocus);
}

// The control that had the focus before gets no kKillFocus from this; a test that needs it calls
// Leave first.
void TestDialog::Arrive(int id) {
  if (UserTarget(id, "move the focus to") == nullptr) return;
  set_focus(id);
  proc().OnCommand(*this, id, Notify::kSetFocus);
}

// Changes no state: a kEditChanged sent this way finds the old text still in the control.
void TestDialog::SendNotification(int id, Notify code) {
  if (UserTarget(id, "notify") == nullptr) return;
  proc().OnCommand(*this, id, code);
}

void TestDialog::Click(int id) {
  HeadlessControl* c = UserTarget(id, "click");
  if (c == nullptr) return;
  if (c->kind == ControlKind::kCheckBox) {
    c->checked = !c->checked;
  } else if (c->kind == ControlKind::kRadioButton) {
    // One pass both checks the clicked button and unchecks the others of its group; radio buttons
    // of other groups keep their state. Clicking a button that is already checked still notifies.
    for (auto& [other_id, other] : controls())
      if (other->kind == ControlKind::kRadioButton && other->group == c->group)
        other->checked = other_id == id;
  } else if (!IsPushButton(c->kind)) {
    FailScripted("cannot click control " + std::to_string(id) + " of " +
                 Resource().name + ": it is not a button");
    return;
  }
  proc().OnCommand(*this, id, Notify::kClicked);
}

void TestDialog::EditCell(int id, GridCell cell, const std::string& text) {
  HeadlessControl* c = UserTarget(id, "edit a cell of");
  if (c == nullptr) return;
  if (c->kind != ControlKind::kGrid) {
    FailScripted("cannot edit a cell of control " + std::to_string(id) +
                 " of " + Resource().name + ": it is not a grid");
    return;
  }
  // Rows and columns count from 0. All checks come before the first change, so a refused edit
  // leaves the current cell and the texts alone.
  if (cell.row < 0 || cell.row >= static_cast<int>(c->cells.size()) ||
      cell.col < 0 || cell.col >= c->columns) {
    FailScripted("cannot edit cell " + std::to_string(cell.row) + "," +
                 std::to_string(cell.col) + " of control " +
                 std::to_string(id) + " of " + Resource().name +
                 ": it is outside the grid");
    return;
  }
  if (column_hidden(id, cell.col)) {
    FailScripted("cannot edit cell " + std::to_string(cell.row) + "," +
                 std::to_string(cell.col) + " of control " +
                 std::to_string(id) + " of " + Resource().name +
                 ": its column is hidden");
    return;
  }
  // The cell is made current before the notification, which carries only the control's id: the
  // procedure can find the edited cell as the current one.
  SetCurrentCell(id, cell);
  c->cells[cell.row][cell.col] = text;
  proc().OnCommand(*this, id, Notify::kCellChanged);
}

// UserTarget with the further demand that the control is a grid; null means the failure is already
// reported.
HeadlessControl* TestDialog::UserGrid(int id, const char* action) {
  HeadlessControl* c = UserTarget(id, action);
  if (c == nullptr) return nullptr;
  if (c->kind != ControlKind::kGrid) {
    FailScripted(std::string("cannot ") + action + " control " +
                 std::to_string(id) + " of " + Resource().name +
                 ": it is not a grid");
    return nullptr;
  }
  return c;
}

void TestDialog::SelectRows(int id, const std::vector<int>& rows) {
  HeadlessControl* c = UserGrid(id, "select rows of");
  if (c == nullptr) return;
  // Every row is checked before anything is selected, so one bad row leaves the old selection
  // whole.
  for (int row : rows) {
    if (row < 0 || row >= static_cast<int>(c->cells.size())) {
      FailScripted("cannot select row " + std::to_string(row) + " of control " +
                   std::to_string(id) + " of " + Resource().name +
                   ": it is outside the grid");
      return;
    }
  }
  if (rows.empty()) return;
  // With no current column yet, column 0 is used. The first row as given counts, not the lowest:
  // rows {4, 2} with column 1 current make cell 4,1 current.
  const int col = c->current.col >= 0 ? c->current.col : 0;
  SetCurrentCell(id, GridCell{rows.front(), col});
  SetSelectedRows(id, rows);
}

void TestDialog::EditSelectedCells(int id, const std::string& text) {
  HeadlessControl* c = UserGrid(id, "edit the selected cells of");
  if (c == nullptr) return;
  if (c->current.row < 0) {
    FailScripted("cannot edit the selected cells of control " +
                 std::to_string(id) + " of " + Resource().name +
                 ": it has no current cell");
    return;
  }
  // Only the current cell is written here; the cells of the other selected rows still hold their
  // old text when the procedure gets kCellsChanged.
  c->cells[c->current.row][c->current.col] = text;
  proc().OnCommand(*this, id, Notify::kCellsChanged);
}

// The first control in resource order that lists the keys wins, and the text must match exactly:
// "ctrl+d" does not find "Ctrl+D". Click then applies its own checks, so keys of a disabled button
// fail the test.
void TestDialog::PressKeys(const std::string& keys) {
  if (!UserCanAct("press keys in")) return;
  for (const ControlResource& control : Resource().controls) {
    for (const std::string& key : control.keys) {
      if (key != keys) continue;
      Click(control.id);
      return;
    }
  }
  FailScripted("no button of " + Resource().name + " is pressed by " + keys);
}

void TestDialog::Choose(int id, int pos) {
  HeadlessControl* c = UserTarget(id, "choose in");
  if (c == nullptr) return;
  if (!IsList(c->kind)) {
    FailScripted("cannot choose in control " + std::to_string(id) + " of " +
                 Resource().name + ": it is not a list");
    return;
  }
  if (pos < 0 || pos >= static_cast<int>(c->entries.size())) {
    FailScripted("cannot choose entry " + std::to_string(pos) + " of control " +
                 std::to_string(id) + " of " + Resource().name + ": it has " +
                 std::to_string(c->entries.size()) + " entries");
    return;
  }
  // Notifies even when the entry was already selected, unlike the first click in DoubleClick.
  c->selection = pos;
  proc().OnCommand(*this, id, Notify::kSelChange);
}

void TestDialog::DoubleClick(int id, int pos) {
  HeadlessControl* c = UserTarget(id, "double-click");
  if (c == nullptr) return;
  if (c->kind != ControlKind::kListBox) {
    FailScripted("cannot double-click control " + std::to_string(id) + " of " +
                 Resource().name + ": it is not a list box");
    return;
  }
  if (pos < 0 || pos >= static_cast<int>(c->entries.size())) {
    FailScripted("cannot double-click line " + std::to_string(pos) +
                 " of control " + std::to_string(id) + " of " +
                 Resource().name + ": it has " +
                 std::to_string(c->entries.size()) + " lines");
    return;
  }
  if (c->selection != pos) {
    c->selection = pos;
    proc().OnCommand(*this, id, Notify::kSelChange);
    // The procedure may have ended the dialog on kSelChange; an ended dialog gets no second
    // notification.
    if (ended()) return;
  }
  proc().OnCommand(*this, id, Notify::kDoubleClicked);
}

void TestDialog::PressEnter() {
  if (!UserCanAct("press Enter")) return;
  // Stays in force when the resource has no default button; otherwise the first one found replaces
  // it.
  int command = kIdOk;
  for (const ControlResource& control : Resource().controls)
    if (control.kind == ControlKind::kDefaultButton) {
      command = control.id;
      break;
    }
  const HeadlessControl* target = Find(command);
  // Enter on a disabled button is something a user can do, so it is ignored rather than failed,
  // unlike Click. A command without a control is still sent.
  if (target != nullptr && !target->enabled) return;
  proc().OnCommand(*this, command, Notify::kClicked);
}

// No control is looked up, so the command arrives even if the dialog has no Cancel button or it is
// disabled.
void TestDialog::PressEscape() {
  if (!UserCanAct("press Escape")) return;
  proc().OnCommand(*this, kIdCancel, Notify::kClicked);
}

// Does not end the dialog itself; that is left to the procedure's OnClose.
void TestDialog::PressClose() {
  if (!UserCanAct("close")) return;
  proc().OnClose(*this);
}

}  // namespace corvane
