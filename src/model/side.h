// The two independent halves of the FT-51.
#pragma once

#include "platform/translation.h"

namespace corvane {

enum class Side { kLeft = 0, kRight = 1 };

inline int SideIndex(Side side) { return static_cast<int>(side); }
inline const char* SideName(Side side) {
  return side == Side::kLeft ? TrLater("Left") : TrLater("Right");
}
inline Side OtherSide(Side side) {
  return side == Side::kLeft ? Side::kRight : Side::kLeft;
}

}  // namespace corvane
