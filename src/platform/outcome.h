// Failures as values. An operation that can fail answers with an Outcome:
// the kind of failure, for the code that decides what follows (whether a
// command goes on, the terminal tool's exit status), and the message that
// tells the operator, for the front end that shows it (a message box in the
// window, a line on stderr in the terminal). Nothing decides anything from
// the words of a message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"

namespace corvane {

enum class FailureKind {
  kNone,         // it worked
  kCancelled,    // the operator stopped it; nothing to tell
  kFile,         // a file cannot be read, is no usable radio file, or cannot
                 // be written
  kNoTemplate,   // a send with the template on and no template file set
  kPort,         // the port cannot be opened or armed, or failed under a
                 // transfer (unplugged, unreadable, refused a write)
  kTransfer,     // the radio did not answer, or the transfer failed
                 // (time-out, checksum, bad data)
  kOutOfMemory,  // no memory for what the operation needed
};

// What the operator is told: the fixed text first, then each reason on a
// line of its own below it (what this system found: the device, the file,
// the system's own explanation, how much arrived, where to look next).
struct OperatorMessage {
  std::string text;
  std::vector<std::string> reasons;
  Caption caption;
  Icon icon = Icon::kError;

  bool empty() const { return text.empty(); }
  // The text of the message box: the text, then the reasons, one a line.
  std::string BoxText() const;
};

struct Outcome {
  FailureKind failure = FailureKind::kNone;
  OperatorMessage message;  // empty when there is nothing to tell
  // The operator has been told already, by the dialog the operation ran
  // (a question with Retry and Cancel, a message owned by that dialog).
  bool shown = false;

  bool ok() const { return failure == FailureKind::kNone; }
  explicit operator bool() const { return ok(); }

  static Outcome Ok() { return Outcome{}; }
  static Outcome Cancelled() { return Outcome{FailureKind::kCancelled, {}}; }
  static Outcome Failed(FailureKind failure, OperatorMessage message) {
    return Outcome{failure, std::move(message)};
  }
  // Adds a reason line below those the message has.
  Outcome& Because(std::string reason) {
    if (!reason.empty()) message.reasons.push_back(std::move(reason));
    return *this;
  }
};

// Shows the message of `outcome` in a box with an OK button owned by
// `owner`, unless it worked, has nothing to tell or was shown already;
// afterwards the outcome counts as shown. Returns it.
Outcome Show(Window* owner, Outcome outcome);

}  // namespace corvane
