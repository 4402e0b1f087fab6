// The window that owns the program's top-level dialogs and messages.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace corvane {

class MainWindow;

// The main window once it exists; null before (and in tests without one).
Window* MainOwner();
// The owner as the main window with its menu, caption and status line;
// null when the owner is no main window.
MainWindow* TheMainWindow();
// An owner that is no main window (a test's window), or none.
void SetMainOwner(Window* window);
void SetMainWindow(MainWindow* window);

// Says on the main window's status line what a command has just done
// ("Merged 7 channels into the Left Side from channel 2"); a screen reader
// hears it. Nothing without a main window.
void ShowStatus(const std::string& text);

}  // namespace corvane
