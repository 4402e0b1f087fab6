// The debug log window of the run and the batch of lines being written.
#pragma once

#include <memory>

#include "platform/log_window.h"

namespace corvane {

struct DebugLogState {
  std::unique_ptr<LogWindow> window;  // once opened
  // Open DebugLogBatch scopes, and whether the window's redrawing is held
  // for them (it is once a line has been written inside the batch).
  int batch_depth = 0;
  bool batch_holds_redraw = false;
};

}  // namespace corvane
