// What one input to a clone transfer (bytes, a line error, a hang-up, a
// tick) came to, as the receiver and the sender answer it.
#pragma once

#include <string>

namespace corvane {

struct LinkStep {
  enum class Kind {
    kNone,      // nothing to show
    kProgress,  // more of the image went through: the count moved
    kAskRetry,  // the transfer stopped: ask `message` with Retry/Cancel
    kDone,      // the whole image and its checksum went through
    kFailed,    // the transfer cannot go on: `message` says why
  };
  Kind kind = Kind::kNone;
  std::string message;

  static LinkStep None() { return LinkStep{}; }
  static LinkStep Progress() { return LinkStep{Kind::kProgress, {}}; }
  static LinkStep Done() { return LinkStep{Kind::kDone, {}}; }
  static LinkStep AskRetry(std::string why) {
    return LinkStep{Kind::kAskRetry, std::move(why)};
  }
  static LinkStep Failed(std::string why) {
    return LinkStep{Kind::kFailed, std::move(why)};
  }
};

}  // namespace corvane
