// The menu bar of the main window, built from its menu resource. Every
// command item is a QAction that carries its command number.
#pragma once

#include <QString>
#include <functional>
#include <map>

#include "platform/dialog_resource.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace corvane {

using CommandHandler = std::function<void(int command)>;

struct BuiltMenu {
  std::map<int, QAction*> actions;  // by command number
  std::map<int, QMenu*> menus;      // the menu each command's item is in
};

// Adds the menus of `resource` to `bar`; choosing an item calls
// `on_command` with its number.
BuiltMenu BuildMenuBar(QMenuBar* bar, const MenuResource& resource,
                       const CommandHandler& on_command);

// A command item for `command` with `text` ("E&xit").
QAction* NewCommandAction(const QString& text, int command, QObject* parent,
                          const CommandHandler& on_command);

// The command number an action carries; 0 for none.
int CommandOf(const QAction* action);

}  // namespace corvane
