// Control numbers of the port choice (DlgSetupPort), shared by its resource
// and its procedure.
#pragma once

namespace corvane {

inline constexpr int kPortListId = 101;
inline constexpr int kPortDeviceId = 102;

}  // namespace corvane
