// BuildChannelSummary: the 120 ChannelSummary records of a radio data file.
#include "model/channel_summary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/bytes.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model_test_support.h"

namespace corvane {
namespace {

using namespace testing_support;

// One decoded 12-byte record: flags at byte 0, zero at byte 1, rx at 2-5, tx at 6-9 and tone at
// 10-11. The tx field is signed, unlike rx, because a minus shift can carry it below zero.
struct Summary {
  std::uint8_t flags;
  std::uint8_t zero;
  std::uint32_t rx;
  std::int32_t tx;
  std::uint16_t tone;
};

// The table starts at byte 180, so record 61 begins at 180 + 12 * 61 = 912. The index is not
// checked; 0 to 119 stays inside the 1440 bytes of the table.
const std::uint8_t* SummaryBytes(const RadioDoc& doc, int index) {
  return doc.data() + 180 + 12 * index;
}

// Multi-byte fields are assembled from little-endian bytes. The cast gives the stored bits of tx
// their sign back: 0xFFFFD8F0 becomes -10000.
Summary SummaryAt(const RadioDoc& doc, int index) {
  const std::uint8_t* p = SummaryBytes(doc, index);
  return {p[0], p[1], ReadLe32(p + 2),
          static_cast<std::int32_t>(ReadLe32(p + 6)), ReadLe16(p + 10)};
}

// Compares the whole record, so one with clear flags but a leftover frequency still counts as
// non-zero.
bool IsZeroSummary(const RadioDoc& doc, int index) {
  const std::uint8_t* p = SummaryBytes(doc, index);
  for (int i = 0; i < 12; ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

TEST(ChannelSummary, NewDocumentHasExactlyTheTwoFirstChannels) {
  RadioDoc doc = NewDoc();
  // With this fill, a build that skipped unprogrammed records instead of zeroing them would fail
  // the count below.
  std::memset(doc.data() + 180, 0xAA, 1440);  // stale table of an old save
  doc.bytes[56] = 0;                          // entry count rewritten
  doc.bytes[57] = 0;
  // Copied after the stale bytes and the zero count are in place, so later differences come from
  // the build alone.
  RadioDoc expected = doc;

  BuildChannelSummary(doc);

  int non_zero = 0;
  for (int index = 0; index < 120; ++index) {
    if (!IsZeroSummary(doc, index)) ++non_zero;
  }
  EXPECT_EQ(non_zero, 2);
  // A record index is 60 * side + channel, so Left channel 1 is record 1 and Right channel 1 is
  // record 61.
  const Summary left = SummaryAt(doc, 1);
  EXPECT_EQ(left.flags, 0x01);
  EXPECT_EQ(left.zero, 0);
  EXPECT_EQ(left.rx, 14500000u);
  EXPECT_EQ(left.tx, 14500000);
  EXPECT_EQ(left.tone, 885);
  const Summary right = SummaryAt(doc, 61);
  EXPECT_EQ(right.flags, 0x01);
  EXPECT_EQ(right.rx, 43300000u);
  EXPECT_EQ(right.tx, 43300000);
  EXPECT_EQ(right.tone, 885);

  // Only the table and the entry count changed.
  std::memcpy(expected.data() + 180, doc.data() + 180, 1440);
  // Byte 57 stays 0 here, which checks that the count of 120 does not spill into it.
  expected.bytes[56] = 120;
  EXPECT_EQ(FirstDifference(doc, expected), -1);
}

struct ShiftCase {
  int shift;
  std::int32_t tx;
};

// With 14500000 received and 60000 in the offset field, mode 1 gives 14500000 - 60000 = 14440000
// and mode 2 gives 14560000. Mode 3 takes the field itself as the transmit frequency, hence 60000.
TEST(ChannelSummary, TransmitFrequencyOfEachShiftMode) {
  for (const ShiftCase& c : {ShiftCase{0, 14500000}, ShiftCase{1, 14440000},
                             ShiftCase{2, 14560000}, ShiftCase{3, 60000}}) {
    RadioDoc doc = NewDoc();
    std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, 1);
    SetShiftMode(record, c.shift);  // record bytes 0-7: 14 50 00 00 00 06 00 00
    BuildChannelSummary(doc);
    const Summary s = SummaryAt(doc, 1);
    // The shift mode sits from bit 4 upward beside the programmed bit, so mode 2 gives 0x01 | 0x20
    // = 0x21.
    EXPECT_EQ(s.flags, 0x01 | (c.shift << 4)) << c.shift;
    EXPECT_EQ(s.rx, 14500000u);
    EXPECT_EQ(s.tx, c.tx) << c.shift;
  }
}

TEST(ChannelSummary, TransmitBelowZeroIsKeptAsComputed) {
  RadioDoc doc = NewDoc();
  std::uint8_t* record = ChannelRecordAt(doc, Side::kRight, 1);
  // Receiving on 50000 with an offset of 60000 gives -10000, which must be neither clamped to 0
  // nor made positive.
  SetRxFrequency(record, 50000);
  SetOffsetOrTx(record, 60000);
  SetShiftMode(record, kShiftMinus);
  BuildChannelSummary(doc);
  EXPECT_EQ(SummaryAt(doc, 61).tx, -10000);
}

TEST(ChannelSummary, ToneFlagsAndSkip) {
  // Tone mode 1 adds 0x02, mode 2 adds 0x02 and 0x04, and mode 3 adds nothing. Skip adds 0x08, so
  // mode 2 with skip is 0x01 + 0x02 + 0x04 + 0x08 = 0x0F.
  struct Case {
    int tone_mode;
    bool skip;
    std::uint8_t flags;
  };
  for (const Case& c :
       {Case{0, false, 0x01}, Case{1, false, 0x03}, Case{2, false, 0x07},
        Case{3, false, 0x01}, Case{0, true, 0x09}, Case{2, true, 0x0F}}) {
    RadioDoc doc = NewDoc();
    std::uint8_t* record = ChannelRecordAt(doc, Side::kRight, 1);
    SetToneMode(record, static_cast<ToneMode>(c.tone_mode));
    SetSkipScan(record, c.skip);
    // Bits the summary does not describe must not leak into the flags.
    SetHasAlphaTag(record, true);
    SetAmReceive(record, true);
    record[8] |= 0x80;
    BuildChannelSummary(doc);
    EXPECT_EQ(SummaryAt(doc, 61).flags, c.flags)
        << c.tone_mode << " " << c.skip;
  }
}

TEST(ChannelSummary, ToneOfTheTableOrOneThousand) {
  struct Case {
    int tone_index;
    std::uint16_t tone;
  };
  // Index 38 is the last one with its own tone; from 39 on the result is 1000. Index 12 gives 1000
  // as well, so that value alone does not reveal a fallback.
  for (const Case& c :
       {Case{0, 670}, Case{8, 885}, Case{12, 1000}, Case{38, 2503},
        Case{39, 1000}, Case{45, 1000}, Case{63, 1000}}) {
    RadioDoc doc = NewDoc();
    SetToneIndex(ChannelRecordAt(doc, Side::kLeft, 1), c.tone_index);
    BuildChannelSummary(doc);
    EXPECT_EQ(SummaryAt(doc, 1).tone, c.tone) << c.tone_index;
  }
}

TEST(ChannelSummary, EveryProgrammedChannelIncludingScanLimits) {
  for (bool alpha : {true, false}) {
    SCOPED_TRACE(alpha ? "A/N on" : "A/N off");
    RadioDoc doc = NewDoc();
    SetAlphaModeBit(doc, alpha);
    const int count = ChannelCount(doc);
    for (Side side : {Side::kLeft, Side::kRight}) {
      for (int channel = 1; channel <= count; ++channel) {
        std::uint8_t* record = ChannelRecordAt(doc, side, channel);
        // The frequency encodes channel and side, so a record written to the wrong place is
        // noticed: channel 4 has 14004000 on the Left and 14004001 on the Right.
        SetRxFrequency(record, 14000000 + 1000 * channel + SideIndex(side));
        SetShiftMode(record, kShiftSimplex);
        // Every third channel stays free.
        SetChannelProgrammed(doc, side, channel, channel % 3 != 0);
      }
    }
    BuildChannelSummary(doc);
    for (int index = 0; index < 120; ++index) {
      const int side = index / 60;
      const int channel = index % 60;
      // Records 0 and 60 map to channel 0 and must stay empty, as must channels above the count of
      // the current A/N setting.
      const bool expected =
          channel >= 1 && channel <= count && channel % 3 != 0;
      ASSERT_EQ(!IsZeroSummary(doc, index), expected) << index;
      if (expected) {
        EXPECT_EQ(SummaryAt(doc, index).rx,
                  static_cast<std::uint32_t>(14000000 + 1000 * channel + side))
            << index;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
