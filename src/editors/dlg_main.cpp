// DlgMain (resource 7): the captionless main settings panel that fills the
// main window. Three columns: the drop-down settings and the auto lamp-on
// boxes, then the lock and duplex groups, then the toggles; the document
// comment runs across the bottom.
#include "document/radio_doc.h"
#include "editors/main_panel_ids.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// Layout-only controls: the group boxes and the "Scan Stop Mode" heading.
constexpr int kScanStopHeading = kLayoutIdBase + 1;
constexpr int kLampGroup = kLayoutIdBase + 2;
constexpr int kLockGroup = kLayoutIdBase + 3;
constexpr int kDuplexGroup = kLayoutIdBase + 4;
constexpr int kTogglesGroup = kLayoutIdBase + 5;

DialogResource Build() {
  const std::vector<std::string> scan_stop = {"Pause", "5 sec", "Halt"};

  DialogResource d;
  d.name = "DlgMain";
  d.controls = {
      // Mnemonics where the letters allow, none of the menu's (F, E, R, M,
      // P, A, H) and each letter once.
      // Column 0: drop-down settings, then the auto lamp-on group.
      DropDown(kIdBatterySaver, "&Battery Saver", {0, 0},
               {"Off", "300 millisec", "350 millisec", "400 millisec",
                "500 millisec", "700 millisec", "1 second", "Automatic"}),
      DropDown(kIdAutoPowerOff, "Auto Power &Off", {1, 0},
               {"Off", "10 minutes", "20 minutes", "30 minutes"}),
      Static(kScanStopHeading, "Scan Stop Mode", {2, 0}),
      // Named with their heading: "Left" alone says nothing.
      Named(DropDown(kIdScanStopLeft, "&Left", {3, 0}, scan_stop),
            "Scan Stop Mode Left"),
      Named(DropDown(kIdScanStopRight, "R&ight", {4, 0}, scan_stop),
            "Scan Stop Mode Right"),
      GroupBox(kLampGroup, " Auto Lamp-on ", {5, 0}),
      CheckBox(kIdLampExternalPower, "E&xternal power", {0, 0}, kLampGroup),
      CheckBox(kIdLampScanStop, "&Scan stop", {1, 0}, kLampGroup),
      CheckBox(kIdLampPageMessage, "Pa&ge/message", {2, 0}, kLampGroup),

      // Bottom row, across every column: the document comment.
      Edit(kIdComment, "&Comment", {6, 0, 1, 3}, kDocCommentMaxChars),

      // Column 1: lock switch controls, then duplex mode.
      GroupBox(kLockGroup, " Lock Switch Controls ", {0, 1, 3, 1}),
      CheckBox(kIdLockSwitch, "Loc&ked", {0, 0}, kLockGroup),
      CheckBox(kIdLockPtt, "PL - Push to &talk", {1, 0}, kLockGroup),
      CheckBox(kIdLockKeypad, "KL - Ke&ypad", {2, 0}, kLockGroup),
      CheckBox(kIdLockDial, "&DL - Dial", {3, 0}, kLockGroup),
      CheckBox(kIdLockVolume, "&VL - Volume", {4, 0}, kLockGroup),
      GroupBox(kDuplexGroup, " Duplex Mode ", {3, 1, 3, 1}),
      Radio(kIdDuplexOff, "Off", {0, 0}, kDuplexGroup),
      Radio(kIdDuplexNormal, "On, &normal audio", {1, 0}, kDuplexGroup),
      Radio(kIdDuplexReduced, "On, red&uced audio", {2, 0}, kDuplexGroup),
      CheckBox(kIdSubchannelMute, "Subchan mute", {3, 0}, kDuplexGroup),

      // Column 2: the toggles.
      GroupBox(kTogglesGroup, " Toggles ", {0, 2, 6, 1}),
      CheckBox(kIdAutoRepeaterShift, "Auto repeater shift", {0, 0},
               kTogglesGroup),
      CheckBox(kIdKeypadBeep, "Keypad beep", {1, 0}, kTogglesGroup),
      CheckBox(kIdGeneralCoverage, "General coverage receive", {2, 0},
               kTogglesGroup),
      CheckBox(kIdDialControlsVolume, "Dial controls volume", {3, 0},
               kTogglesGroup),
      CheckBox(kIdDialEnablesScope, "Dial auto-enables scope", {4, 0},
               kTogglesGroup),
      CheckBox(kIdTxPowerSaver, "TX Power Saver", {5, 0}, kTogglesGroup),
      CheckBox(kIdKeypadAutodial, "Keypad autodial mode", {6, 0},
               kTogglesGroup),
      CheckBox(kIdUserHelp, "User help messages", {7, 0}, kTogglesGroup),
      CheckBox(kIdDtmfFastPlayback, "DTMF fast playback ", {8, 0},
               kTogglesGroup),
      CheckBox(kIdDtmfHoldsPtt, "DTMF holds PTT", {9, 0}, kTogglesGroup),
      CheckBox(kIdAllowSplinterEntry, "Allow splinter chan. entry", {10, 0},
               kTogglesGroup),
      CheckBox(kIdAlphaMode, "Memory A/N display", {11, 0}, kTogglesGroup),
  };
  return d;
}

}  // namespace

const DialogResource& DlgMain() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
