// The exit statuses of corvane-cli, which scripts rely on.
#pragma once

#include "platform/outcome.h"

namespace corvane {

inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;        // the command line is wrong
inline constexpr int kExitFileProblem = 2;  // a file cannot be read or written
inline constexpr int kExitPortProblem = 3;  // the port cannot be used
// The radio did not answer, or the transfer failed (time-out, checksum).
inline constexpr int kExitTransferFailed = 4;
// diff and verify: the two images (documents) differ.
inline constexpr int kExitDifferent = 5;
inline constexpr int kExitInterrupted = 130;  // Ctrl-C (SIGINT)
inline constexpr int kExitTerminated = 143;   // SIGTERM

// The exit status of an operation that ended with `outcome`. A cancel that
// no signal caused is the tool giving up on a radio that did not start.
inline int ExitStatusFor(const Outcome& outcome) {
  switch (outcome.failure) {
    case FailureKind::kNone:
      return kExitDone;
    case FailureKind::kFile:
    case FailureKind::kNoTemplate:
      return kExitFileProblem;
    case FailureKind::kPort:
      return kExitPortProblem;
    case FailureKind::kCancelled:
    case FailureKind::kTransfer:
    case FailureKind::kOutOfMemory:
      return kExitTransferFailed;
  }
  return kExitTransferFailed;
}

}  // namespace corvane
