// Message boxes: owner, text, caption, icon and buttons in; the answer out.
#pragma once

#include <string>

namespace corvane {

// Anything that can own a message box or a dialog: the main window, a dialog.
class Window {
 public:
  virtual ~Window() = default;
};

enum class Icon { kNone, kError, kQuestion, kInformation, kWarning };
enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel, kRetryCancel };
enum class Answer { kOk, kCancel, kYes, kNo, kRetry };

// Caption the platform uses for error boxes that name none of their own.
inline constexpr const char* kDefaultErrorCaption = "Error";
// Product name: caption of document, file and editor messages.
inline constexpr const char* kProductName = "Corvane";

}  // namespace corvane
