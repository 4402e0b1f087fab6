// Control numbers of the paging options dialog (DlgPageOptions), shared by
// its resource and its procedure.
#pragma once

namespace corvane {

// " Page ".
inline constexpr int kListAnswerBack = 109;
inline constexpr int kListPageRings = 103;
inline constexpr int kListPageRingType = 112;
inline constexpr int kCheckOneTouch = 101;
inline constexpr int kCheckLongTxDelay = 107;
// " Message ".
inline constexpr int kListMessageMode = 110;
inline constexpr int kCheckCwPlay = 102;
inline constexpr int kCheckNewOverwritesOldest = 111;
// " CTCSS Bell ".
inline constexpr int kListBellRings = 114;
inline constexpr int kListBellRingType = 115;

}  // namespace corvane
