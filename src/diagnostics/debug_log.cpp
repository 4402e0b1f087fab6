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

// Open DebugLogBatch scopes, and whether the window's redrawing is held for
// them (it is once a line has been written inside the batch).
int batch_depth = 0;
bool batch_holds_redraw = false;

}  // namespace

void DebugPrint(const char* format, ...) {
  std::unique_ptr<LogWindow>& log = TheDebugLog();
  if (log == nullptr || !log->IsOpen()) {
    log.reset();
    log = TheLogWindows().CreateLogWindow(kDebugLogTitle);
    batch_holds_redraw = false;  // a new window redraws until told otherwise
    if (log == nullptr) return;
  }
  char line[kDebugLineMaxChars + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);

  if (!batch_holds_redraw) log->SetRedraw(false);
  while (log->LineCount() >= kDebugLogMaxLines) log->RemoveFirstLine();
  log->AppendLine(line);
  if (batch_depth > 0)
    batch_holds_redraw = true;
  else
    log->SetRedraw(true);
}

void DebugLogClose() {
  TheDebugLog().reset();
  batch_holds_redraw = false;
}

DebugLogBatch::DebugLogBatch() { ++batch_depth; }

DebugLogBatch::~DebugLogBatch() {
  if (--batch_depth > 0 || !batch_holds_redraw) return;
  batch_holds_redraw = false;
  std::unique_ptr<LogWindow>& log = TheDebugLog();
  if (log != nullptr && log->IsOpen()) log->SetRedraw(true);
}

}  // namespace corvane
