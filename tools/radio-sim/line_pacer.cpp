/*
 * Turns the time since Start into byte counts and back, in nanoseconds of the monotonic clock.
 * Start must come first, since DueNow, SleepUntilDue and ElapsedMs measure from the moment it
 * stores. Each result is worked out anew from that moment, so rounding does not add up from byte
 * to byte.
 */
#include "line_pacer.h"

#include <cerrno>

namespace radiosim {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

std::int64_t ToNs(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

}  // namespace

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return ToNs(now);
}

LinePacer::LinePacer(int baud, int bits_per_byte)
    : ns_per_byte_num_(static_cast<std::int64_t>(bits_per_byte) * kNsPerSecond),
      ns_per_byte_den_(baud) {}

void LinePacer::Start() { clock_gettime(CLOCK_MONOTONIC, &start_); }

std::int64_t LinePacer::DueNow() const {
  const std::int64_t elapsed = MonotonicNs() - ToNs(start_);
  if (elapsed < 0) return 0;
  // The 1 is byte 0, due at once. At 9600 baud, 5 ms gives 48000000000 / 11000000000 = 4, so 5
  // bytes are due.
  return elapsed * ns_per_byte_den_ / ns_per_byte_num_ + 1;
}

bool LinePacer::SleepUntilDue(std::int64_t index) const {
  const std::int64_t due =
      ToNs(start_) + index * ns_per_byte_num_ / ns_per_byte_den_;
  timespec at{};
  at.tv_sec = static_cast<time_t>(due / kNsPerSecond);
  at.tv_nsec = static_cast<long>(due % kNsPerSecond);
  // Only a signal cuts the sleep short; the caller then looks at it.
  return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != EINTR;
}

double LinePacer::ElapsedMs() const {
  return static_cast<double>(MonotonicNs() - ToNs(start_)) / 1e6;
}

}  // namespace radiosim
