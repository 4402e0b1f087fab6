// The paging options dialog (DlgPageOptions): answer back, rings and ring
// types, message reception and the CTCSS bell, common to both Sides.
#pragma once

#include "platform/dialog_resource.h"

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

const DialogResource& DlgPageOptions();

// "&Options..." of the Paging menu: the dialog on a working copy of
// CurrentDoc; true for OK.
bool OpenPagingOptions();

}  // namespace corvane
