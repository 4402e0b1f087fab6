// Control numbers of the memory channel list (DlgListMemory) and of the
// range dialog of its "Copy..." button (DlgCopyMany), shared by their
// resources and procedures.
#pragma once

namespace corvane {

// DlgListMemory. Control 1 is "Edit", the default button; OK is 106.
inline constexpr int kListChannels = 101;
inline constexpr int kButtonDelete = 102;
inline constexpr int kButtonMoveUp = 103;
inline constexpr int kButtonMoveDown = 104;
inline constexpr int kButtonInsertBlank = 105;
inline constexpr int kButtonListOk = 106;
inline constexpr int kButtonClear = 107;
inline constexpr int kButtonCopyOne = 108;
inline constexpr int kButtonOtherSide = 109;
inline constexpr int kButtonPaste = 110;
inline constexpr int kButtonCopyMany = 111;

// DlgCopyMany.
inline constexpr int kEditCopyStart = 101;
inline constexpr int kEditCopyEnd = 102;
inline constexpr int kCheckSkipUnused = 103;
inline constexpr int kCheckCut = 104;

}  // namespace corvane
