// The pace of the clone cable: 9600 baud with 11 bits a byte (start bit,
// 8 data bits, 2 stop bits), one byte every 1.1458 ms. Byte n is due at
// start + n x 11/9600 s on the monotonic clock, so the pace never drifts
// however late the process wakes up: a late wake-up sends what fell due.
#pragma once

#include <time.h>

#include <cstdint>

namespace radiosim {

class LinePacer {
 public:
  explicit LinePacer(int baud = 9600, int bits_per_byte = 11);
  void Start();  // byte 0 is due now
  // How many bytes the line has carried since Start.
  std::int64_t DueNow() const;
  // Sleeps until byte `index` is due; false if a signal interrupted it.
  bool SleepUntilDue(std::int64_t index) const;
  // Milliseconds since Start.
  double ElapsedMs() const;

 private:
  std::int64_t ns_per_byte_num_;  // nanoseconds a byte, as num / den
  std::int64_t ns_per_byte_den_;
  timespec start_{};
};

// Nanoseconds on the monotonic clock.
std::int64_t MonotonicNs();

}  // namespace radiosim
