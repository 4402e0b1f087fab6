/*
 * Pins down the byte layout of one 16-byte channel record and the conversions around it: packed
 * decimal frequencies, bit fields that share bytes, the tone table and the derived transmit
 * frequency. The checks build on each other: packed decimal is tested on plain byte arrays, then
 * the accessors on filled records, then derived values on the two default records or copies of
 * them. Tests that write do so on local data, so their order does not matter.
 */
#include "model/channel_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "document/bytes.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Record = std::array<std::uint8_t, kChannelRecordSize>;

// Bytes 0 to 3 hold the receive frequency and 4 to 7 the offset, both packed decimal, so 14 50 00
// 00 reads as 14500000 and 00 06 00 00 as 60000. Byte 9 is tone index 8, and 0x05 in byte 12 is
// the high power flag 0x04 plus power level 1.
constexpr Record kLeftDefault = {0x14, 0x50, 0x00, 0x00, 0x00, 0x06,
                                 0x00, 0x00, 0x00, 0x08, 0x40, 0x00,
                                 0x05, 0x00, 0x00, 0x00};
constexpr Record kRightDefault = {0x43, 0x30, 0x00, 0x00, 0x00, 0x50,
                                  0x00, 0x00, 0x00, 0x08, 0x45, 0x00,
                                  0x05, 0x00, 0x00, 0x00};

// ---------------------------------------------------------------------------
// Packed decimal.

struct BcdCase {
  Bytes bytes;
  int digits;
  std::int32_t value;
};

// A nibble is weighted by its power of ten with no check that it is a decimal digit, so FF FF FF
// FF gives 15 * 11111111 = 166666665, still within 32 bits. The digit count, not the array length,
// ends the read: 3 digits of 14 65 give 146, and 0 digits give 0.
TEST(UnpackBcd, ReadsFromTheHighNibbleOfTheFirstByte) {
  for (const BcdCase& c : {
           BcdCase{{0x14, 0x65, 0x20, 0x00}, 8, 14652000},
           BcdCase{{0x00, 0x06, 0x00, 0x00}, 8, 60000},
           BcdCase{{0x99, 0x99, 0x99, 0x99}, 8, 99999999},
           BcdCase{{0x00, 0x00, 0x00, 0x00}, 8, 0},
           // Nibbles above 9 are used as they are.
           BcdCase{{0x00, 0x00, 0x00, 0x0A}, 8, 10},
           BcdCase{{0x14, 0x65, 0x20, 0x0A}, 8, 14652010},
           BcdCase{{0xFF, 0xFF, 0xFF, 0xFF}, 8, 166666665},
           BcdCase{{0x14, 0x65}, 4, 1465},
           BcdCase{{0x14, 0x65}, 3, 146},
           BcdCase{{0x14}, 0, 0},
       }) {
    EXPECT_EQ(UnpackBcd(c.bytes.data(), c.digits), c.value) << c.value;
  }
}

TEST(PackBcd, WritesWholeBytesFromTheLeastSignificantEnd) {
  for (const BcdCase& c : {
           BcdCase{{0x14, 0x65, 0x20, 0x00}, 8, 14652000},
           BcdCase{{0x00, 0x06, 0x00, 0x00}, 8, 60000},
           BcdCase{{0x00, 0x00, 0x00, 0x00}, 8, 0},
           BcdCase{{0x99, 0x99, 0x99, 0x99}, 8, 99999999},
           // 10^8 and more lose their leading digits.
           BcdCase{{0x23, 0x45, 0x67, 0x89}, 8, 123456789},
           BcdCase{{0x00, 0x00, 0x00, 0x00}, 8, 100000000},
           BcdCase{{0x14, 0x65}, 4, 1465},
       }) {
    // Starts at 0xFF so that both an unwritten byte and a write one past the end show in the
    // comparison; a zero fill would hide a missing leading 00.
    Bytes written(c.bytes.size() + 1, 0xFF);  // guard byte behind
    PackBcd(written.data(), c.value, c.digits);
    Bytes expected = c.bytes;
    expected.push_back(0xFF);
    EXPECT_EQ(written, expected) << c.value;
  }
}

// Output goes in whole bytes, so the odd third digit is dropped: 12345 packed to 3 digits leaves
// just 45 in one byte. The 0xEE bytes on both sides reveal a write that runs over in either
// direction.
TEST(PackBcd, OddDigitCountStaysInsideItsBytes) {
  std::uint8_t bytes[3] = {0xEE, 0xEE, 0xEE};
  PackBcd(bytes + 1, 12345, 3);  // digits / 2 = 1 byte
  EXPECT_EQ(bytes[0], 0xEE);
  EXPECT_EQ(bytes[1], 0x45);
  EXPECT_EQ(bytes[2], 0xEE);
}

TEST(PackBcd, RoundTripsEveryEightDigitFrequency) {
  // The step takes 1001 samples from 0 to 99991000 and changes the last digit from one sample to
  // the next. The sum that ends the loop, 100090991, still fits in 32 bits.
  for (std::int32_t value = 0; value <= 99999999; value += 99991) {
    std::uint8_t bytes[4];
    PackBcd(bytes, value, 8);
    ASSERT_EQ(UnpackBcd(bytes, 8), value);
  }
}

// ---------------------------------------------------------------------------
// Field accessors touch only their bits.

struct FieldCase {
  const char* name;
  int byte;
  std::uint8_t mask;
  std::function<int(const std::uint8_t*)> get;
  std::function<void(std::uint8_t*, int)> set;
};

std::vector<FieldCase> Fields() {
  // Wraps a bool accessor pair as int functions, so flags run through the same loop as the numeric
  // fields, with the values 0 and 1.
  auto flag = [](bool (*get)(const std::uint8_t*),
                 void (*set)(std::uint8_t*, bool)) {
    return std::make_pair(
        std::function<int(const std::uint8_t*)>(
            [get](const std::uint8_t* r) { return get(r) ? 1 : 0; }),
        std::function<void(std::uint8_t*, int)>(
            [set](std::uint8_t* r, int v) { set(r, v != 0); }));
  };
  std::vector<FieldCase> fields = {
      {"ToneMode", 8, 0x03,
       [](const std::uint8_t* r) { return static_cast<int>(ToneModeOf(r)); },
       [](std::uint8_t* r, int v) {
         SetToneMode(r, static_cast<ToneMode>(v));
       }},
      {"ShiftMode", 8, 0x30, ShiftMode, SetShiftMode},
      {"ToneIndex", 9, 0x3F, ToneIndex, SetToneIndex},
      {"StepIndex", 10, 0x07, StepIndex, SetStepIndex},
      {"PageMode", 11, 0x70, PageMode, SetPageMode},
      {"PowerLevel", 12, 0x03, PowerLevel, SetPowerLevel},
      {"SplinterFlag", 12, 0x30, SplinterFlag, SetSplinterFlag},
  };
  auto add_flag = [&](const char* name, int byte, std::uint8_t mask,
                      bool (*get)(const std::uint8_t*),
                      void (*set)(std::uint8_t*, bool)) {
    auto [g, s] = flag(get, set);
    fields.push_back({name, byte, mask, g, s});
  };
  add_flag("HasAlphaTag", 8, 0x04, HasAlphaTag, SetHasAlphaTag);
  add_flag("AmReceive", 8, 0x08, AmReceive, SetAmReceive);
  add_flag("SkipScan", 8, 0x40, SkipScan, SetSkipScan);
  add_flag("HighPower", 12, 0x04, HighPower, SetHighPower);
  return fields;
}

TEST(ChannelRecordFields, EachSetterChangesOnlyItsOwnBits) {
  for (const FieldCase& field : Fields()) {
    SCOPED_TRACE(field.name);
    // Reading the mask through itself yields the largest value the field can hold, so the loop
    // covers its full range, for example 0 to 3 for mask 0x30.
    const int max = GetField(field.mask, field.mask);
    for (std::uint8_t background : {0x00, 0xFF, 0xA5}) {
      for (int value = 0; value <= max; ++value) {
        Record record;
        record.fill(background);
        field.set(record.data(), value);
        EXPECT_EQ(field.get(record.data()), value);
        for (int i = 0; i < kChannelRecordSize; ++i) {
          // Bits that must still equal the background: for ShiftMode, ~0x30 = 0xCF in byte 8 and
          // 0xFF in the other bytes.
          const std::uint8_t keep =
              i == field.byte ? static_cast<std::uint8_t>(~field.mask) : 0xFF;
          ASSERT_EQ(record[i] & keep, background & keep)
              << "byte " << i << " value " << value;
        }
      }
    }
  }
}

TEST(ChannelRecordFields, FrequenciesUseTheirOwnFourBytes) {
  Record record;
  record.fill(0xEE);
  SetRxFrequency(record.data(), 14652000);
  SetOffsetOrTx(record.data(), 60000);
  const Record expected = {0x14, 0x65, 0x20, 0x00, 0x00, 0x06, 0x00, 0x00,
                           0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(record, expected);
  EXPECT_EQ(RxFrequency(record.data()), 14652000);
  EXPECT_EQ(OffsetOrTx(record.data()), 60000);
}

TEST(ChannelRecordFields, DefaultRecordsReadAsTheRadioHoldsThem) {
  struct Expected {
    const Record* record;
    std::int32_t rx, offset;
    int step;
  };
  for (const Expected& e : {Expected{&kLeftDefault, 14500000, 60000, 0},
                            Expected{&kRightDefault, 43300000, 500000, 5}}) {
    const std::uint8_t* r = e.record->data();
    EXPECT_EQ(RxFrequency(r), e.rx);
    EXPECT_EQ(OffsetOrTx(r), e.offset);
    EXPECT_EQ(ShiftMode(r), kShiftSimplex);
    EXPECT_EQ(ToneModeOf(r), ToneMode::kNone);
    EXPECT_EQ(ToneIndex(r), 8);
    EXPECT_EQ(CtcssToneTable[ToneIndex(r)], 885);
    EXPECT_EQ(StepIndex(r), e.step);
    EXPECT_EQ(PageMode(r), 0);
    EXPECT_TRUE(HighPower(r));
    EXPECT_EQ(PowerLevel(r), 1);
    EXPECT_EQ(PowerChoice(r), kPowerChoiceHigh);
    EXPECT_EQ(SplinterFlag(r), 0);
    EXPECT_FALSE(HasAlphaTag(r));
    EXPECT_FALSE(SkipScan(r));
    EXPECT_EQ(TransmitFrequency(r), e.rx);
  }
}

TEST(PowerChoice, HighKeepsTheLowLevelAndLowClearsHigh) {
  Record record = kLeftDefault;
  record[12] = 0xCA;  // carried bits 3, 6, 7 set, PowerLevel 2, not high
  EXPECT_EQ(PowerChoice(record.data()), 2);
  SetPowerChoice(record.data(), kPowerChoiceHigh);
  // Just the flag 0x04 is added. Level 2 stays underneath, though PowerChoice now reports 4
  // because the flag outranks the level.
  EXPECT_EQ(record[12], 0xCE);
  EXPECT_EQ(PowerChoice(record.data()), 4);
  SetPowerChoice(record.data(), 1);
  EXPECT_EQ(record[12], 0xC9);
  EXPECT_EQ(PowerChoice(record.data()), 1);
  // Choices outside 0 to 4 are ignored and leave the byte as it was.
  for (int invalid : {-1, 5, 255}) {
    SetPowerChoice(record.data(), invalid);
    EXPECT_EQ(record[12], 0xC9) << invalid;
  }
}

// ---------------------------------------------------------------------------
// Tones, tables and the transmit frequency.

TEST(CtcssTones, TableAndLookup) {
  EXPECT_EQ(CtcssToneTable.front(), 670);
  EXPECT_EQ(CtcssToneTable[12], 1000);
  EXPECT_EQ(CtcssToneTable.back(), 2503);
  for (int i = 1; i < kCtcssToneCount; ++i) {
    EXPECT_LT(CtcssToneTable[i - 1], CtcssToneTable[i]) << i;
  }
  struct Case {
    std::uint16_t tone;
    int index;
  };
  // The lookup needs an exact match: 885 is found at 8, but 886 gives -1 rather than the nearest
  // tone.
  for (const Case& c :
       {Case{885, 8}, Case{886, -1}, Case{670, 0}, Case{2503, 38}, Case{0, -1},
        Case{1000, 12}, Case{65535, -1}}) {
    EXPECT_EQ(ToneIndexOf(c.tone), c.index) << c.tone;
  }
  for (int i = 0; i < kCtcssToneCount; ++i) {
    EXPECT_EQ(ToneIndexOf(CtcssToneTable[i]), i);
  }
}

TEST(ValueTables, TextsOfTheEditorLists) {
  EXPECT_STREQ(kStepTexts[0], "5 kHz");
  EXPECT_STREQ(kStepTexts[2], "12.5 kHz");
  EXPECT_STREQ(kStepTexts[6], "50 kHz");
  EXPECT_STREQ(kPowerTexts[0], "Economy");
  EXPECT_STREQ(kPowerTexts[3], "Low 3");
  EXPECT_STREQ(kPowerTexts[kPowerChoiceHigh], "High");
  EXPECT_STREQ(kPageModeTexts[0], "None");
  EXPECT_STREQ(kPageModeTexts[2], "Trigger Page");
  EXPECT_STREQ(kPageModeTexts[4], "CTCSS Bell");
}

TEST(TransmitFrequency, FollowsTheShiftMode) {
  struct Case {
    int shift;
    std::int32_t rx, offset_or_tx, tx;
  };
  // The second frequency field has two meanings: an offset in the plus and minus modes, and a
  // complete transmit frequency in the separate mode, where 60000 is returned as it stands. Sums
  // are not clipped to eight digits, so a caller must expect results below zero or above 99999999.
  for (const Case& c : {
           Case{kShiftSimplex, 14500000, 60000, 14500000},
           Case{kShiftMinus, 14500000, 60000, 14440000},
           Case{kShiftPlus, 14500000, 60000, 14560000},
           Case{kShiftSeparateTx, 14500000, 60000, 60000},
           Case{kShiftSeparateTx, 14500000, 14712000, 14712000},
           // No range correction here; the editor applies its own.
           Case{kShiftMinus, 50000, 60000, -10000},
           Case{kShiftPlus, 99999999, 99999999, 199999998},
       }) {
    Record record = kLeftDefault;
    SetRxFrequency(record.data(), c.rx);
    SetOffsetOrTx(record.data(), c.offset_or_tx);
    SetShiftMode(record.data(), c.shift);
    EXPECT_EQ(TransmitFrequency(record.data()), c.tx)
        << c.shift << " " << c.rx << " " << c.offset_or_tx;
  }
}

}  // namespace
}  // namespace corvane
