// Message boxes and the system beep.
#pragma once

#include <string>

#include "platform/message_box.h"

class QWidget;

namespace corvane {

// Shows a box over `owner` (null: a window of its own) and returns the
// button chosen. A box closed without a choice answers OK for OK alone, No
// for Yes/No, and Cancel otherwise.
Answer ShowMessageBox(QWidget* owner, const std::string& text,
                      const std::string& caption, Icon icon, Buttons buttons);

}  // namespace corvane
