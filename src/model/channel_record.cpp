// Field accessors of the 16-byte ChannelRecord, its packed-decimal codec and
// the value tables the small fields index. Every setter changes only the
// bits of its own field; all other bits of the record are carried.
#include "model/channel_record.h"

#include <cstdio>

#include "document/bytes.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Record bytes and field masks.
inline constexpr int kRxFrequencyByte = 0;
inline constexpr int kOffsetOrTxByte = 4;
// Two digits share a byte, so each frequency value fills four bytes: 0-3 for receive, 4-7 for
// offset or transmit.
inline constexpr int kFrequencyDigits = 8;

// The five masks of byte 8 do not overlap. Bit 7 belongs to none of them and is carried through
// every setter.
inline constexpr int kModeByte = 8;
inline constexpr std::uint8_t kToneModeMask = 0x03;
inline constexpr std::uint8_t kHasAlphaTagMask = 0x04;
inline constexpr std::uint8_t kAmReceiveMask = 0x08;
inline constexpr std::uint8_t kShiftModeMask = 0x30;
inline constexpr std::uint8_t kSkipScanMask = 0x40;

inline constexpr int kToneByte = 9;
// Six bits hold 0-63 but the tone table ends at 38, so a raw index has to be checked before it is
// used on the table.
inline constexpr std::uint8_t kToneIndexMask = 0x3F;

inline constexpr int kStepByte = 10;
inline constexpr std::uint8_t kStepIndexMask = 0x07;

inline constexpr int kPageByte = 11;
inline constexpr std::uint8_t kPageModeMask = 0x70;

// Low-power level, high-power bit and splinter flag share this byte; PowerChoice joins the first
// two into one choice.
inline constexpr int kPowerByte = 12;
inline constexpr std::uint8_t kPowerLevelMask = 0x03;
inline constexpr std::uint8_t kHighPowerMask = 0x04;
inline constexpr std::uint8_t kSplinterFlagMask = 0x30;

}  // namespace

// Records store the position in this table, so its order is part of the data format. Index 8, for
// instance, is 885, which is 88.5 Hz.
const std::array<std::uint16_t, kCtcssToneCount> CtcssToneTable = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,
    948,  974,  1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273,
    1318, 1365, 1413, 1462, 1514, 1567, 1622, 1679, 1738, 1799,
    1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};

// The three-bit step field can also hold 7, which has no text here; ShownStepIndex maps it to the
// last entry.
const std::array<const char*, kStepCount> kStepTexts = {
    TrLater("5 kHz"),  TrLater("10 kHz"), TrLater("12.5 kHz"),
    TrLater("15 kHz"), TrLater("20 kHz"), TrLater("25 kHz"),
    TrLater("50 kHz")};

// The first four entries line up with PowerLevel 0-3, and the fifth stands at kPowerChoiceHigh.
const std::array<const char*, kPowerChoiceCount> kPowerTexts = {
    TrLater("Economy"), TrLater("Low 1"), TrLater("Low 2"), TrLater("Low 3"),
    TrLater("High")};

const std::array<const char*, kPageModeCount> kPageModeTexts = {
    TrLater("None"), TrLater("Page"), TrLater("Trigger Page"), TrLater("Code"),
    TrLater("CTCSS Bell")};

// Even digit positions take the high nibble and odd ones the low nibble, from byte 0 on. Bytes
// 0x12 0x34 with four digits run through 1, 12, 123 and 1234.
std::int32_t UnpackBcd(const std::uint8_t* source, int digits) {
  // Unsigned accumulation: nibbles above 9 are taken as they are, and an
  // over-long digit count wraps instead of overflowing a signed value.
  std::uint32_t value = 0;
  for (int i = 0; i < digits; ++i) {
    const std::uint8_t byte = source[i / 2];
    const unsigned digit = (i % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    value = value * 10u + digit;
  }
  return static_cast<std::int32_t>(value);
}

// Fills from the last byte backwards, as the division yields the lowest digit first. 1234 in four
// digits writes 0x04 then 0x34 to byte 1, and 0x02 then 0x12 to byte 0. Digits of the value beyond
// the count are dropped, and smaller values get leading zeros.
void PackBcd(std::uint8_t* destination, std::int32_t value, int digits) {
  int position = digits / 2 - 1;
  for (int i = 0; i < digits && position >= 0; ++i) {
    const unsigned digit = static_cast<unsigned>(value % 10) & 0x0Fu;
    value /= 10;
    // The low nibble is assigned, which clears the old byte, and the high nibble is then merged
    // in. The order matters: merging first would mix with stale bits and then be overwritten.
    if (i % 2 == 0) {
      destination[position] = static_cast<std::uint8_t>(digit);
    } else {
      destination[position] =
          static_cast<std::uint8_t>(destination[position] | (digit << 4));
      --position;
    }
  }
}

// Eight nibbles of 15 would unpack to 166666665, so even a record with invalid digits stays within
// 32 bits, though it can exceed kLargestRecordValue.
std::int32_t RxFrequency(const std::uint8_t* record) {
  return UnpackBcd(record + kRxFrequencyByte, kFrequencyDigits);
}
void SetRxFrequency(std::uint8_t* record, std::int32_t value) {
  PackBcd(record + kRxFrequencyByte, value, kFrequencyDigits);
}
std::int32_t OffsetOrTx(const std::uint8_t* record) {
  return UnpackBcd(record + kOffsetOrTxByte, kFrequencyDigits);
}
void SetOffsetOrTx(std::uint8_t* record, std::int32_t value) {
  PackBcd(record + kOffsetOrTxByte, value, kFrequencyDigits);
}

// The two-bit field can yield 3 as well, so the result may be a value that stands for no tone of
// its own.
ToneMode ToneModeOf(const std::uint8_t* record) {
  return static_cast<ToneMode>(GetField(record[kModeByte], kToneModeMask));
}
void SetToneMode(std::uint8_t* record, ToneMode mode) {
  SetField(record[kModeByte], kToneModeMask, static_cast<int>(mode));
}
bool HasAlphaTag(const std::uint8_t* record) {
  return GetBit(record[kModeByte], kHasAlphaTagMask);
}
void SetHasAlphaTag(std::uint8_t* record, bool on) {
  SetBit(record[kModeByte], kHasAlphaTagMask, on);
}
bool AmReceive(const std::uint8_t* record) {
  return GetBit(record[kModeByte], kAmReceiveMask);
}
void SetAmReceive(std::uint8_t* record, bool on) {
  SetBit(record[kModeByte], kAmReceiveMask, on);
}
// The field is used as a plain number 0-3, matching the kShift constants, not as the masked bits
// in place.
int ShiftMode(const std::uint8_t* record) {
  return GetField(record[kModeByte], kShiftModeMask);
}
void SetShiftMode(std::uint8_t* record, int value) {
  SetField(record[kModeByte], kShiftModeMask, value);
}
bool SkipScan(const std::uint8_t* record) {
  return GetBit(record[kModeByte], kSkipScanMask);
}
void SetSkipScan(std::uint8_t* record, bool on) {
  SetBit(record[kModeByte], kSkipScanMask, on);
}
int ToneIndex(const std::uint8_t* record) {
  return GetField(record[kToneByte], kToneIndexMask);
}
void SetToneIndex(std::uint8_t* record, int value) {
  SetField(record[kToneByte], kToneIndexMask, value);
}
int StepIndex(const std::uint8_t* record) {
  return GetField(record[kStepByte], kStepIndexMask);
}
void SetStepIndex(std::uint8_t* record, int value) {
  SetField(record[kStepByte], kStepIndexMask, value);
}
int PageMode(const std::uint8_t* record) {
  return GetField(record[kPageByte], kPageModeMask);
}
void SetPageMode(std::uint8_t* record, int value) {
  SetField(record[kPageByte], kPageModeMask, value);
}
int PowerLevel(const std::uint8_t* record) {
  return GetField(record[kPowerByte], kPowerLevelMask);
}
void SetPowerLevel(std::uint8_t* record, int value) {
  SetField(record[kPowerByte], kPowerLevelMask, value);
}
bool HighPower(const std::uint8_t* record) {
  return GetBit(record[kPowerByte], kHighPowerMask);
}
void SetHighPower(std::uint8_t* record, bool on) {
  SetBit(record[kPowerByte], kHighPowerMask, on);
}
int SplinterFlag(const std::uint8_t* record) {
  return GetField(record[kPowerByte], kSplinterFlagMask);
}
void SetSplinterFlag(std::uint8_t* record, int value) {
  SetField(record[kPowerByte], kSplinterFlagMask, value);
}

// Only an exact match counts: 885 gives 8, while 880 gives -1 and is not rounded to a neighbour.
int ToneIndexOf(std::uint16_t tone_tenths) {
  for (int index = 0; index < kCtcssToneCount; ++index) {
    if (CtcssToneTable[index] == tone_tenths) return index;
  }
  return -1;
}

// Stored values 39-63 are only shown as 0; the record keeps what it holds until a setter is
// called. The two functions below work the same way.
int ShownToneIndex(const std::uint8_t* record) {
  const int tone = ToneIndex(record);
  return tone < kCtcssToneCount ? tone : 0;
}

int ShownStepIndex(const std::uint8_t* record) {
  const int step = StepIndex(record);
  return step < kStepCount ? step : kStepCount - 1;
}

int ShownPageMode(const std::uint8_t* record) {
  const int mode = PageMode(record);
  return mode < kPageModeCount ? mode : 0;
}

// An index outside the table, such as the -1 of ToneIndexOf, gives an empty text. 1000 is split
// into 100 and 0 and reads "100.0".
std::string ToneText(int tone_index) {
  if (tone_index < 0 || tone_index >= kCtcssToneCount) return std::string();
  const int tone = CtcssToneTable[tone_index];
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tone / 10, tone % 10);
  return text;
}

// The high-power bit outranks the level, which may still hold an earlier low-power setting.
int PowerChoice(const std::uint8_t* record) {
  return HighPower(record) ? kPowerChoiceHigh : PowerLevel(record);
}

// A choice outside 0-4 leaves the record untouched. Choice 2 clears the high-power bit and stores
// level 2, so PowerChoice reads back 2.
void SetPowerChoice(std::uint8_t* record, int choice) {
  if (choice < 0 || choice >= kPowerChoiceCount) return;
  if (choice == kPowerChoiceHigh) {
    // High power keeps the low-power level for when it is switched off.
    SetHighPower(record, true);
    return;
  }
  SetHighPower(record, false);
  SetPowerLevel(record, choice);
}

// The shift mode decides whether the second value is an offset or a frequency of its own. With
// 14600000 received and 60000 stored, minus gives 14540000, plus gives 14660000, and separate
// transmit gives 60000 itself. An offset larger than the receive value gives a negative result
// under minus, which the caller has to expect.
std::int32_t TransmitFrequency(const std::uint8_t* record) {
  const std::int32_t rx = RxFrequency(record);
  const std::int32_t f = OffsetOrTx(record);
  switch (ShiftMode(record)) {
    case kShiftMinus:
      return rx - f;
    case kShiftPlus:
      return rx + f;
    case kShiftSeparateTx:
      return f;
    default:
      return rx;
  }
}

}  // namespace corvane
