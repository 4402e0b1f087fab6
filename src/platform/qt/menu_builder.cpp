#include "platform/qt/menu_builder.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// The keys of an item act while the main window is the active window, so
// not while a modal dialog is open over it.
void SetShortcuts(QAction* action, const std::vector<std::string>& keys) {
  QList<QKeySequence> sequences;
  for (const std::string& key : keys)
    sequences.append(QKeySequence(ToQString(key), QKeySequence::PortableText));
  action->setShortcuts(sequences);
  action->setShortcutContext(Qt::WindowShortcut);
}

void AddItems(QMenu* menu, const std::vector<MenuItemResource>& items,
              const CommandHandler& on_command, BuiltMenu& built) {
  for (const MenuItemResource& item : items) {
    if (!item.items.empty()) {
      QMenu* submenu = menu->addMenu(Translated(item.text));
      AddItems(submenu, item.items, on_command, built);
    } else if (item.text.empty()) {
      menu->addSeparator();
    } else {
      QAction* action = NewCommandAction(Translated(item.text), item.command,
                                         menu, on_command);
      menu->addAction(action);
      if (built.actions.count(item.command) == 0) {
        built.actions[item.command] = action;
        built.menus[item.command] = menu;
      }
    }
  }
}

}  // namespace

QAction* NewCommandAction(const QString& text, int command, QObject* parent,
                          const CommandHandler& on_command) {
  auto* action = new QAction(text, parent);
  action->setData(command);
  // Mnemonics are in the text; the few items with keys of their own get
  // them from their resource.
  action->setMenuRole(QAction::NoRole);
  QObject::connect(action, &QAction::triggered, action,
                   [on_command, command] { on_command(command); });
  return action;
}

int CommandOf(const QAction* action) {
  return action != nullptr ? action->data().toInt() : 0;
}

BuiltMenu BuildMenuBar(QMenuBar* bar, const MenuResource& resource,
                       const CommandHandler& on_command) {
  BuiltMenu built;
  for (const MenuItemResource& top : resource.menus) {
    if (top.items.empty() && top.command != 0) {
      // A command right on the bar.
      QAction* action =
          NewCommandAction(Translated(top.text), top.command, bar, on_command);
      bar->addAction(action);
      built.actions.emplace(top.command, action);
      continue;
    }
    QMenu* menu = bar->addMenu(Translated(top.text));
    AddItems(menu, top.items, on_command, built);
  }
  for (const MenuShortcut& shortcut : resource.shortcuts) {
    auto it = built.actions.find(shortcut.command);
    if (it != built.actions.end()) SetShortcuts(it->second, shortcut.keys);
  }
  return built;
}

}  // namespace corvane
