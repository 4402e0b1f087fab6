// DlgMain (resource 7): the captionless main settings panel that fills the
// main window. Three columns: the drop-down settings and the auto lamp-on
// boxes, then the lock and duplex groups, then the toggles; the document
// comment runs across the bottom.
#include "document/radio_doc.h"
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
  d.number = 7;
  d.controls = {
      // Column 0: drop-down settings, then the auto lamp-on group.
      DropDown(101, "Battery Saver", {0, 0},
               {"Off", "300 millisec", "350 millisec", "400 millisec",
                "500 millisec", "700 millisec", "1 second", "Automatic"}),
      DropDown(102, "Auto Power Off", {1, 0},
               {"Off", "10 minutes", "20 minutes", "30 minutes"}),
      Static(kScanStopHeading, "Scan Stop Mode", {2, 0}),
      DropDown(103, "Left", {3, 0}, scan_stop),
      DropDown(129, "Right", {4, 0}, scan_stop),
      GroupBox(kLampGroup, " Auto Lamp-on ", {5, 0}),
      CheckBox(104, "External power", {0, 0}, kLampGroup),
      CheckBox(105, "Scan stop", {1, 0}, kLampGroup),
      CheckBox(106, "Page/message", {2, 0}, kLampGroup),

      // Bottom row, across every column: the document comment.
      Edit(107, "Comment", {6, 0, 1, 3}, kDocCommentMaxChars),

      // Column 1: lock switch controls, then duplex mode.
      GroupBox(kLockGroup, " Lock Switch Controls ", {0, 1, 3, 1}),
      CheckBox(108, "Locked", {0, 0}, kLockGroup),
      CheckBox(109, "PL - Push to talk", {1, 0}, kLockGroup),
      CheckBox(110, "KL - Keypad", {2, 0}, kLockGroup),
      CheckBox(111, "DL - Dial", {3, 0}, kLockGroup),
      CheckBox(112, "VL - Volume", {4, 0}, kLockGroup),
      GroupBox(kDuplexGroup, " Duplex Mode ", {3, 1, 3, 1}),
      Radio(113, "Off", {0, 0}, kDuplexGroup),
      Radio(114, "On, normal audio", {1, 0}, kDuplexGroup),
      Radio(115, "On, reduced audio", {2, 0}, kDuplexGroup),
      CheckBox(116, "Subchan mute", {3, 0}, kDuplexGroup),

      // Column 2: the toggles.
      GroupBox(kTogglesGroup, " Toggles ", {0, 2, 6, 1}),
      CheckBox(117, "Auto repeater shift", {0, 0}, kTogglesGroup),
      CheckBox(118, "Keypad beep", {1, 0}, kTogglesGroup),
      CheckBox(119, "General coverage receive", {2, 0}, kTogglesGroup),
      CheckBox(120, "Dial controls volume", {3, 0}, kTogglesGroup),
      CheckBox(121, "Dial auto-enables scope", {4, 0}, kTogglesGroup),
      CheckBox(122, "TX Power Saver", {5, 0}, kTogglesGroup),
      CheckBox(123, "Keypad autodial mode", {6, 0}, kTogglesGroup),
      CheckBox(124, "User help messages", {7, 0}, kTogglesGroup),
      CheckBox(125, "DTMF fast playback ", {8, 0}, kTogglesGroup),
      CheckBox(126, "DTMF holds PTT", {9, 0}, kTogglesGroup),
      CheckBox(128, "Allow splinter chan. entry", {10, 0}, kTogglesGroup),
      CheckBox(127, "Memory A/N display", {11, 0}, kTogglesGroup),
  };
  return d;
}

}  // namespace

const DialogResource& DlgMain() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
