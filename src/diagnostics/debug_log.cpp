/*
 * Formats debug lines and appends them to one log window that the session holds and that is
 * created on demand. Redraw is off during each append; inside a batch it stays off after the first
 * line until the outermost batch ends.
 */
#include "diagnostics/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "platform/log_window.h"
#include "session/session.h"

namespace corvane {
namespace {

constexpr const char* kDebugLogTitle = "Debug";

DebugLogState& Log() { return TheSession().debug_log; }
std::unique_ptr<LogWindow>& TheDebugLog() { return Log().window; }

}  // namespace

void DebugPrint(const char* format, ...) {
  std::unique_ptr<LogWindow>& log = TheDebugLog();
  if (log == nullptr || !log->IsOpen()) {
    log.reset();
    log = TheLogWindows().CreateLogWindow(kDebugLogTitle);
    Log().batch_holds_redraw =
        false;  // a new window redraws until told otherwise
    if (log == nullptr) return;
  }
  char line[kDebugLineMaxChars + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);

  if (!Log().batch_holds_redraw) log->SetRedraw(false);
  while (log->LineCount() >= kDebugLogMaxLines) log->RemoveFirstLine();
  log->AppendLine(line);
  if (Log().batch_depth > 0)
    Log().batch_holds_redraw = true;
  else
    log->SetRedraw(true);
}

void DebugLogClose() {
  TheDebugLog().reset();
  Log().batch_holds_redraw = false;
}

DebugLogBatch::DebugLogBatch() { ++Log().batch_depth; }

DebugLogBatch::~DebugLogBatch() {
  // Only the end of the outermost batch goes on, and only if a line was held: with two nested
  // batches the inner one brings the depth to 1 and returns.
  if (--Log().batch_depth > 0 || !Log().batch_holds_redraw) return;
  Log().batch_holds_redraw = false;
  std::unique_ptr<LogWindow>& log = TheDebugLog();
  if (log != nullptr && log->IsOpen()) log->SetRedraw(true);
}

}  // namespace corvane
