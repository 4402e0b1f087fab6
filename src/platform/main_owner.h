// The window that owns the program's top-level dialogs and messages.
#pragma once

#include <cstddef>
#include <string>

#include "platform/message_box.h"

namespace corvane {

class MainWindow;

// The main window once it exists; null before (and in tests without one).
Window* MainOwner();
// The owner as the main window with its menu, caption and status line;
// null when the owner is no main window.
MainWindow* TheMainWindow();
// The main window, which is then the owner too.
void SetMainOwner(MainWindow* window);
// An owner that is no main window (a test's window).
void SetMainOwner(Window* window);
// No owner.
void SetMainOwner(std::nullptr_t);

// Says on the main window's status line what a command has just done
// ("Merged 7 channels into the Left Side from channel 2"); a screen reader
// hears it. Nothing without a main window.
void ShowStatus(const std::string& text);

}  // namespace corvane
