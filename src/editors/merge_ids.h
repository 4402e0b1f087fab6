// Control numbers of the merge dialog (DlgMergeMem).
#pragma once

namespace corvane {

inline constexpr int kStaticRadioType = 101;
inline constexpr int kStaticAvailable = 102;
inline constexpr int kStaticSelected = 103;
inline constexpr int kEditCommentKey = 104;
inline constexpr int kCheckUseKey = 105;
inline constexpr int kCheckOnlyHam = 106;
inline constexpr int kEditStartChannel = 107;
inline constexpr int kCheckOverwrite = 108;
inline constexpr int kCheckLeftBank = 109;
inline constexpr int kCheckVhf = 110;
inline constexpr int kCheckUhf = 111;

// The comment key field takes 31 characters; 30 of them are kept.
inline constexpr int kCommentKeyFieldChars = 31;
inline constexpr int kCommentKeyKeptChars = 30;

}  // namespace corvane
