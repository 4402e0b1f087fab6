// DLGPROCMAIN: the main settings panel over CurrentDoc. The panel has no OK
// button: StoreMainPanel copies its controls into CurrentDoc before every
// command that reads the document, RefreshMainPanel sets them whenever the
// document is replaced.
#include "editors/main_panel.h"

#include <cstring>
#include <iterator>
#include <string>

#include "document/bytes.h"
#include "document/file_state.h"
#include "document/radio_doc.h"
#include "document/visible_text.h"
#include "editors/entry_text.h"
#include "editors/general_settings_bits.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/utf8_text.h"
#include "platform/main_owner.h"
#include "platform/ui.h"

namespace corvane {
namespace {

// Control numbers of DlgMain.
constexpr int kIdBatterySaver = 101;
constexpr int kIdAutoPowerOff = 102;
constexpr int kIdScanStopLeft = 103;
constexpr int kIdScanStopRight = 129;
constexpr int kIdComment = 107;
constexpr int kIdDuplexOff = 113;
constexpr int kIdDuplexNormal = 114;
constexpr int kIdDuplexReduced = 115;
constexpr int kIdAlphaMode = 127;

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
    {104, kLampExternalPowerBit, false},
    {105, kLampScanStopBit, false},
    {106, kLampPageMessageBit, false},
};
constexpr PanelCheck kLockChecks[] = {
    {108, kLockSwitchBit, false}, {109, kLockPttBit, false},
    {110, kLockKeypadBit, false}, {111, kLockDialBit, false},
    {112, kLockVolumeBit, false},
};
constexpr PanelCheck kToggleChecks[] = {
    {116, kSubchannelMuteBit, false},     {117, kAutoRepeaterShiftBit, false},
    {118, kKeypadBeepBit, false},         {119, kGeneralCoverageBit, false},
    {120, kDialControlsVolumeBit, false}, {121, kDialEnablesScopeBit, false},
    {122, kTxPowerSaverBit, false},       {123, kKeypadAutodialBit, false},
    {124, kUserHelpBit, false},           {125, kDtmfSlowPlaybackBit, true},
    {126, kDtmfHoldsPttBit, false},       {128, kAllowSplinterEntryBit, false},
};

// Channels that A/N mode gives up: 36-55 of the 59-channel numbering.
constexpr int kFirstAlphaFreedChannel = 36;
constexpr int kLastAlphaFreedChannel = 55;
// The scan-limit channels L1, U1, L2, U2: 56-59 without A/N mode, 36-39
// with it.
constexpr int kScanLimitCount = 4;
constexpr int kPlainScanLimitFirst = 56;
constexpr int kAlphaScanLimitFirst = 36;

constexpr const char* kAlphaRefusal =
    "Alpha/Numeric mode limited to 35 memories.\n"
    "Move or clear Memory Channels 36 to 55 first.";
constexpr const char* kAlphaCaption = "Toggle A/N Mode";

// What the panel shows of the scan-stop lists and the duplex group, as the
// last refresh or store left it; and the comment as the field gave it back.
struct PanelShownSelections {
  int scan_stop_left = 0;
  int scan_stop_right = 0;
  int duplex = kDuplexNormalAudio;
  std::string comment;
};

DialogContext* panel = nullptr;
PanelShownSelections shown;

int Field(const RadioDoc& doc, ImageBits bits) {
  return GetField(ImageByte(doc, bits.offset), bits.mask);
}
void SetImageField(RadioDoc& doc, ImageBits bits, int value) {
  SetField(ImageByte(doc, bits.offset), bits.mask, value);
}

void MarkModified() { Files().ModifiedFlag = true; }

// Scan-stop value 1-3 as a list index; 0, which the radio treats as pause,
// shows as pause too.
int ScanStopIndex(int value) { return value == 0 ? 0 : value - 1; }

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
    dlg.SetChecked(c->id, (Field(doc, c->bits) != 0) != c->inverted);
}

void StoreChecks(DialogContext& dlg, RadioDoc& doc, const PanelCheck* begin,
                 const PanelCheck* end) {
  for (const PanelCheck* c = begin; c != end; ++c) {
    const bool bit = dlg.IsChecked(c->id) != c->inverted;
    if (bit != (Field(doc, c->bits) != 0)) {
      SetImageField(doc, c->bits, bit ? 1 : 0);
      MarkModified();
    }
  }
}

// A drop-down list whose index is the field's value.
void StoreIndexList(DialogContext& dlg, RadioDoc& doc, int id, ImageBits bits,
                    int choices) {
  const int index = dlg.Selection(id);
  if (index >= 0 && index < choices && index != Field(doc, bits)) {
    SetImageField(doc, bits, index);
    MarkModified();
  }
}

// A scan-stop list: compared with what the panel showed, so that a value 0
// shown as pause stays 0 until the user picks another entry.
void StoreScanStop(DialogContext& dlg, RadioDoc& doc, int id, ImageBits bits,
                   int& shown_index) {
  const int index = dlg.Selection(id);
  if (index >= 0 && index < kScanStopChoices && index != shown_index) {
    SetImageField(doc, bits, index + 1);
    shown_index = index;
    MarkModified();
  }
}

// Reduced audio lowers both levels to three quarters and keeps the former
// levels; leaving it brings them back, unless they were raised meanwhile.
void ApplyDuplexRule(RadioDoc& doc, int selection) {
  std::uint8_t& level1 = ImageByte(doc, kAudioLevel1);
  std::uint8_t& level2 = ImageByte(doc, kAudioLevel2);
  std::uint8_t& saved1 = ImageByte(doc, kSavedAudioLevel1);
  std::uint8_t& saved2 = ImageByte(doc, kSavedAudioLevel2);
  if (Field(doc, kDuplexModeBits) == kDuplexReducedAudio) {
    if (saved1 > level1) level1 = saved1;
    if (saved2 > level2) level2 = saved2;
  }
  if (selection == kDuplexReducedAudio) {
    saved1 = level1;
    saved2 = level2;
    level1 = static_cast<std::uint8_t>(level1 * 3 / 4);
    level2 = static_cast<std::uint8_t>(level2 * 3 / 4);
  }
}

void StoreDuplex(DialogContext& dlg, RadioDoc& doc) {
  int selection = kDuplexReducedAudio;
  if (dlg.IsChecked(kIdDuplexOff))
    selection = kDuplexOff;
  else if (dlg.IsChecked(kIdDuplexNormal))
    selection = kDuplexNormalAudio;
  if (selection != shown.duplex) {
    ApplyDuplexRule(doc, selection);
    SetImageField(doc, kDuplexModeBits, selection);
    shown.duplex = selection;
    MarkModified();
  }
}

bool AnyAlphaFreedChannelProgrammed(const RadioDoc& doc) {
  for (Side side : {Side::kLeft, Side::kRight})
    for (int ch = kFirstAlphaFreedChannel; ch <= kLastAlphaFreedChannel; ++ch)
      if (IsChannelProgrammed(doc, side, ch)) return true;
  return false;
}

void SwitchAlphaModeOn(RadioDoc& doc) {
  MarkModified();
  // The scan-limit channels move to their A/N numbers with their names and
  // comments; the record copies land in what becomes the tag space.
  for (Side side : {Side::kLeft, Side::kRight})
    for (int k = 0; k < kScanLimitCount; ++k)
      CopyChannel(doc, side, kAlphaScanLimitFirst + k,
                  kPlainScanLimitFirst + k);
  SetImageField(doc, kAlphaModeBit, 1);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= kChannelCountAlpha; ++ch) {
      const char* name = AlphaTextAt(doc, ChannelIndex(side, ch));
      WriteAlphaTag(doc, side, ch, name);
      if (name[0] != '\0') SetHasAlphaTag(ChannelRecordAt(doc, side, ch), true);
    }
  }
  RefreshOperatingChannels(doc);
}

void SwitchAlphaModeOff(RadioDoc& doc) {
  MarkModified();
  SetImageField(doc, kAlphaModeBit, 0);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= kChannelCountAlpha; ++ch)
      SetHasAlphaTag(ChannelRecordAt(doc, side, ch), false);
    // Names and comments follow the scan-limit channels to 56-59; their
    // records and flags stay in slots 1-4.
    for (int k = 0; k < kScanLimitCount; ++k) {
      const int from = ChannelIndex(side, kAlphaScanLimitFirst + k);
      const int to = ChannelIndex(side, kPlainScanLimitFirst + k);
      std::memcpy(AlphaTextAt(doc, to), AlphaTextAt(doc, from), kAlphaTextSize);
      std::memcpy(ChannelCommentAt(doc, to), ChannelCommentAt(doc, from),
                  kChannelCommentSize);
    }
    // The former tag space comes back as free channels 36-55.
    std::uint8_t first[kChannelRecordSize];
    std::memcpy(first, ChannelRecordAt(doc, side, 1), kChannelRecordSize);
    for (int ch = kFirstAlphaFreedChannel; ch <= kLastAlphaFreedChannel; ++ch) {
      std::memcpy(ChannelRecordAt(doc, side, ch), first, kChannelRecordSize);
      ClearChannel(doc, side, ch);
    }
  }
  RefreshOperatingChannels(doc);
}

class DLGPROCMAIN : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    // The lists hold their entries from the resource; the controls are set
    // from the document by the first RefreshMainPanel.
    panel = &dlg;
    dlg.LimitText(kIdComment, kDocCommentMaxChars);
  }
  void OnCommand(DialogContext& /*dlg*/, int id, Notify code) override {
    if (id == kIdAlphaMode && code == Notify::kClicked)
      ToggleAlphaNumericMode();
    // Enter and Escape do nothing in the panel.
  }
  // The panel lives as long as the main window; closing goes through the
  // main window's close request.
  void OnClose(DialogContext& /*dlg*/) override {}
};

}  // namespace

void RefreshMainPanel() {
  if (panel == nullptr) return;
  DialogContext& dlg = *panel;
  const RadioDoc& doc = CurrentDoc();

  dlg.Select(kIdBatterySaver, Field(doc, kBatterySaverBits));
  dlg.Select(kIdAutoPowerOff, Field(doc, kAutoPowerOffBits));
  shown.scan_stop_left = ScanStopIndex(Field(doc, kScanStopLeftBits));
  dlg.Select(kIdScanStopLeft, shown.scan_stop_left);
  shown.scan_stop_right = ScanStopIndex(Field(doc, kScanStopRightBits));
  dlg.Select(kIdScanStopRight, shown.scan_stop_right);
  RefreshChecks(dlg, doc, std::begin(kLampChecks), std::end(kLampChecks));
  dlg.SetItemText(kIdComment, VisibleText(DocComment(doc)));
  shown.comment = FieldComment(dlg);
  RefreshChecks(dlg, doc, std::begin(kLockChecks), std::end(kLockChecks));

  // Duplex value 3 has no meaning of its own and shows as off.
  const int duplex = Field(doc, kDuplexModeBits);
  shown.duplex = duplex == kDuplexNormalAudio || duplex == kDuplexReducedAudio
                     ? duplex
                     : kDuplexOff;
  dlg.SetChecked(kIdDuplexOff, shown.duplex == kDuplexOff);
  dlg.SetChecked(kIdDuplexNormal, shown.duplex == kDuplexNormalAudio);
  dlg.SetChecked(kIdDuplexReduced, shown.duplex == kDuplexReducedAudio);

  RefreshChecks(dlg, doc, std::begin(kToggleChecks), std::end(kToggleChecks));
  dlg.SetChecked(kIdAlphaMode, IsAlphaMode(doc));
}

void StoreMainPanel() {
  if (panel == nullptr) return;
  DialogContext& dlg = *panel;
  RadioDoc& doc = CurrentDoc();

  StoreIndexList(dlg, doc, kIdBatterySaver, kBatterySaverBits,
                 kBatterySaverChoices);
  StoreIndexList(dlg, doc, kIdAutoPowerOff, kAutoPowerOffBits,
                 kAutoPowerOffChoices);
  StoreScanStop(dlg, doc, kIdScanStopLeft, kScanStopLeftBits,
                shown.scan_stop_left);
  StoreScanStop(dlg, doc, kIdScanStopRight, kScanStopRightBits,
                shown.scan_stop_right);
  StoreChecks(dlg, doc, std::begin(kLampChecks), std::end(kLampChecks));

  // A comment the field cannot show as it is stored (text from another
  // character set, or one without its terminator) stays as it is until the
  // user edits it.
  const std::string comment = FieldComment(dlg);
  if (comment != shown.comment && comment != DocComment(doc)) {
    std::memcpy(doc.data() + kDocCommentOffset, comment.c_str(),
                comment.size() + 1);
    shown.comment = comment;
    MarkModified();
  }

  StoreChecks(dlg, doc, std::begin(kLockChecks), std::end(kLockChecks));
  StoreDuplex(dlg, doc);
  StoreChecks(dlg, doc, std::begin(kToggleChecks), std::end(kToggleChecks));

  // The A/N flag changes only through ToggleAlphaNumericMode, which moves
  // the channels with it; a box that disagrees is shown from the flag again.
  if (dlg.IsChecked(kIdAlphaMode) != IsAlphaMode(doc))
    dlg.SetChecked(kIdAlphaMode, IsAlphaMode(doc));
}

void ToggleAlphaNumericMode() {
  RadioDoc& doc = CurrentDoc();
  if (IsAlphaMode(doc)) {
    SwitchAlphaModeOff(doc);
    return;
  }
  if (AnyAlphaFreedChannelProgrammed(doc)) {
    TheUi().MessageBox(MainOwner(), kAlphaRefusal, kAlphaCaption, Icon::kError,
                       Buttons::kOk);
    if (panel != nullptr) panel->SetChecked(kIdAlphaMode, false);
    return;
  }
  SwitchAlphaModeOn(doc);
}

DialogProc& MainPanelProc() {
  static DLGPROCMAIN proc;
  return proc;
}

void DetachMainPanel() { panel = nullptr; }

}  // namespace corvane
