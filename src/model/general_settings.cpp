#include "model/general_settings.h"

#include <cstring>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/side.h"

namespace corvane {
namespace {

// The scan-limit channels L1, U1, L2, U2: 56-59 without A/N mode, 36-39
// with it.
constexpr int kScanLimitCount = 4;
constexpr int kPlainScanLimitFirst = 56;
constexpr int kAlphaScanLimitFirst = 36;

}  // namespace

int ShownDuplexMode(const RadioDoc& doc) {
  const int duplex = ImageField(doc, kDuplexModeBits);
  return duplex == kDuplexNormalAudio || duplex == kDuplexReducedAudio
             ? duplex
             : kDuplexOff;
}

void SetDuplexMode(RadioDoc& doc, int mode) {
  std::uint8_t& level1 = ImageByte(doc, kAudioLevel1);
  std::uint8_t& level2 = ImageByte(doc, kAudioLevel2);
  std::uint8_t& saved1 = ImageByte(doc, kSavedAudioLevel1);
  std::uint8_t& saved2 = ImageByte(doc, kSavedAudioLevel2);
  if (ImageField(doc, kDuplexModeBits) == kDuplexReducedAudio) {
    if (saved1 > level1) level1 = saved1;
    if (saved2 > level2) level2 = saved2;
  }
  if (mode == kDuplexReducedAudio) {
    saved1 = level1;
    saved2 = level2;
    level1 = static_cast<std::uint8_t>(level1 * 3 / 4);
    level2 = static_cast<std::uint8_t>(level2 * 3 / 4);
  }
  SetImageField(doc, kDuplexModeBits, mode);
}

bool CanSwitchAlphaModeOn(const RadioDoc& doc) {
  for (Side side : {Side::kLeft, Side::kRight})
    for (int ch = kFirstAlphaFreedChannel; ch <= kLastAlphaFreedChannel; ++ch)
      if (IsChannelProgrammed(doc, side, ch)) return false;
  return true;
}

void SwitchAlphaModeOn(RadioDoc& doc) {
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

}  // namespace corvane
