// The radio-wide settings of a document: the GeneralSettings bits, the
// duplex mode with its audio-level rule, and the Alpha/Numeric switch that
// moves channels when the radio trades channels for names. Image offsets.
#pragma once

#include <cstdint>

#include "document/bytes.h"
#include "document/radio_doc.h"
#include "model/clone_image_layout.h"

namespace corvane {

// One bit field of the image: its byte and the mask of its bits.
struct ImageBits {
  int offset;
  std::uint8_t mask;
};

// The field under `bits`, shifted down to bit 0.
inline int ImageField(const RadioDoc& doc, ImageBits bits) {
  return GetField(ImageByte(doc, bits.offset), bits.mask);
}
// Writes `value` into `bits`, leaving every other bit of the byte alone.
inline void SetImageField(RadioDoc& doc, ImageBits bits, int value) {
  SetField(ImageByte(doc, bits.offset), bits.mask, value);
}

// Drop-down settings.
inline constexpr ImageBits kBatterySaverBits{0x9E3, 0xE0};   // 0 off - 7 auto
inline constexpr ImageBits kAutoPowerOffBits{0x7E9, 0x30};   // 0 off - 3
inline constexpr ImageBits kScanStopLeftBits{0x7EC, 0xC0};   // 1 pause - 3 halt
inline constexpr ImageBits kScanStopRightBits{0x7EE, 0xC0};  // as the Left
inline constexpr ImageBits kDuplexModeBits{0x9E4, 0xC0};     // 0 off, 1, 2

// Auto lamp-on.
inline constexpr ImageBits kLampExternalPowerBit{0x7E7, 0x10};
inline constexpr ImageBits kLampScanStopBit{0x7E7, 0x40};
inline constexpr ImageBits kLampPageMessageBit{0x7E7, 0x20};

// Lock switch and what it covers.
inline constexpr ImageBits kLockSwitchBit{0x9E3, 0x04};
inline constexpr ImageBits kLockPttBit{0x7EA, 0x04};
inline constexpr ImageBits kLockKeypadBit{0x7EA, 0x01};
inline constexpr ImageBits kLockDialBit{0x7EA, 0x02};
inline constexpr ImageBits kLockVolumeBit{0x7EA, 0x08};

inline constexpr ImageBits kSubchannelMuteBit{0x9E2, 0x01};

// Toggles.
inline constexpr ImageBits kAutoRepeaterShiftBit{0x7E9, 0x08};
inline constexpr ImageBits kKeypadBeepBit{0x7E8, 0x08};
inline constexpr ImageBits kGeneralCoverageBit{0x9E4, 0x10};
inline constexpr ImageBits kDialControlsVolumeBit{0x7E8, 0x01};
inline constexpr ImageBits kDialEnablesScopeBit{0x7E9, 0x04};
inline constexpr ImageBits kTxPowerSaverBit{0x7E8, 0x02};
inline constexpr ImageBits kKeypadAutodialBit{0x9E2, 0x40};
inline constexpr ImageBits kUserHelpBit{0x7E9, 0x80};
// Stored inverted: 0 means fast playback on.
inline constexpr ImageBits kDtmfSlowPlaybackBit{0x7E7, 0x04};
inline constexpr ImageBits kDtmfHoldsPttBit{0x7E8, 0x04};
inline constexpr ImageBits kAllowSplinterEntryBit{0x7E7, 0x08};
inline constexpr ImageBits kAlphaModeBit{kAlphaModeByte, kAlphaModeMask};

// AudioLevels: two level bytes and the copies saved while reduced audio is
// on.
inline constexpr int kAudioLevel1 = kAudioLevelsOffset;           // 0xAEB
inline constexpr int kAudioLevel2 = kAudioLevelsOffset + 1;       // 0xAEC
inline constexpr int kSavedAudioLevel1 = kAudioLevelsOffset + 2;  // 0xAED
inline constexpr int kSavedAudioLevel2 = kAudioLevelsOffset + 3;  // 0xAEE

// Duplex mode values.
inline constexpr int kDuplexOff = 0;
inline constexpr int kDuplexNormalAudio = 1;
inline constexpr int kDuplexReducedAudio = 2;

// The duplex mode as the panel shows it: value 3 has no meaning of its own
// and shows as off.
int ShownDuplexMode(const RadioDoc& doc);
// Sets the duplex mode (0-2). Reduced audio lowers both levels to three
// quarters and keeps the former levels; leaving it brings them back, unless
// they were raised meanwhile.
void SetDuplexMode(RadioDoc& doc, int mode);

// Channels that A/N mode gives up: 36-55 of the 59-channel numbering.
inline constexpr int kFirstAlphaFreedChannel = 36;
inline constexpr int kLastAlphaFreedChannel = 55;

// Whether A/N mode can be switched on: no channel 36-55 is programmed on
// either Side.
bool CanSwitchAlphaModeOn(const RadioDoc& doc);
// A/N mode on: the scan-limit channels move from 56-59 to 36-39 with their
// names and comments, and every channel's name goes into its tag.
void SwitchAlphaModeOn(RadioDoc& doc);
// A/N mode off: the names and comments of the scan-limit channels go back
// to 56-59, and 36-55 come back as free channels.
void SwitchAlphaModeOff(RadioDoc& doc);

}  // namespace corvane
