// DlgCopyMany, the range dialog of "Copy..." in the memory channel list:
// the first and last channel, "Skip unused channels" and "Cut".
#pragma once

#include "platform/dialog.h"

namespace corvane {

inline constexpr int kEditCopyStart = 101;
inline constexpr int kEditCopyEnd = 102;
inline constexpr int kCheckSkipUnused = 103;
inline constexpr int kCheckCut = 104;

const DialogResource& DlgCopyMany();

// What "Copy..." asks for; channel numbers as typed, not range-checked.
struct CopyRequest {
  int start = 0;
  int end = 0;
  bool skip_free = true;
  bool cut = false;
};

// Runs DlgCopyMany over `owner`, opening on `request`'s start channel: 0
// when OK filled `request`, -1 otherwise.
int AskCopyRange(Window* owner, CopyRequest& request);

}  // namespace corvane
