// The band limits in force for the run and the channel editor's per-band
// defaults. The limits follow the AllowAnyFrequency setting.
#pragma once

#include <cstdint>

#include "model/frequency.h"

namespace corvane {

BandLimitSet& BandLimits();
// The run-long defaults the channel editor proposes.
BandDefaultSet& BandDefaults();

// Band membership under the limits in force.
bool IsVhf(std::int32_t value);
bool IsUhf(std::int32_t value);

}  // namespace corvane
