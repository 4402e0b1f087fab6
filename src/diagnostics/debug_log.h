// DebugLog: the "Debug" window of the debug commands, a list of at most 260
// lines, created by the first line written to it and again after the
// operator has closed it.
#pragma once

namespace corvane {

inline constexpr int kDebugLogMaxLines = 260;
inline constexpr int kDebugLineMaxChars = 255;

// Formats one line (at most 255 characters) and appends it to the log,
// making it the current line; the oldest lines go first past 260. The line
// is dropped when no window can be created.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Destroys the log window if it exists.
void DebugLogClose();

// While one lives, the lines written reach the window in one step when it
// ends: a listing is one change to the screen and to a screen reader.
class DebugLogBatch {
 public:
  DebugLogBatch();
  ~DebugLogBatch();
  DebugLogBatch(const DebugLogBatch&) = delete;
  DebugLogBatch& operator=(const DebugLogBatch&) = delete;
};

}  // namespace corvane
