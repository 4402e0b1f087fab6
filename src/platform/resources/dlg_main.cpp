// DlgMain (resource 7): the captionless main settings panel that fills the
// main window. Three columns: the drop-down settings and the auto lamp-on
// boxes, then the lock and duplex groups, then the toggles; the document
// comment runs across the bottom.
#include "platform/resources/resources.h"

namespace corvane {
namespace {

ControlResource DropDown(int id, const std::string& label,
                         std::vector<std::string> entries, Cell cell) {
  ControlResource c;
  c.id = id;
  c.kind = ControlKind::kDropDownList;
  c.label = label;
  c.entries = std::move(entries);
  c.cell = cell;
  return c;
}

ControlResource Check(int id, const std::string& caption, int group, int row) {
  ControlResource c;
  c.id = id;
  c.kind = ControlKind::kCheckBox;
  c.caption = caption;
  c.group = group;
  c.cell = {row, 0, 1, 1};
  return c;
}

ControlResource Radio(int id, const std::string& caption, int group, int row) {
  ControlResource c = Check(id, caption, group, row);
  c.kind = ControlKind::kRadioButton;
  return c;
}

ControlResource Group(int id, const std::string& caption, Cell cell) {
  ControlResource c;
  c.id = id;
  c.kind = ControlKind::kGroupBox;
  c.caption = caption;
  c.cell = cell;
  return c;
}

ControlResource Static(int id, const std::string& caption, Cell cell) {
  ControlResource c;
  c.id = id;
  c.kind = ControlKind::kStatic;
  c.caption = caption;
  c.cell = cell;
  return c;
}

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
  // Column 0: drop-down settings, then the auto lamp-on group.
  d.controls.push_back(
      DropDown(101, "Battery Saver",
               {"Off", "300 millisec", "350 millisec", "400 millisec",
                "500 millisec", "700 millisec", "1 second", "Automatic"},
               {0, 0, 1, 1}));
  d.controls.push_back(DropDown(
      102, "Auto Power Off", {"Off", "10 minutes", "20 minutes", "30 minutes"},
      {1, 0, 1, 1}));
  d.controls.push_back(
      Static(kScanStopHeading, "Scan Stop Mode", {2, 0, 1, 1}));
  d.controls.push_back(DropDown(103, "Left", scan_stop, {3, 0, 1, 1}));
  d.controls.push_back(DropDown(129, "Right", scan_stop, {4, 0, 1, 1}));
  d.controls.push_back(Group(kLampGroup, " Auto Lamp-on ", {5, 0, 1, 1}));
  d.controls.push_back(Check(104, "External power", kLampGroup, 0));
  d.controls.push_back(Check(105, "Scan stop", kLampGroup, 1));
  d.controls.push_back(Check(106, "Page/message", kLampGroup, 2));

  // Bottom row, across every column: the document comment.
  ControlResource comment;
  comment.id = 107;
  comment.kind = ControlKind::kEdit;
  comment.label = "Comment";
  comment.limit = 79;
  comment.cell = {6, 0, 1, 3};
  d.controls.push_back(comment);

  // Column 1: lock switch controls, then duplex mode.
  d.controls.push_back(
      Group(kLockGroup, " Lock Switch Controls ", {0, 1, 3, 1}));
  d.controls.push_back(Check(108, "Locked", kLockGroup, 0));
  d.controls.push_back(Check(109, "PL - Push to talk", kLockGroup, 1));
  d.controls.push_back(Check(110, "KL - Keypad", kLockGroup, 2));
  d.controls.push_back(Check(111, "DL - Dial", kLockGroup, 3));
  d.controls.push_back(Check(112, "VL - Volume", kLockGroup, 4));
  d.controls.push_back(Group(kDuplexGroup, " Duplex Mode ", {3, 1, 3, 1}));
  d.controls.push_back(Radio(113, "Off", kDuplexGroup, 0));
  d.controls.push_back(Radio(114, "On, normal audio", kDuplexGroup, 1));
  d.controls.push_back(Radio(115, "On, reduced audio", kDuplexGroup, 2));
  d.controls.push_back(Check(116, "Subchan mute", kDuplexGroup, 3));

  // Column 2: the toggles.
  d.controls.push_back(Group(kTogglesGroup, " Toggles ", {0, 2, 6, 1}));
  d.controls.push_back(Check(117, "Auto repeater shift", kTogglesGroup, 0));
  d.controls.push_back(Check(118, "Keypad beep", kTogglesGroup, 1));
  d.controls.push_back(
      Check(119, "General coverage receive", kTogglesGroup, 2));
  d.controls.push_back(Check(120, "Dial controls volume", kTogglesGroup, 3));
  d.controls.push_back(Check(121, "Dial auto-enables scope", kTogglesGroup, 4));
  d.controls.push_back(Check(122, "TX Power Saver", kTogglesGroup, 5));
  d.controls.push_back(Check(123, "Keypad autodial mode", kTogglesGroup, 6));
  d.controls.push_back(Check(124, "User help messages", kTogglesGroup, 7));
  d.controls.push_back(Check(125, "DTMF fast playback ", kTogglesGroup, 8));
  d.controls.push_back(Check(126, "DTMF holds PTT", kTogglesGroup, 9));
  d.controls.push_back(
      Check(128, "Allow splinter chan. entry", kTogglesGroup, 10));
  d.controls.push_back(Check(127, "Memory A/N display", kTogglesGroup, 11));
  return d;
}

}  // namespace

const DialogResource& DlgMain() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
