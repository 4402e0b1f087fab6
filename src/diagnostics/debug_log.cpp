#include "diagnostics/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "platform/log_window.h"
#include "session/session.h"

namespace corvane {
namespace {

constexpr const char* kDebugLogTitle = "Debug";

std::unique_ptr<LogWindow>& TheDebugLog() { return TheSession().debug_log; }

}  // namespace

void DebugPrint(const char* format, ...) {
  std::unique_ptr<LogWindow>& log = TheDebugLog();
  if (log == nullptr || !log->IsOpen()) {
    log.reset();
    log = TheLogWindows().CreateLogWindow(kDebugLogTitle);
    if (log == nullptr) return;
  }
  char line[kDebugLineMaxChars + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);

  log->SetRedraw(false);
  while (log->LineCount() >= kDebugLogMaxLines) log->RemoveFirstLine();
  log->AppendLine(line);
  log->SetRedraw(true);
}

void DebugLogClose() { TheDebugLog().reset(); }

}  // namespace corvane
