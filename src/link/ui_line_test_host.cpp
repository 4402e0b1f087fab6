/*
 * Runs each wait of a line test as a modal delay and asks the stop callback before and after it;
 * an empty callback never stops a test.
 */
#include "link/ui_line_test_host.h"

#include <chrono>

namespace corvane {

bool UiLineTestHost::Wait(int ms) {
  if (stopped_ && stopped_()) return false;
  ui_.ModalDelay(owner_, ms);
  return !(stopped_ && stopped_());
}

long long UiLineTestHost::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace corvane
