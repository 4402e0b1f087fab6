#include "realtime_ui.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace corvane {
namespace e2e {

long long RealTimeUi::RealMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int RealTimeUi::WatchReadable(int fd, std::function<void()> on_ready) {
  const int id = next_id_++;
  watches_[id] = Watch{fd, std::move(on_ready)};
  return id;
}

void RealTimeUi::Unwatch(int watch_id) { watches_.erase(watch_id); }

void RealTimeUi::PollOnce(int timeout_ms) {
  std::vector<pollfd> fds;
  std::vector<int> ids;
  for (const auto& [id, watch] : watches_) {
    fds.push_back(pollfd{watch.fd, POLLIN, 0});
    ids.push_back(id);
  }
  if (poll(fds.empty() ? nullptr : fds.data(), fds.size(), timeout_ms) <= 0)
    return;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    auto it = watches_.find(ids[i]);
    if (it == watches_.end()) continue;  // removed by an earlier callback
    std::function<void()> callback = it->second.on_ready;
    callback();
  }
}

int RealTimeUi::SleepMs(long long left_ms) {
  long long sleep = std::min<long long>(left_ms, kLongestSleepMs);
  const std::optional<long long> due = NextTimerDueMs();
  if (due) {
    // The manual clock runs clock_speed_ times as fast as real time.
    const long long until_due =
        (*due - now_ms() + clock_speed_ - 1) / clock_speed_;
    sleep = std::min(sleep, std::max<long long>(until_due, 0));
  }
  return static_cast<int>(sleep);
}

bool RealTimeUi::RunUntil(const std::function<bool()>& done, int timeout_ms) {
  const long long begin_real = RealMs();
  // The manual clock resumes from where it is: it runs with real time from
  // here on (it also moved during ModalDelay without any real wait).
  const long long begin_clock = now_ms();
  while (!done()) {
    const long long elapsed = RealMs() - begin_real;
    if (elapsed >= timeout_ms) return false;
    const long long behind = begin_clock + elapsed * clock_speed_ - now_ms();
    if (behind > 0) Advance(static_cast<int>(behind));
    if (done()) break;
    // Asleep until a descriptor is ready or the next timer is due, as a
    // window system's loop waits: no wake-ups in between.
    PollOnce(SleepMs(timeout_ms - elapsed));
  }
  return true;
}

void RealTimeUi::RunFor(int ms) {
  RunUntil([] { return false; }, ms);
}

}  // namespace e2e
}  // namespace corvane
