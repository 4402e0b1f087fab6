// DlgMain: the captionless main settings panel that fills the main window.
// Three columns: the drop-down settings and the auto lamp-on boxes, then the
// lock and duplex groups, then the toggles; the document comment runs
// across the bottom.
//
// DLGPROCMAIN: the panel over CurrentDoc. The panel has no OK button:
// StoreMainPanel copies its controls into CurrentDoc before every command
// that reads the document, RefreshMainPanel sets them whenever the document
// is replaced.
#include "editors/main_panel_dialog.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "document/bytes.h"
#include "document/radio_doc.h"
#include "document/visible_text.h"
#include "model/channel_slots.h"
#include "model/entry_text.h"
#include "model/general_settings.h"
#include "model/shown_settings.h"
#include "model/utf8_text.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

// Layout-only controls: the group boxes and the "Scan Stop Mode" heading.
constexpr int kScanStopHeading = kLayoutIdBase + 1;
constexpr int kLampGroup = kLayoutIdBase + 2;
constexpr int kLockGroup = kLayoutIdBase + 3;
constexpr int kDuplexGroup = kLayoutIdBase + 4;
constexpr int kTogglesGroup = kLayoutIdBase + 5;

DialogResource Build() {
  const std::vector<std::string> scan_stop = EntryTexts(kScanStopTexts);

  DialogResource d;
  d.name = "DlgMain";
  d.controls = {
      // Mnemonics where the letters allow, none of the menu's (F, E, R, M,
      // P, A, H) and each letter once.
      // Column 0: drop-down settings, then the auto lamp-on group.
      DropDown(kIdBatterySaver, "&Battery Saver", {0, 0},
               EntryTexts(kBatterySaverTexts)),
      DropDown(kIdAutoPowerOff, "Auto Power &Off", {1, 0},
               EntryTexts(kAutoPowerOffTexts)),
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

constexpr int kBatterySaverChoices = 8;
constexpr int kAutoPowerOffChoices = 4;
constexpr int kScanStopChoices = 3;

struct PanelCheck {
  int id;
  ImageBits bits;
  bool inverted;  // box checked when the bit is 0
};

// Check boxes in the order both directions process them, split where the
// comment and the duplex group come between.
constexpr PanelCheck kLampChecks[] = {
    {kIdLampExternalPower, kLampExternalPowerBit, false},
    {kIdLampScanStop, kLampScanStopBit, false},
    {kIdLampPageMessage, kLampPageMessageBit, false},
};
constexpr PanelCheck kLockChecks[] = {
    {kIdLockSwitch, kLockSwitchBit, false}, {kIdLockPtt, kLockPttBit, false},
    {kIdLockKeypad, kLockKeypadBit, false}, {kIdLockDial, kLockDialBit, false},
    {kIdLockVolume, kLockVolumeBit, false},
};
constexpr PanelCheck kToggleChecks[] = {
    {kIdSubchannelMute, kSubchannelMuteBit, false},
    {kIdAutoRepeaterShift, kAutoRepeaterShiftBit, false},
    {kIdKeypadBeep, kKeypadBeepBit, false},
    {kIdGeneralCoverage, kGeneralCoverageBit, false},
    {kIdDialControlsVolume, kDialControlsVolumeBit, false},
    {kIdDialEnablesScope, kDialEnablesScopeBit, false},
    {kIdTxPowerSaver, kTxPowerSaverBit, false},
    {kIdKeypadAutodial, kKeypadAutodialBit, false},
    {kIdUserHelp, kUserHelpBit, false},
    {kIdDtmfFastPlayback, kDtmfSlowPlaybackBit, true},
    {kIdDtmfHoldsPtt, kDtmfHoldsPttBit, false},
    {kIdAllowSplinterEntry, kAllowSplinterEntryBit, false},
};

constexpr const char* kAlphaRefusal = TrLater(
    "Alpha/Numeric mode limited to 35 memories.\n"
    "Move or clear Memory Channels 36 to 55 first.");
constexpr const char* kAlphaCaption = TrLater("Toggle A/N Mode");

// Names of the undo steps the panel makes.
constexpr const char* kPanelStepName = TrLater("Settings");
constexpr const char* kAlphaStepName = TrLater("A/N Mode");

// What the panel shows of the scan-stop lists and the duplex group, as the
// last refresh or store left it; and the comment as the field gave it back.
struct PanelShownSelections {
  int scan_stop_left = 0;
  int scan_stop_right = 0;
  int duplex = kDuplexNormalAudio;
  std::string comment;
};

void MarkModified() { Files().ModifiedFlag = true; }

std::string DocComment(const RadioDoc& doc) {
  return EntryText(
      reinterpret_cast<const char*>(doc.data() + kDocCommentOffset),
      kDocCommentSize);
}

// The comment field's text as the document can hold it.
std::string FieldComment(DialogContext& dlg) {
  return CutToBytes(dlg.ItemText(kIdComment, kDocCommentMaxChars),
                    kDocCommentMaxChars);
}

void RefreshChecks(DialogContext& dlg, const RadioDoc& doc,
                   const PanelCheck* begin, const PanelCheck* end) {
  for (const PanelCheck* c = begin; c != end; ++c)
    dlg.SetChecked(c->id, (ImageField(doc, c->bits) != 0) != c->inverted);
}

// The store steps below write what differs into `doc` and return whether
// they wrote anything.
bool StoreChecks(DialogContext& dlg, RadioDoc& doc, const PanelCheck* begin,
                 const PanelCheck* end) {
  bool changed = false;
  for (const PanelCheck* c = begin; c != end; ++c) {
    const bool bit = dlg.IsChecked(c->id) != c->inverted;
    if (bit != (ImageField(doc, c->bits) != 0)) {
      SetImageField(doc, c->bits, bit ? 1 : 0);
      changed = true;
    }
  }
  return changed;
}

// A drop-down list whose index is the field's value.
bool StoreIndexList(DialogContext& dlg, RadioDoc& doc, int id, ImageBits bits,
                    int choices) {
  const int index = dlg.Selection(id);
  if (index < 0 || index >= choices || index == ImageField(doc, bits))
    return false;
  SetImageField(doc, bits, index);
  return true;
}

// A scan-stop list: compared with what the panel showed, so that a value 0
// shown as pause stays 0 until the user picks another entry.
bool StoreScanStop(DialogContext& dlg, RadioDoc& doc, int id, ImageBits bits,
                   int& shown_index) {
  const int index = dlg.Selection(id);
  if (index < 0 || index >= kScanStopChoices || index == shown_index)
    return false;
  SetImageField(doc, bits, index + 1);
  shown_index = index;
  return true;
}

bool StoreDuplex(DialogContext& dlg, RadioDoc& doc,
                 PanelShownSelections& shown_now) {
  int selection = kDuplexReducedAudio;
  if (dlg.IsChecked(kIdDuplexOff))
    selection = kDuplexOff;
  else if (dlg.IsChecked(kIdDuplexNormal))
    selection = kDuplexNormalAudio;
  if (selection == shown_now.duplex) return false;
  SetDuplexMode(doc, selection);
  shown_now.duplex = selection;
  return true;
}

// Copies every panel control into `doc` where it differs, in the panel's
// order, keeping `shown_now` up to date; true when anything was written.
bool StorePanelInto(DialogContext& dlg, RadioDoc& doc,
                    PanelShownSelections& shown_now) {
  bool changed = false;
  changed |= StoreIndexList(dlg, doc, kIdBatterySaver, kBatterySaverBits,
                            kBatterySaverChoices);
  changed |= StoreIndexList(dlg, doc, kIdAutoPowerOff, kAutoPowerOffBits,
                            kAutoPowerOffChoices);
  changed |= StoreScanStop(dlg, doc, kIdScanStopLeft, kScanStopLeftBits,
                           shown_now.scan_stop_left);
  changed |= StoreScanStop(dlg, doc, kIdScanStopRight, kScanStopRightBits,
                           shown_now.scan_stop_right);
  changed |=
      StoreChecks(dlg, doc, std::begin(kLampChecks), std::end(kLampChecks));

  // A comment the field cannot show as it is stored (text from another
  // character set, or one without its terminator) stays as it is until the
  // user edits it.
  const std::string comment = FieldComment(dlg);
  if (comment != shown_now.comment && comment != DocComment(doc)) {
    std::memcpy(doc.data() + kDocCommentOffset, comment.c_str(),
                comment.size() + 1);
    shown_now.comment = comment;
    changed = true;
  }

  changed |=
      StoreChecks(dlg, doc, std::begin(kLockChecks), std::end(kLockChecks));
  changed |= StoreDuplex(dlg, doc, shown_now);
  changed |=
      StoreChecks(dlg, doc, std::begin(kToggleChecks), std::end(kToggleChecks));
  return changed;
}

// The procedure holds what the panel keeps between calls: the panel's
// dialog while it is registered, what it last showed, and who hears of an
// edit.
class DLGPROCMAIN : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    // The lists hold their entries and the comment its limit from the
    // resource; the controls are set from the document by the first
    // RefreshMainPanel, which comes with the first document the session
    // announces.
    panel = &dlg;
    AddDocumentView(
        &dlg, {[](const std::string&) { RefreshMainPanel(); }, StoreMainPanel});
  }
  void OnCommand(DialogContext& /*dlg*/, int id, Notify code) override {
    if (id == kIdAlphaMode && code == Notify::kClicked)
      ToggleAlphaNumericMode();
    // Enter and Escape do nothing in the panel.
    if (code != Notify::kSetFocus && code != Notify::kKillFocus && edit_handler)
      edit_handler();
  }
  // The panel lives as long as the main window; closing goes through the
  // main window's close request.
  void OnClose(DialogContext& /*dlg*/) override {}

  DialogContext* panel = nullptr;  // null: no panel registered
  PanelShownSelections shown;
  std::function<void()> edit_handler;
};

DLGPROCMAIN& ThePanel() {
  static DLGPROCMAIN proc;
  return proc;
}

}  // namespace

const DialogResource& DlgMain() {
  static const DialogResource resource = Build();
  return resource;
}

void RefreshMainPanel() {
  DLGPROCMAIN& proc = ThePanel();
  if (proc.panel == nullptr) return;
  DialogContext& dlg = *proc.panel;
  PanelShownSelections& shown = proc.shown;
  const RadioDoc& doc = CurrentDoc();

  dlg.Select(kIdBatterySaver, ImageField(doc, kBatterySaverBits));
  dlg.Select(kIdAutoPowerOff, ImageField(doc, kAutoPowerOffBits));
  shown.scan_stop_left = ScanStopIndex(ImageField(doc, kScanStopLeftBits));
  dlg.Select(kIdScanStopLeft, shown.scan_stop_left);
  shown.scan_stop_right = ScanStopIndex(ImageField(doc, kScanStopRightBits));
  dlg.Select(kIdScanStopRight, shown.scan_stop_right);
  RefreshChecks(dlg, doc, std::begin(kLampChecks), std::end(kLampChecks));
  dlg.SetItemText(kIdComment, VisibleText(DocComment(doc)));
  shown.comment = FieldComment(dlg);
  RefreshChecks(dlg, doc, std::begin(kLockChecks), std::end(kLockChecks));

  shown.duplex = ShownDuplexMode(doc);
  dlg.SetChecked(kIdDuplexOff, shown.duplex == kDuplexOff);
  dlg.SetChecked(kIdDuplexNormal, shown.duplex == kDuplexNormalAudio);
  dlg.SetChecked(kIdDuplexReduced, shown.duplex == kDuplexReducedAudio);

  RefreshChecks(dlg, doc, std::begin(kToggleChecks), std::end(kToggleChecks));
  dlg.SetChecked(kIdAlphaMode, IsAlphaMode(doc));
}

void StoreMainPanel() {
  DLGPROCMAIN& proc = ThePanel();
  if (proc.panel == nullptr) return;
  DialogContext& dlg = *proc.panel;
  RadioDoc& doc = CurrentDoc();
  if (StorePanelInto(dlg, doc, proc.shown)) {
    MarkModified();
    // Everything the panel held since the last store is one undo step.
    RecordChange(kPanelStepName);
  }

  // The A/N flag changes only through ToggleAlphaNumericMode, which moves
  // the channels with it; a box that disagrees is shown from the flag again.
  if (dlg.IsChecked(kIdAlphaMode) != IsAlphaMode(doc))
    dlg.SetChecked(kIdAlphaMode, IsAlphaMode(doc));
}

void ToggleAlphaNumericMode() {
  RadioDoc& doc = CurrentDoc();
  if (IsAlphaMode(doc)) {
    MarkModified();
    SwitchAlphaModeOff(doc);
  } else if (!CanSwitchAlphaModeOn(doc)) {
    TheUi().MessageBox(MainOwner(), kAlphaRefusal, kAlphaCaption, Icon::kError,
                       Buttons::kOk);
    if (DialogContext* panel = ThePanel().panel)
      panel->SetChecked(kIdAlphaMode, false);
    return;
  } else {
    MarkModified();
    SwitchAlphaModeOn(doc);
  }
  RecordChange(kAlphaStepName);
}

bool PanelHasPendingChanges() {
  const DLGPROCMAIN& proc = ThePanel();
  if (proc.panel == nullptr) return false;
  RadioDoc copy = CurrentDoc();
  PanelShownSelections shown_copy = proc.shown;
  return StorePanelInto(*proc.panel, copy, shown_copy);
}

void SetPanelEditHandler(std::function<void()> handler) {
  ThePanel().edit_handler = std::move(handler);
}

DialogProc& MainPanelProc() { return ThePanel(); }

void DetachMainPanel() {
  DLGPROCMAIN& proc = ThePanel();
  RemoveDocumentView(proc.panel);
  proc.panel = nullptr;
}

}  // namespace corvane
