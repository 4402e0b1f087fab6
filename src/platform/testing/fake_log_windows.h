// Log windows for tests: each window created keeps its lines, its title,
// whether its redrawing is suspended and whether the operator closed it or
// the program destroyed it, readable after the window is gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/log_window.h"

namespace corvane {

class FakeLogWindows : public LogWindows {
 public:
  struct State {
    std::string title;
    std::vector<std::string> lines;
    int current = -1;  // the current line
    bool redraw = true;
    bool appended_while_redrawing = false;  // a line came in without pause
    bool closed_by_operator = false;
    bool destroyed = false;
  };

  // Installs itself as TheLogWindows() for its lifetime.
  FakeLogWindows();
  ~FakeLogWindows() override;
  FakeLogWindows(const FakeLogWindows&) = delete;
  FakeLogWindows& operator=(const FakeLogWindows&) = delete;

  // Every window created so far, oldest first.
  const std::vector<std::shared_ptr<State>>& windows() const {
    return windows_;
  }
  // The operator closes the newest window.
  void CloseNewest();
  // The next creations fail.
  void FailCreation(bool fail) { fail_ = fail; }

  std::unique_ptr<LogWindow> CreateLogWindow(const std::string& title) override;

 private:
  std::vector<std::shared_ptr<State>> windows_;
  bool fail_ = false;
};

}  // namespace corvane
