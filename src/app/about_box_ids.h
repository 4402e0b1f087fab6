// Control numbers of the About box (DlgAbout), shared by its resource and
// its procedure.
#pragma once

namespace corvane {

// The version field; the About box replaces the text with the program's.
inline constexpr int kIdVersion = 101;

}  // namespace corvane
