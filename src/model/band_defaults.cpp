// The run-long band limits and the channel editor's per-band defaults.
#include "model/frequency.h"

namespace corvane {

BandLimitSet& BandLimits() {
  static BandLimitSet limits = kDefaultBandLimits;
  return limits;
}

BandDefaultSet& BandDefaults() {
  static BandDefaultSet defaults;
  return defaults;
}

}  // namespace corvane
