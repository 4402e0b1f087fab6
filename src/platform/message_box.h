// Message boxes: owner, text, caption, icon and buttons in; the answer out.
#pragma once

#include <string>
#include <utility>

#include "platform/translation.h"

namespace corvane {

// Anything that can own a message box or a dialog: the main window, a dialog.
class Window {
 public:
  virtual ~Window() = default;
};

enum class Icon { kNone, kError, kQuestion, kInformation, kWarning };
enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel, kRetryCancel };
enum class Answer { kOk, kCancel, kYes, kNo, kRetry };

// The product's name, as the window's title shows it.
inline constexpr const char* kProductTitle = "Corvane";
// What error boxes that name no caption of their own say in their title.
inline constexpr const char* kGenericErrorTitle = TrLater("Error");

// The caption of a message box, and whether it tells something of its own.
// The product's name and the generic "Error" only say where a message comes
// from: the window puts them in the title bar, the terminal leaves them off
// its line. Any other caption ("Communications Error") says what the
// message is about, and the terminal prints it in front of the text.
class Caption {
 public:
  Caption() = default;  // no caption
  // A caption of the message's own, written as its text wherever a caption
  // is asked for; an empty text is none.
  Caption(std::string text) : text_(std::move(text)), own_(!text_.empty()) {}
  Caption(const char* text) : Caption(std::string(text)) {}

  // The product's name, for messages of this program that need no caption.
  static Caption Product() { return Caption(kProductTitle, false); }
  // "Error", for errors that name no caption of their own.
  static Caption GenericError() { return Caption(kGenericErrorTitle, false); }

  const std::string& text() const { return text_; }
  // Whether the caption says more than where the message comes from.
  bool own() const { return own_; }

 private:
  Caption(std::string text, bool own) : text_(std::move(text)), own_(own) {}

  std::string text_;
  bool own_ = false;
};

// The caption of document, file and editor messages.
inline const Caption kProductName = Caption::Product();
// The caption of errors that name none of their own.
inline const Caption kDefaultErrorCaption = Caption::GenericError();

}  // namespace corvane
