#include "model/shown_settings.h"

#include "model/paging_fields.h"

namespace corvane {
namespace {

template <std::size_t N>
ShownSetting List(const char* label, SettingKind kind, ImageBits bits,
                  const char* const (&texts)[N]) {
  return ShownSetting{label, kind, bits, texts, static_cast<int>(N)};
}

ShownSetting Check(const char* label, ImageBits bits) {
  return ShownSetting{label, SettingKind::kCheck, bits};
}

ShownSetting InvertedCheck(const char* label, ImageBits bits) {
  return ShownSetting{label, SettingKind::kInvertedCheck, bits};
}

}  // namespace

int ScanStopIndex(int value) { return value == 0 ? 0 : value - 1; }

const std::vector<ShownSetting>& PanelSettings() {
  static const std::vector<ShownSetting> settings = {
      List("Battery Saver", SettingKind::kList, kBatterySaverBits,
           kBatterySaverTexts),
      List("Auto Power Off", SettingKind::kList, kAutoPowerOffBits,
           kAutoPowerOffTexts),
      List("Scan Stop Mode Left", SettingKind::kScanStop, kScanStopLeftBits,
           kScanStopTexts),
      List("Scan Stop Mode Right", SettingKind::kScanStop, kScanStopRightBits,
           kScanStopTexts),
      Check("Auto Lamp-on External power", kLampExternalPowerBit),
      Check("Auto Lamp-on Scan stop", kLampScanStopBit),
      Check("Auto Lamp-on Page/message", kLampPageMessageBit),
      Check("Lock Switch Controls Locked", kLockSwitchBit),
      Check("Lock Switch Controls PL - Push to talk", kLockPttBit),
      Check("Lock Switch Controls KL - Keypad", kLockKeypadBit),
      Check("Lock Switch Controls DL - Dial", kLockDialBit),
      Check("Lock Switch Controls VL - Volume", kLockVolumeBit),
      List("Duplex Mode", SettingKind::kDuplex, kDuplexModeBits, kDuplexTexts),
      Check("Subchan mute", kSubchannelMuteBit),
      Check("Auto repeater shift", kAutoRepeaterShiftBit),
      Check("Keypad beep", kKeypadBeepBit),
      Check("General coverage receive", kGeneralCoverageBit),
      Check("Dial controls volume", kDialControlsVolumeBit),
      Check("Dial auto-enables scope", kDialEnablesScopeBit),
      Check("TX Power Saver", kTxPowerSaverBit),
      Check("Keypad autodial mode", kKeypadAutodialBit),
      Check("User help messages", kUserHelpBit),
      InvertedCheck("DTMF fast playback", kDtmfSlowPlaybackBit),
      Check("DTMF holds PTT", kDtmfHoldsPttBit),
      Check("Allow splinter chan. entry", kAllowSplinterEntryBit),
      Check("Memory A/N display", kAlphaModeBit),
  };
  return settings;
}

const std::vector<ShownSetting>& PagingOptionSettings() {
  static const std::vector<ShownSetting> settings = {
      List("Answer Back", SettingKind::kList, kAnswerBackBits,
           kAnswerBackTexts),
      List("Page Rings", SettingKind::kList, kPageRingsBits, kRingsTexts),
      List("Page Ring Type", SettingKind::kList, kPageRingTypeBits,
           kRingTypeTexts),
      Check("One Touch", kOneTouchBit),
      Check("Long TX delay", kLongTxDelayBit),
      List("Message Mode", SettingKind::kList, kMessageModeBits,
           kMessageModeTexts),
      Check("CW Play", kCwPlayBit),
      InvertedCheck("New overwrites oldest", kKeepOldestMessageBit),
      List("CTCSS Bell Rings", SettingKind::kList, kBellRingsBits, kRingsTexts),
      List("CTCSS Bell Ring Type", SettingKind::kList, kBellRingTypeBits,
           kRingTypeTexts),
  };
  return settings;
}

std::string ShownSettingText(const RadioDoc& doc, const ShownSetting& setting) {
  const int value = ImageField(doc, setting.bits);
  int index = value;
  switch (setting.kind) {
    case SettingKind::kCheck:
      return value != 0 ? "on" : "off";
    case SettingKind::kInvertedCheck:
      return value == 0 ? "on" : "off";
    case SettingKind::kScanStop:
      index = ScanStopIndex(value);
      break;
    case SettingKind::kDuplex:
      index = ShownDuplexMode(doc);
      break;
    case SettingKind::kList:
      if (value >= setting.entry_count) index = setting.entry_count - 1;
      break;
  }
  return setting.entries[index];
}

}  // namespace corvane
