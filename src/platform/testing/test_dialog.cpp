#include <string>
#include <utility>
#include <vector>

#include "platform/testing/scripted_ui.h"
#include "platform/testing/test_failure.h"

namespace corvane {

struct TestDialog::ControlState {
  ControlKind kind = ControlKind::kStatic;
  int group = 0;
  std::string text;
  bool checked = false;
  std::vector<std::string> entries;
  std::vector<std::string> entry_names;  // beside entries, empty: none
  int selection = -1;
  int top_index = 0;
  bool enabled = true;
  int limit = 0;  // 0: no limit
  std::vector<int> tab_stops;
  bool redraw = true;
  int invalidations = 0;
};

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
    : ui_(ui),
      resource_(resource),
      proc_(proc),
      owner_(owner),
      title_(resource.caption) {
  for (const ControlResource& control : resource.controls) {
    auto state = std::make_unique<ControlState>();
    state->kind = control.kind;
    state->group = control.group;
    state->text = control.caption;
    if (IsList(control.kind)) {
      state->entries = control.entries;
      state->entry_names.resize(control.entries.size());
    }
    state->enabled = !control.disabled;
    state->limit = control.limit;
    controls_.emplace(control.id, std::move(state));
  }
}

TestDialog::~TestDialog() = default;

TestDialog::ControlState& TestDialog::State(int id) {
  auto it = controls_.find(id);
  if (it != controls_.end()) return *it->second;
  FailScripted("dialog " + resource_.name + " has no control " +
               std::to_string(id));
  // A throw-away control, so that the caller goes on harmlessly.
  static ControlState scratch;
  scratch = ControlState();
  return scratch;
}

const TestDialog::ControlState* TestDialog::FindState(int id) const {
  auto it = controls_.find(id);
  if (it != controls_.end()) return it->second.get();
  FailScripted("dialog " + resource_.name + " has no control " +
               std::to_string(id));
  return nullptr;
}

// --- user actions ---

TestDialog::ControlState* TestDialog::UserTarget(int id, const char* action) {
  const std::string where =
      " control " + std::to_string(id) + " of " + resource_.name;
  if (!UserCanAct(action)) return nullptr;
  auto it = controls_.find(id);
  if (it == controls_.end()) {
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
  if (ended_) {
    FailScripted(std::string("cannot ") + action + " in " + resource_.name +
                 ": the dialog has ended");
    return false;
  }
  // Only the innermost modal dialog takes input.
  const std::vector<TestDialog*>& open = ui_.open_dialogs();
  if (!open.empty() && open.back() != this) {
    FailScripted(std::string("cannot ") + action + " in " + resource_.name +
                 ": dialog " + open.back()->resource_.name +
                 " is open over it");
    return false;
  }
  return true;
}

void TestDialog::Type(int id, const std::string& text) {
  ControlState* c = UserTarget(id, "type into");
  if (c == nullptr) return;
  if (c->kind != ControlKind::kEdit && c->kind != ControlKind::kComboBox) {
    FailScripted("cannot type into control " + std::to_string(id) + " of " +
                 resource_.name + ": it has no edit field");
    return;
  }
  c->text = c->limit > 0 ? FirstChars(text, c->limit) : text;
  proc_.OnCommand(*this, id, Notify::kEditChanged);
}

void TestDialog::Leave(int id) {
  if (UserTarget(id, "leave") == nullptr) return;
  if (focus_ == id) focus_ = 0;
  proc_.OnCommand(*this, id, Notify::kKillFocus);
}

void TestDialog::Arrive(int id) {
  if (UserTarget(id, "move the focus to") == nullptr) return;
  focus_ = id;
  proc_.OnCommand(*this, id, Notify::kSetFocus);
}

void TestDialog::SendNotification(int id, Notify code) {
  if (UserTarget(id, "notify") == nullptr) return;
  proc_.OnCommand(*this, id, code);
}

void TestDialog::Click(int id) {
  ControlState* c = UserTarget(id, "click");
  if (c == nullptr) return;
  if (c->kind == ControlKind::kCheckBox) {
    c->checked = !c->checked;
  } else if (c->kind == ControlKind::kRadioButton) {
    for (auto& [other_id, other] : controls_)
      if (other->kind == ControlKind::kRadioButton && other->group == c->group)
        other->checked = other_id == id;
  } else if (!IsPushButton(c->kind)) {
    FailScripted("cannot click control " + std::to_string(id) + " of " +
                 resource_.name + ": it is not a button");
    return;
  }
  proc_.OnCommand(*this, id, Notify::kClicked);
}

void TestDialog::Choose(int id, int pos) {
  ControlState* c = UserTarget(id, "choose in");
  if (c == nullptr) return;
  if (!IsList(c->kind)) {
    FailScripted("cannot choose in control " + std::to_string(id) + " of " +
                 resource_.name + ": it is not a list");
    return;
  }
  if (pos < 0 || pos >= static_cast<int>(c->entries.size())) {
    FailScripted("cannot choose entry " + std::to_string(pos) + " of control " +
                 std::to_string(id) + " of " + resource_.name + ": it has " +
                 std::to_string(c->entries.size()) + " entries");
    return;
  }
  c->selection = pos;
  proc_.OnCommand(*this, id, Notify::kSelChange);
}

void TestDialog::DoubleClick(int id, int pos) {
  ControlState* c = UserTarget(id, "double-click");
  if (c == nullptr) return;
  if (c->kind != ControlKind::kListBox) {
    FailScripted("cannot double-click control " + std::to_string(id) + " of " +
                 resource_.name + ": it is not a list box");
    return;
  }
  if (pos < 0 || pos >= static_cast<int>(c->entries.size())) {
    FailScripted("cannot double-click line " + std::to_string(pos) +
                 " of control " + std::to_string(id) + " of " + resource_.name +
                 ": it has " + std::to_string(c->entries.size()) + " lines");
    return;
  }
  if (c->selection != pos) {
    c->selection = pos;
    proc_.OnCommand(*this, id, Notify::kSelChange);
    if (ended_) return;
  }
  proc_.OnCommand(*this, id, Notify::kDoubleClicked);
}

void TestDialog::PressEnter() {
  if (!UserCanAct("press Enter")) return;
  int command = kIdOk;
  for (const ControlResource& control : resource_.controls)
    if (control.kind == ControlKind::kDefaultButton) {
      command = control.id;
      break;
    }
  auto it = controls_.find(command);
  if (it != controls_.end() && !it->second->enabled) return;
  proc_.OnCommand(*this, command, Notify::kClicked);
}

void TestDialog::PressEscape() {
  if (!UserCanAct("press Escape")) return;
  proc_.OnCommand(*this, kIdCancel, Notify::kClicked);
}

void TestDialog::PressClose() {
  if (!UserCanAct("close")) return;
  proc_.OnClose(*this);
}

// --- state seen by tests ---

bool TestDialog::redraw_on(int id) const {
  const ControlState* c = FindState(id);
  return c != nullptr && c->redraw;
}

std::vector<int> TestDialog::tab_stops(int id) const {
  const ControlState* c = FindState(id);
  return c != nullptr ? c->tab_stops : std::vector<int>();
}

int TestDialog::limit(int id) const {
  const ControlState* c = FindState(id);
  return c != nullptr ? c->limit : 0;
}

int TestDialog::invalidations(int id) const {
  const ControlState* c = FindState(id);
  return c != nullptr ? c->invalidations : 0;
}

bool TestDialog::timer_running(int timer_id) const {
  return timers_.count(timer_id) != 0;
}

// --- DialogContext ---

std::string TestDialog::ItemText(int id, int max_chars) {
  const ControlState& c = State(id);
  // A drop-down list without edit field shows its selected entry.
  if (c.kind == ControlKind::kDropDownList) {
    if (c.selection < 0 || c.selection >= static_cast<int>(c.entries.size()))
      return std::string();
    return FirstChars(c.entries[c.selection], max_chars);
  }
  return FirstChars(c.text, max_chars);
}

void TestDialog::SetItemText(int id, const std::string& text) {
  // Like the window system, a program may set more text than the user may
  // type: the limit only applies to typing.
  State(id).text = text;
}

void TestDialog::LimitText(int id, int max_chars) {
  State(id).limit = max_chars > 0 ? max_chars : 0;
}

bool TestDialog::IsChecked(int id) { return State(id).checked; }

void TestDialog::SetChecked(int id, bool checked) {
  ControlState& c = State(id);
  // Only check boxes and radio buttons have a check mark, as on screen.
  if (c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadioButton)
    c.checked = checked;
}

void TestDialog::ResetList(int id) {
  ControlState& c = State(id);
  c.entries.clear();
  c.entry_names.clear();
  c.selection = -1;
  c.top_index = 0;
  if (c.kind == ControlKind::kComboBox) c.text.clear();
}

int TestDialog::AddEntry(int id, const std::string& text) {
  ControlState& c = State(id);
  c.entries.push_back(text);
  c.entry_names.emplace_back();
  return static_cast<int>(c.entries.size()) - 1;
}

void TestDialog::InsertEntry(int id, int pos, const std::string& text) {
  ControlState& c = State(id);
  const int count = static_cast<int>(c.entries.size());
  if (pos < 0 || pos > count) pos = count;  // -1 appends, as in a real list
  c.entries.insert(c.entries.begin() + pos, text);
  c.entry_names.insert(c.entry_names.begin() + pos, std::string());
  if (c.selection >= pos) ++c.selection;
}

void TestDialog::RemoveEntry(int id, int pos) {
  ControlState& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entries.size())) return;
  c.entries.erase(c.entries.begin() + pos);
  c.entry_names.erase(c.entry_names.begin() + pos);
  if (c.selection == pos)
    c.selection = -1;
  else if (c.selection > pos)
    --c.selection;
  const int count = static_cast<int>(c.entries.size());
  if (c.top_index >= count) c.top_index = count > 0 ? count - 1 : 0;
}

void TestDialog::SetEntryName(int id, int pos, const std::string& name) {
  ControlState& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entry_names.size())) return;
  c.entry_names[pos] = name;
}

std::string TestDialog::entry_name(int id, int pos) const {
  const ControlState* c = FindState(id);
  if (c == nullptr || pos < 0 || pos >= static_cast<int>(c->entry_names.size()))
    return std::string();
  return c->entry_names[pos];
}

int TestDialog::EntryCount(int id) {
  return static_cast<int>(State(id).entries.size());
}

std::string TestDialog::EntryText(int id, int pos) {
  const ControlState& c = State(id);
  if (pos < 0 || pos >= static_cast<int>(c.entries.size()))
    return std::string();
  return c.entries[pos];
}

int TestDialog::Selection(int id) { return State(id).selection; }

void TestDialog::Select(int id, int pos) {
  ControlState& c = State(id);
  const bool valid = pos >= 0 && pos < static_cast<int>(c.entries.size());
  c.selection = valid ? pos : -1;
  // Selecting by program shows the entry in a combo box's edit field.
  if (c.kind == ControlKind::kComboBox)
    c.text = valid ? c.entries[pos] : std::string();
}

int TestDialog::TopIndex(int id) { return State(id).top_index; }

void TestDialog::SetTopIndex(int id, int pos) {
  ControlState& c = State(id);
  if (pos >= 0 && pos < static_cast<int>(c.entries.size())) c.top_index = pos;
}

void TestDialog::SetTabStops(int id, const std::vector<int>& stops) {
  State(id).tab_stops = stops;
}

void TestDialog::SetRedraw(int id, bool on) { State(id).redraw = on; }

void TestDialog::Enable(int id, bool on) { State(id).enabled = on; }

bool TestDialog::IsEnabled(int id) { return State(id).enabled; }

void TestDialog::Focus(int id) {
  State(id);  // checks that the control exists
  focus_ = id;
}

void TestDialog::Invalidate(int id) { ++State(id).invalidations; }

void TestDialog::SetTitle(const std::string& title) { title_ = title; }

std::string TestDialog::Title() { return title_; }

void TestDialog::CenterOverOwner() { centred_ = true; }

bool TestDialog::StartTimer(int timer_id, int period_ms) {
  // Like a window timer: starting it again restarts it with the new period.
  const int period = period_ms > 0 ? period_ms : 1;
  timers_[timer_id] = Timer{period, ui_.now_ms() + period};
  return true;
}

void TestDialog::KillTimer(int timer_id) { timers_.erase(timer_id); }

void TestDialog::End(int result) {
  ended_ = true;
  result_ = result;
}

}  // namespace corvane
