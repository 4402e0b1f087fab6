// Control numbers of the main settings panel (DlgMain), shared by its
// resource and its procedure.
#pragma once

namespace corvane {

// Drop-down settings.
inline constexpr int kIdBatterySaver = 101;
inline constexpr int kIdAutoPowerOff = 102;
inline constexpr int kIdScanStopLeft = 103;
inline constexpr int kIdScanStopRight = 129;

// Auto lamp-on.
inline constexpr int kIdLampExternalPower = 104;
inline constexpr int kIdLampScanStop = 105;
inline constexpr int kIdLampPageMessage = 106;

inline constexpr int kIdComment = 107;

// Lock switch and what it covers.
inline constexpr int kIdLockSwitch = 108;
inline constexpr int kIdLockPtt = 109;
inline constexpr int kIdLockKeypad = 110;
inline constexpr int kIdLockDial = 111;
inline constexpr int kIdLockVolume = 112;

// Duplex mode.
inline constexpr int kIdDuplexOff = 113;
inline constexpr int kIdDuplexNormal = 114;
inline constexpr int kIdDuplexReduced = 115;
inline constexpr int kIdSubchannelMute = 116;

// Toggles.
inline constexpr int kIdAutoRepeaterShift = 117;
inline constexpr int kIdKeypadBeep = 118;
inline constexpr int kIdGeneralCoverage = 119;
inline constexpr int kIdDialControlsVolume = 120;
inline constexpr int kIdDialEnablesScope = 121;
inline constexpr int kIdTxPowerSaver = 122;
inline constexpr int kIdKeypadAutodial = 123;
inline constexpr int kIdUserHelp = 124;
inline constexpr int kIdDtmfFastPlayback = 125;
inline constexpr int kIdDtmfHoldsPtt = 126;
inline constexpr int kIdAlphaMode = 127;
inline constexpr int kIdAllowSplinterEntry = 128;

}  // namespace corvane
