// Control numbers of the channel editor, shared by its two resources
// (DlgEditMemory for memory channels, DlgEditVfo for the VFOs and the call
// channel) and its procedure.
#pragma once

namespace corvane {

// Control numbers of the channel editor.
inline constexpr int kEditAlpha = 103;  // memory only
inline constexpr int kEditTransmit = 104;
inline constexpr int kEditReceive = 105;
inline constexpr int kGroupTransmitOffset = 106;
inline constexpr int kRadioSimplex = 107;  // 107-110: ShiftMode 0-3
inline constexpr int kRadioMinus = 108;
inline constexpr int kRadioPlus = 109;
inline constexpr int kRadioTxFrequency = 110;
inline constexpr int kListTone = 111;
inline constexpr int kCheckRxDecode = 112;
inline constexpr int kCheckTxEncode = 113;
inline constexpr int kGroupPageMode = 114;
inline constexpr int kRadioPageNone = 115;
inline constexpr int kRadioPage = 116;
inline constexpr int kRadioTriggerPage = 117;
inline constexpr int kRadioCode = 118;
inline constexpr int kCheckSkipScan = 119;  // memory only
inline constexpr int kRadioCtcssBell = 120;
inline constexpr int kComboShift = 121;
inline constexpr int kListStep = 122;
inline constexpr int kEditComment = 123;  // memory only
inline constexpr int kListPower = 124;
inline constexpr int kButtonBandDefaults = 125;
inline constexpr int kCheckAmReceive = 126;

// Text limits of the editor's fields.
inline constexpr int kFrequencyFieldChars = 10;
inline constexpr int kShiftFieldChars = 10;
inline constexpr int kAlphaFieldChars = 8;
inline constexpr int kCommentFieldChars = 31;

}  // namespace corvane
