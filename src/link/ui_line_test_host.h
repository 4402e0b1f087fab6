// Time for the line tests from the program's own event loop: each wait is
// a modal delay (devices stay watched, the operator's input waits), and a
// test ends early when `stopped` says so (Ctrl-C in the terminal tool).
#pragma once

#include <functional>

#include "link/line_tests.h"
#include "platform/ui.h"

namespace corvane {

class UiLineTestHost : public LineTestHost {
 public:
  UiLineTestHost(Ui& ui, Window* owner, std::function<bool()> stopped = {})
      : ui_(ui), owner_(owner), stopped_(std::move(stopped)) {}
  bool Wait(int ms) override;
  long long NowMs() override;

 private:
  Ui& ui_;
  Window* owner_;
  std::function<bool()> stopped_;
};

}  // namespace corvane
