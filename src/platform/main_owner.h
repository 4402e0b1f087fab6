// The window that owns the program's top-level dialogs and messages.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace corvane {

// The main window once it exists; null before (and in tests without one).
Window* MainOwner();
void SetMainOwner(Window* window);

// Says on the main window's status line what a command has just done
// ("Merged 7 channels into the Left Side from channel 2"); a screen reader
// hears it. Nothing without a main window.
void ShowStatus(const std::string& text);

}  // namespace corvane
