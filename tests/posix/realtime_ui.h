// The scripted backend driven in real time: watched descriptors are polled
// for real, and the manual clock follows the wall clock, so that the
// transfer timers tick every 60 ms while the serial line really carries
// bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "platform/testing/scripted_ui.h"

namespace corvane {
namespace e2e {

class RealTimeUi : public ScriptedUi {
 public:
  int WatchReadable(int fd, std::function<void()> on_ready) override;
  void Unwatch(int watch_id) override;

  // Runs the event loop (readable descriptors and due timers) until `done`
  // holds or `timeout_ms` of real time passed; false on the time-out.
  bool RunUntil(const std::function<bool()>& done, int timeout_ms = 2000);
  // Runs the event loop for `ms` of real time.
  void RunFor(int ms);
  std::size_t watch_count() const { return watches_.size(); }
  // The manual clock runs `factor` times as fast as the wall clock (1: as
  // fast), for long runs of transfers paced by the program's own timers.
  void set_clock_speed(int factor) { clock_speed_ = factor < 1 ? 1 : factor; }

 private:
  struct Watch {
    int fd;
    std::function<void()> on_ready;
  };
  // The longest wait for the descriptors between two looks at the
  // condition; a condition that changes without an event of its own is
  // seen this late at most.
  static constexpr int kLongestSleepMs = 20;

  long long RealMs() const;
  // How long the loop may wait for the descriptors: until the next timer
  // falls due, at most `left_ms` (the rest of the run) and kLongestSleepMs.
  int SleepMs(long long left_ms);
  void PollOnce(int timeout_ms);

  std::map<int, Watch> watches_;
  int next_id_ = 1;
  int clock_speed_ = 1;
};

}  // namespace e2e
}  // namespace corvane
