/*
 * Plays the user's part on a main window in tests: choosing a menu command, handing over a file or
 * closing the window reaches the MainWindowProc only after checks that a real user could do it. A
 * refused action records a test failure and returns without calling the procedure. Menu edits and
 * queries work on the item tree in menu_, while enabled_ holds the enabled states apart from it,
 * by command number.
 */
#include <string>
#include <vector>

#include "platform/testing/scripted_ui.h"
#include "platform/testing/test_failure.h"

namespace corvane {

namespace {

// 0 matches nothing at any depth. A heading with a submenu counts too when it carries the number,
// whereas FindItem takes only items without a submenu.
bool Contains(const std::vector<MenuItemResource>& items, int command) {
  for (const MenuItemResource& item : items)
    if ((command != 0 && item.command == command) ||
        Contains(item.items, command))
      return true;
  return false;
}

// Inserts `inserted` before the item of `before`; false when there is none.
bool InsertBefore(std::vector<MenuItemResource>& items, int before,
                  const MenuItemResource& inserted) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->items.empty() && it->command == before) {
      // The insertion invalidates `it`, so the search has to end here.
      items.insert(it, inserted);
      return true;
    }
    if (InsertBefore(it->items, before, inserted)) return true;
  }
  return false;
}

// The command item of `command` in `items` or their submenus, or null;
// `Items` is the menu list, const or not.
template <typename Items>
auto FindItem(Items& items, int command) -> decltype(&items.front()) {
  // Goes depth first in menu order, so of two items with the same number the earlier one is found.
  for (auto& item : items) {
    if (item.items.empty() && command != 0 && item.command == command)
      return &item;
    if (auto* found = FindItem(item.items, command)) return found;
  }
  return nullptr;
}

void Flatten(const std::vector<MenuItemResource>& items,
             const std::string& prefix, std::vector<std::string>& out) {
  // An item "Open" under "File" comes out as "File/Open"; a heading with items gets no entry of
  // its own.
  for (const MenuItemResource& item : items) {
    if (item.items.empty())
      out.push_back(prefix + item.text);  // a separator gives "Menu/"
    else
      Flatten(item.items, prefix + item.text + "/", out);
  }
}

}  // namespace

TestMainWindow::TestMainWindow(ScriptedUi& ui, const MenuResource& menu,
                               const DialogResource& panel,
                               DialogProc& panel_proc, MainWindowProc& proc)
    : ui_(ui),
      menu_(menu),
      panel_(std::make_unique<TestDialog>(ui, panel, panel_proc, this)),
      proc_(proc) {}

// The failure recorded here does not stop the test, so a caller must itself return on false.
bool TestMainWindow::UserCanAct(const std::string& action) {
  if (destroyed_) {
    FailScripted("cannot " + action + ": the main window is destroyed");
    return false;
  }
  if (!ui_.open_dialogs().empty()) {
    FailScripted("cannot " + action + ": dialog " +
                 ui_.open_dialogs().back()->Resource().name +
                 " is open over the main window");
    return false;
  }
  return true;
}

void TestMainWindow::Command(int command) {
  if (!UserCanAct("choose menu command " + std::to_string(command))) return;
  if (command == 0 || !Contains(menu_.menus, command)) {
    FailScripted("the menu has no command " + std::to_string(command));
    return;
  }
  // Comes after the menu check because IsMenuItemEnabled also gives false for an absent command,
  // which would then be reported as disabled.
  if (!IsMenuItemEnabled(command)) {
    FailScripted("cannot choose menu command " + std::to_string(command) +
                 ": it is disabled");
    return;
  }
  proc_.OnCommand(command);
}

void TestMainWindow::HandOverFile(const std::string& path) {
  if (!UserCanAct("hand over file " + path)) return;
  proc_.OnOpenFileRequest(path);
}

void TestMainWindow::Close() {
  if (!UserCanAct("close the main window")) return;
  proc_.OnCloseRequest();
}

std::vector<std::string> TestMainWindow::MenuTexts() const {
  std::vector<std::string> texts;
  Flatten(menu_.menus, "", texts);
  return texts;
}

void TestMainWindow::InsertMenuItem(int before_command, const std::string& text,
                                    int command) {
  MenuItemResource item;
  item.text = text;
  item.command = command;
  if (!InsertBefore(menu_.menus, before_command, item))
    FailScripted("cannot insert \"" + text + "\": the menu has no command " +
                 std::to_string(before_command));
}

// Keeps the state even for a number the menu lacks; it counts once an item with that number is
// inserted.
void TestMainWindow::EnableMenuItem(int command, bool enabled) {
  enabled_[command] = enabled;
}

void TestMainWindow::SetMenuItemText(int command, const std::string& text) {
  // An unknown number changes nothing and records no failure, unlike in InsertMenuItem.
  if (MenuItemResource* item = FindItem(menu_.menus, command))
    item->text = text;
}

std::string TestMainWindow::MenuItemText(int command) const {
  const MenuItemResource* item = FindItem(menu_.menus, command);
  return item != nullptr ? item->text : std::string();
}

bool TestMainWindow::IsMenuItemEnabled(int command) {
  if (command == 0 || !Contains(menu_.menus, command)) return false;
  auto it = enabled_.find(command);
  // A command without an entry in enabled_ counts as enabled.
  return it == enabled_.end() || it->second;
}

}  // namespace corvane
