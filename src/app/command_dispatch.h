// The menu commands of the main window and where each one goes.
#pragma once

#include "app/menu_commands.h"
#include "platform/ui.h"

namespace corvane {

// Runs a menu command. A command whose feature the program does not have
// yet does nothing (its menu item is disabled).
void DispatchCommand(int command);
bool IsCommandAvailable(int command);
// Disables the menu items of every command that is not available.
void DisableUnavailableCommands(MainWindow& window);

// The main window's close request (E&xit and the close box): asks to save
// changes, then ends the run.
void RequestClose();

}  // namespace corvane
