/*
 * Formats one progress line as text; showing it is left to the caller.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cstdio>

#include "platform/translation.h"

namespace corvane {

std::string ProgressLine(int percent, int bytes, int total_bytes,
                         double seconds) {
  constexpr int kBarWidth = 20;
  // Clamped first, as a value outside 0 to 100 would make one of the two lengths below negative.
  percent = std::clamp(percent, 0, 100);
  // Rounded down: 99% fills 19 of the 20 cells, so only 100% fills the bar.
  const int filled = percent * kBarWidth / 100;
  const std::string bar =
      std::string(filled, '#') + std::string(kBarWidth - filled, ' ');
  return TrFormat("[%s] %3d%%  %d/%d bytes  %.1f s", bar, percent, bytes,
                  total_bytes, seconds);
}

}  // namespace corvane
