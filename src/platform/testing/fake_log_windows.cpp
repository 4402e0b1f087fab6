/*
 * Creates log windows that exist only in memory and records what happens to them. Each window
 * shares its State with the factory, so a test can still read lines and flags once the window is
 * destroyed. Closing by the operator merely sets a flag that IsOpen reports.
 */
#include "platform/testing/fake_log_windows.h"

#include "platform/platform.h"

namespace corvane {
namespace {

class FakeLogWindow : public LogWindow {
 public:
  explicit FakeLogWindow(std::shared_ptr<FakeLogWindows::State> state)
      : state_(std::move(state)) {}
  ~FakeLogWindow() override { state_->destroyed = true; }

  bool IsOpen() const override { return !state_->closed_by_operator; }
  int LineCount() const override {
    return static_cast<int>(state_->lines.size());
  }
  void RemoveFirstLine() override {
    if (state_->lines.empty()) return;
    state_->lines.erase(state_->lines.begin());
    if (state_->current >= 0) --state_->current;
  }
  void AppendLine(const std::string& text) override {
    // Stays set, so a single append without pause shows at the end of a test.
    if (state_->redraw) state_->appended_while_redrawing = true;
    state_->lines.push_back(text);
    state_->current = static_cast<int>(state_->lines.size()) - 1;
  }
  void SetRedraw(bool on) override { state_->redraw = on; }

 private:
  std::shared_ptr<FakeLogWindows::State> state_;
};

}  // namespace

FakeLogWindows::FakeLogWindows() { ThePlatform().log_windows = this; }
FakeLogWindows::~FakeLogWindows() { ThePlatform().log_windows = nullptr; }

void FakeLogWindows::CloseNewest() {
  if (!windows_.empty()) windows_.back()->closed_by_operator = true;
}

std::unique_ptr<LogWindow> FakeLogWindows::CreateLogWindow(
    const std::string& title) {
  // A failed creation leaves no entry in windows_.
  if (fail_) return nullptr;
  auto state = std::make_shared<State>();
  state->title = title;
  windows_.push_back(state);
  return std::make_unique<FakeLogWindow>(state);
}

}  // namespace corvane
