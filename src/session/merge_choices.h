// The merge choices of the run, shown again at the next merge.
#pragma once

#include <string>

#include "model/merge_memories.h"

namespace corvane {

struct MergeSettingsState {
  std::string key;  // as typed, at most 30 characters
  MergeFilter filter{};
  MergePlacement placement{};
};
MergeSettingsState& MergeSettings();

}  // namespace corvane
