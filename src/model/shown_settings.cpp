/*
 * Describes the radio-wide settings as two tables of label, kind, bits and texts, and turns any
 * row of them into the text shown for a document. The small builders fill in a row according to
 * its kind, and ShownSettingText reads the row's bits from the document and lets the kind decide
 * how the value becomes an entry or an on/off text.
 */
#include "model/shown_settings.h"

#include "model/paging_fields.h"

namespace corvane {
namespace {

// The entry count comes from the array's type, so it cannot drift from the table. Only the pointer
// is kept, so the texts must outlive the setting.
template <std::size_t N>
ShownSetting List(const char* label, SettingKind kind, ImageBits bits,
                  const char* const (&texts)[N]) {
  return ShownSetting{label, kind, bits, texts, static_cast<int>(N)};
}

// Leaves entries null and the count 0, which is fine because ShownSettingText returns for both
// check kinds before it looks at the entries.
ShownSetting Check(const char* label, ImageBits bits) {
  return ShownSetting{label, SettingKind::kCheck, bits};
}

ShownSetting InvertedCheck(const char* label, ImageBits bits) {
  return ShownSetting{label, SettingKind::kInvertedCheck, bits};
}

}  // namespace

// Values 0 and 1 both give index 0, 2 gives 1 and 3 gives 2.
int ScanStopIndex(int value) { return value == 0 ? 0 : value - 1; }

const std::vector<ShownSetting>& PanelSettings() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The DTMF bit means slow playback while its label says fast, hence the inverted check.
  static const std::vector<ShownSetting> settings = {
      List(TrLater("Battery Saver"), SettingKind::kList, kBatterySaverBits,
           kBatterySaverTexts),
      List(TrLater("Auto Power Off"), SettingKind::kList, kAutoPowerOffBits,
           kAutoPowerOffTexts),
      List(TrLater("Scan Stop Mode Left"), SettingKind::kScanStop,
           kScanStopLeftBits, kScanStopTexts),
      List(TrLater("Scan Stop Mode Right"), SettingKind::kScanStop,
           kScanStopRightBits, kScanStopTexts),
      Check(TrLater("Auto Lamp-on External power"), kLampExternalPowerBit),
      Check(TrLater("Auto Lamp-on Scan stop"), kLampScanStopBit),
      Check(TrLater("Auto Lamp-on Page/message"), kLampPageMessageBit),
      Check(TrLater("Lock Switch Controls Locked"), kLockSwitchBit),
      Check(TrLater("Lock Switch Controls PL - Push to talk"), kLockPttBit),
      Check(TrLater("Lock Switch Controls KL - Keypad"), kLockKeypadBit),
      Check(TrLater("Lock Switch Controls DL - Dial"), kLockDialBit),
      Check(TrLater("Lock Switch Controls VL - Volume"), kLockVolumeBit),
      List(TrLater("Duplex Mode"), SettingKind::kDuplex, kDuplexModeBits,
           kDuplexTexts),
      Check(TrLater("Subchan mute"), kSubchannelMuteBit),
      Check(TrLater("Auto repeater shift"), kAutoRepeaterShiftBit),
      Check(TrLater("Keypad beep"), kKeypadBeepBit),
      Check(TrLater("General coverage receive"), kGeneralCoverageBit),
      Check(TrLater("Dial controls volume"), kDialControlsVolumeBit),
      Check(TrLater("Dial auto-enables scope"), kDialEnablesScopeBit),
      Check(TrLater("TX Power Saver"), kTxPowerSaverBit),
      Check(TrLater("Keypad autodial mode"), kKeypadAutodialBit),
      Check(TrLater("User help messages"), kUserHelpBit),
      InvertedCheck(TrLater("DTMF fast playback"), kDtmfSlowPlaybackBit),
      Check(TrLater("DTMF holds PTT"), kDtmfHoldsPttBit),
      Check(TrLater("Allow splinter chan. entry"), kAllowSplinterEntryBit),
      Check(TrLater("Memory A/N display"), kAlphaModeBit),
  };
  return settings;
}

const std::vector<ShownSetting>& PagingOptionSettings() {
  // The ring type, answer back and message mode fields are two bits wide but have three texts
  // each, so a stored 3 is possible and shows as the last entry, for example "CW" for a ring type.
  static const std::vector<ShownSetting> settings = {
      List(TrLater("Answer Back"), SettingKind::kList, kAnswerBackBits,
           kAnswerBackTexts),
      List(TrLater("Page Rings"), SettingKind::kList, kPageRingsBits,
           kRingsTexts),
      List(TrLater("Page Ring Type"), SettingKind::kList, kPageRingTypeBits,
           kRingTypeTexts),
      Check(TrLater("One Touch"), kOneTouchBit),
      Check(TrLater("Long TX delay"), kLongTxDelayBit),
      List(TrLater("Message Mode"), SettingKind::kList, kMessageModeBits,
           kMessageModeTexts),
      Check(TrLater("CW Play"), kCwPlayBit),
      InvertedCheck(TrLater("New overwrites oldest"), kKeepOldestMessageBit),
      List(TrLater("CTCSS Bell Rings"), SettingKind::kList, kBellRingsBits,
           kRingsTexts),
      List(TrLater("CTCSS Bell Ring Type"), SettingKind::kList,
           kBellRingTypeBits, kRingTypeTexts),
  };
  return settings;
}

std::string ShownSettingText(const RadioDoc& doc, const ShownSetting& setting) {
  const int value = ImageField(doc, setting.bits);
  int index = value;
  switch (setting.kind) {
    case SettingKind::kCheck:
      return value != 0 ? TrLater("on") : TrLater("off");
    case SettingKind::kInvertedCheck:
      return value == 0 ? TrLater("on") : TrLater("off");
    case SettingKind::kScanStop:
      index = ScanStopIndex(value);
      break;
    case SettingKind::kDuplex:
      // The index is worked out from the document as a whole; the value read from the setting's
      // bits is not used here.
      index = ShownDuplexMode(doc);
      break;
    case SettingKind::kList:
      // Keeps the index inside the table: with three entries, a value of 3 becomes index 2.
      if (value >= setting.entry_count) index = setting.entry_count - 1;
      break;
  }
  return setting.entries[index];
}

}  // namespace corvane
