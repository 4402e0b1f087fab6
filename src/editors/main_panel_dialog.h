// The main settings panel DlgMain: the radio-wide settings of CurrentDoc.
#pragma once

#include <functional>

#include "platform/dialog.h"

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

const DialogResource& DlgMain();

// Sets every panel control from CurrentDoc.
void RefreshMainPanel();
// Copies every panel control into CurrentDoc where it differs, setting
// ModifiedFlag for each change; what it wrote is one undo step, "Settings".
void StoreMainPanel();
// Whether StoreMainPanel would change CurrentDoc now (nothing is written).
bool PanelHasPendingChanges();
// Switches the radio between 59 and 39 channels per Side; a switch made is
// one undo step.
void ToggleAlphaNumericMode();
// Called after the user changed a panel control (the A/N switch included),
// so that the window can show whether there is something to undo.
void SetPanelEditHandler(std::function<void()> handler);

// The panel's procedure; the application shell creates the panel with it.
// The panel registers itself when it initialises; RefreshMainPanel and
// StoreMainPanel do nothing while no panel is registered.
DialogProc& MainPanelProc();
// Forgets the panel, once its window is gone (end of the run, end of a test).
void DetachMainPanel();

}  // namespace corvane
