// The window that owns the program's top-level dialogs and messages.
#pragma once

#include "platform/message_box.h"

namespace corvane {

// The main window once it exists; null before (and in tests without one).
Window* MainOwner();
void SetMainOwner(Window* window);

}  // namespace corvane
