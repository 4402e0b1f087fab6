// What a merge writes: records of this radio type byte for byte, records
// rebuilt from the summary of another type, names, comments and tags, and
// sources whose headers point anywhere.
#include <gtest/gtest.h>

#include "merge_test_support.h"
#include "model/display_text.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// Left channel 3 of a source of this radio type: a record with every
// carried bit, the AlphaTag bit set, skipped on scan.
Record SourceRecord() {
  Record r = CarriedBitsRecord();
  r[8] |= 0x04 | 0x40;  // HasAlphaTag, SkipScan
  return r;
}

struct SameTypeCase {
  bool target_alpha;
  const char* alpha;  // name of the source channel
};

class SameTypeMergeTest : public MergeTest,
                          public ::testing::WithParamInterface<SameTypeCase> {};

TEST_P(SameTypeMergeTest, CopiesRecordsByteForByteAndTagsByTheName) {
  const SameTypeCase& c = GetParam();
  RadioDoc source = NewSource(false);
  Program(source, kL, 3, 14652000, SourceRecord(), c.alpha, "Club repeater");
  Program(source, kR, 50, 44012500, CarriedBitsRecord(), "UHF", "Far");
  SetAlphaMode(CurrentDoc(), c.target_alpha);
  Merge(SavedBytes(source), [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kStaticRadioType), "Radio Type: Yaesu FT-51");
    // Channel 1 of both Sides of the new source document is programmed.
    EXPECT_EQ(d.ItemText(kStaticAvailable), "4");
    d.Type(kEditStartChannel, "7");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  const RadioDoc& doc = CurrentDoc();
  // Entry order: Left 1, Left 3, Right 1, Right 50.
  const struct {
    int target;
    Side side;
    int channel;
  } copies[] = {{7, kL, 1}, {8, kL, 3}, {9, kR, 1}, {10, kR, 50}};
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.target);
    Record expected = RecordOf(source, copy.side, copy.channel);
    const std::string alpha = AlphaTextOf(source, copy.side, copy.channel);
    expected[8] &= ~0x04;
    if (c.target_alpha && !alpha.empty()) expected[8] |= 0x04;
    EXPECT_EQ(RecordOf(doc, kL, copy.target), expected);
    EXPECT_TRUE(IsChannelProgrammed(doc, kL, copy.target));
    EXPECT_EQ(IsChannelSkipped(doc, kL, copy.target),
              SkipScan(expected.data()));
    EXPECT_EQ(AlphaTextOf(doc, kL, copy.target), alpha);
    EXPECT_EQ(CommentOf(doc, kL, copy.target),
              CommentOf(source, copy.side, copy.channel));
    if (c.target_alpha) {
      char shown[9];
      DecodeDisplayText(shown, AlphaTagAt(doc, kL, copy.target), 8);
      shown[8] = '\0';
      std::string padded = alpha;
      for (char& ch : padded) ch = static_cast<char>(std::toupper(ch));
      padded.resize(8, ' ');
      EXPECT_EQ(std::string(shown), padded);
    }
  }
  EXPECT_TRUE(IsChannelSkipped(doc, kL, 8));
  EXPECT_FALSE(IsChannelProgrammed(doc, kL, 11));
  EXPECT_TRUE(Files().ModifiedFlag);
}

INSTANTIATE_TEST_SUITE_P(Modes, SameTypeMergeTest,
                         ::testing::Values(SameTypeCase{false, "Club"},
                                           SameTypeCase{true, "Club"},
                                           SameTypeCase{true, ""},
                                           SameTypeCase{false, ""}));

TEST_F(MergeTest, ASourceChannelOutsideItsBankIsSkippedWithoutUsingAChannel) {
  // A source in A/N mode has 39 channels; a summary entry of its channel 45
  // names no record there.
  RadioDoc source = NewSource(true);
  Program(source, kL, 2, 14652000);
  Bytes bytes = SavedBytes(source);
  std::uint8_t* summary = &bytes[kChannelSummaryOffset + 45 * 12];
  summary[0] = 0x01;
  WriteLe32(summary + 2, 14670000);
  Merge(bytes, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kStaticSelected), "4");
    d.Click(kIdOk);
  });
  // Left 1, Left 2, (Left 45 skipped), Right 1 into channels 2, 3, 4.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 3)), 14652000);
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 4)), 43300000);
  EXPECT_FALSE(IsChannelProgrammed(CurrentDoc(), kL, 5));
}

TEST_F(MergeTest, TheOperatingChannelsAreRebuiltAfterTheWrite) {
  SetAlphaMode(CurrentDoc(), false);
  std::uint8_t* image = CurrentDoc().Image();
  image[kSideModeOffset] = kSideModeMemory;  // Left in memory mode on ch 1
  image[kCurrentMemorySlotOffset] = kFirstChannelSlot;
  OtherTypeFile file;
  file.Simplex(1, 14652000);
  Merge(file.bytes, [](TestDialog& d) {
    d.Type(kEditStartChannel, "1");
    d.Click(kCheckOverwrite);
    d.Click(kIdOk);
  });
  const std::uint8_t* operating =
      CurrentDoc().Image() + kOperatingChannelOffset;
  EXPECT_EQ(0, std::memcmp(operating, ChannelRecordAt(CurrentDoc(), kL, 1),
                           kChannelRecordSize));
  EXPECT_EQ(RxFrequency(operating), 14652000);
}

// One summary entry of another type and the record it becomes.
struct RebuildCase {
  const char* name;
  std::uint8_t flags;
  std::int32_t rx, tx;
  std::uint16_t tone;
  int shift_mode;
  std::int32_t offset;
  int tone_index, tone_mode, splinter;
  bool skip;
};

const RebuildCase kRebuildCases[] = {
    {"VhfSimplexGets600kHz", 0x01, 14652000, 14652000, 0, 0, 60000, 0, 0, 0,
     false},
    {"UhfSimplexGets5MHz", 0x01, 44000000, 44000000, 0, 0, 500000, 0, 0, 0,
     false},
    {"SimplexAtVhfHighIsVhf", 0x01, 18000000, 0, 0, 0, 60000, 0, 0, 0, false},
    {"Minus", 0x11, 14700000, 14640000, 0, 1, 60000, 0, 0, 0, false},
    {"Plus", 0x21, 44200000, 44700000, 0, 2, 500000, 0, 0, 0, false},
    {"SeparateTransmit", 0x31, 14652000, 43300000, 0, 3, 43300000, 0, 0, 0,
     false},
    {"ToneNotInTheTable", 0x07, 14652000, 14652000, 1598, 0, 60000, 0, 0, 0,
     false},
    {"ToneWithEncode", 0x03, 14652000, 14652000, 1000, 0, 60000, 12, 1, 0,
     false},
    {"ToneWithDecode", 0x05, 14652000, 14652000, 1000, 0, 60000, 12, 2, 0,
     false},
    {"ToneWithBoth", 0x07, 14652000, 14652000, 885, 0, 60000, 8, 2, 0, false},
    {"ToneWithoutBits", 0x01, 14652000, 14652000, 1000, 0, 60000, 12, 0, 0,
     false},
    {"ReceiveOffTheKhzGrid", 0x01, 14651250, 14651250, 0, 0, 60000, 0, 0, 3,
     false},
    {"OffsetOffTheKhzGrid", 0x11, 14700000, 14639950, 0, 1, 60050, 0, 0, 3,
     false},
    {"SkipOnScan", 0x09, 14652000, 14652000, 0, 0, 60000, 0, 0, 0, true},
    // Values no record can hold.
    {"MinusPointingUpIsPlus", 0x11, 14600000, 14660000, 0, 2, 60000, 0, 0, 0,
     false},
    {"PlusPointingDownIsMinus", 0x21, 44200000, 43700000, 0, 1, 500000, 0, 0, 0,
     false},
    {"NegativeTransmitIsSimplex", 0x11, 14652000, -2147483647 - 1, 0, 0, 60000,
     0, 0, 0, false},
    {"NineDigitTransmitIsSimplex", 0x31, 44000000, 100000000, 0, 0, 500000, 0,
     0, 0, false},
};

class RebuildTest : public MergeTest,
                    public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuildTest, ABankOfAnotherTypeIsRebuiltFromItsSummary) {
  const RebuildCase& c = GetParam();
  OtherTypeFile file;
  file.Entry(4, c.flags, c.rx, c.tx, c.tone, "RPT", "club");
  Merge(file.bytes, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kStaticSelected), "1");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  const std::uint8_t* r = ChannelRecordAt(CurrentDoc(), kL, 2);
  EXPECT_EQ(RxFrequency(r), c.rx);
  EXPECT_EQ(ShiftMode(r), c.shift_mode);
  EXPECT_EQ(OffsetOrTx(r), c.offset);
  EXPECT_EQ(ToneIndex(r), c.tone_index);
  EXPECT_EQ(ToneModeOf(r), static_cast<ToneMode>(c.tone_mode));
  EXPECT_EQ(SplinterFlag(r), c.splinter);
  EXPECT_EQ(SkipScan(r), c.skip);
  EXPECT_EQ(IsChannelSkipped(CurrentDoc(), kL, 2), c.skip);
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), kL, 2));
  // Every other field is zero; the name shows in A/N mode.
  Record rest = RecordOf(CurrentDoc(), kL, 2);
  std::memset(rest.data(), 0, 8);
  rest[8] &= ~(0x03 | 0x30 | 0x40 | 0x04);
  rest[9] &= ~0x3F;
  rest[12] &= ~0x30;
  EXPECT_EQ(rest, Record{});
  EXPECT_TRUE(HasAlphaTag(r));
  EXPECT_EQ(AlphaTextOf(CurrentDoc(), kL, 2), "RPT");
  EXPECT_EQ(CommentOf(CurrentDoc(), kL, 2), "club");
}

INSTANTIATE_TEST_SUITE_P(Entries, RebuildTest,
                         ::testing::ValuesIn(kRebuildCases),
                         [](const ::testing::TestParamInfo<RebuildCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MergeTest, LongNamesAndCommentsAreCutToTheirEntries) {
  OtherTypeFile file;  // 12-byte names, 40-byte comments
  file.Entry(1, 0x01, 14652000, 14652000, 0, "ABCDEFGHIJKL",
             std::string(40, 'c'));
  SetAlphaMode(CurrentDoc(), false);
  Merge(file.bytes, [](TestDialog& d) { d.Click(kIdOk); });
  // 9 bytes copied, the 9th made the end; 32 and the 32nd.
  EXPECT_EQ(AlphaTextOf(CurrentDoc(), kL, 2), "ABCDEFGH");
  EXPECT_EQ(CommentOf(CurrentDoc(), kL, 2), std::string(31, 'c'));
  EXPECT_FALSE(HasAlphaTag(ChannelRecordAt(CurrentDoc(), kL, 2)));
}

// A header of another type whose geometry a test changes.
class HostileHeaderTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    SetAlphaMode(CurrentDoc(), false);
    file.Entry(1, 0x01, 14652000, 14652000, 0, "NAME", "comment");
    file.Entry(2, 0x01, 44000000, 44000000, 0, "NAME2", "comment2");
    // Old texts of the target channels, to see what is overwritten.
    for (int ch = 2; ch <= 4; ++ch) {
      SetAlphaText(CurrentDoc(), ChannelIndex(kL, ch), "OLDNAME");
      SetChannelComment(CurrentDoc(), ChannelIndex(kL, ch), "old comment");
    }
  }
  void Set16(int offset, std::uint16_t v) { WriteLe16(&file.bytes[offset], v); }
  void Set32(int offset, std::uint32_t v) { WriteLe32(&file.bytes[offset], v); }

  // Merges what is selected into Left channel 2 on; the counts shown.
  std::pair<std::string, std::string> MergeAll() {
    std::pair<std::string, std::string> counts;
    Merge(file.bytes, [&](TestDialog& d) {
      counts = {d.ItemText(kStaticAvailable), d.ItemText(kStaticSelected)};
      d.Click(kIdOk);
    });
    return counts;
  }

  OtherTypeFile file;
};

TEST_F(HostileHeaderTest, EntrySizesOfZeroCopyAndTerminateNothing) {
  Set16(kRdfAlphaSizeOffset, 0);
  Set16(kRdfCommentSizeOffset, 0);
  Set16(kRdfSummarySizeOffset, 0);  // every entry reads the first summary
  const RadioDoc before = CurrentDoc();
  EXPECT_EQ(MergeAll(), std::make_pair(std::string("30"), std::string("30")));
  // 30 entries of 146.52 MHz fill channels 2-31.
  for (int ch = 2; ch <= 31; ++ch)
    EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, ch)), 14652000);
  // The texts of the document are as they were, to the last byte.
  const auto texts = [](const RadioDoc& doc) {
    return Bytes(doc.bytes.begin() + kAlphaTextOffset, doc.bytes.end());
  };
  EXPECT_EQ(texts(CurrentDoc()), texts(before));
}

TEST_F(HostileHeaderTest, TablesPastTheEndHaveNoEntries) {
  Set32(kRdfCommentTableOffset, OtherTypeFile::kTotal);  // size 40 past it
  const RadioDoc before = CurrentDoc();
  Merge(file.bytes, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kStaticAvailable), "0");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), -1);
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"No memories selected for merge"});
  EXPECT_EQ(CurrentDoc(), before);
}

TEST_F(HostileHeaderTest, OffsetsThatWouldWrapHaveNoEntries) {
  Set32(kRdfSummaryTableOffset, 0xFFFFFFF0u);
  Set32(kRdfAlphaTableOffset, 0xFFFFFFFFu);
  EXPECT_EQ(MergeAll(), std::make_pair(std::string("0"), std::string("0")));
}

TEST_F(HostileHeaderTest, ACountOf65535EndsWhereTheBytesEnd) {
  Set16(kRdfEntryCountOffset, 65535);
  // The summaries of entry 31 and on would lie past the end of the file.
  const auto counts = MergeAll();
  EXPECT_EQ(counts.first, "2");
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 2)), 14652000);
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 3)), 44000000);
  EXPECT_EQ(AlphaTextOf(CurrentDoc(), kL, 4), "OLDNAME");
}

TEST_F(HostileHeaderTest, AnEntryEndingOnTheLastByteIsInside) {
  // The comment table moved so that entry 2's comment ends exactly at the
  // end of the file: entry 2 exists, entry 3 would not.
  Set32(kRdfCommentTableOffset,
        OtherTypeFile::kTotal - 2 * OtherTypeFile::kCommentSize);
  file.Entry(3, 0x01, 14670000, 14670000, 0);
  Set16(kRdfEntryCountOffset, 3);
  EXPECT_EQ(MergeAll().first, "2");
}

TEST(MergeSourceOfDocument, ADocumentInMemoryMergesAsItsSavedFile) {
  RadioDoc doc;
  InitRadioDoc(doc);
  Program(doc, kR, 4, 44012500, CarriedBitsRecord(), "MEM", "held");
  const MergeSource source = MergeSourceOfDocument(doc);
  ASSERT_TRUE(source.IsSameType());
  MergeFilter all;
  const MergeCounts counts = CountMergeEntries(source, all, kDefaultBandLimits);
  EXPECT_EQ(counts.available, 3);  // Left 1, Right 1, Right 4
  RadioDoc target;
  InitRadioDoc(target);
  MergePlacement placement{Side::kLeft, 5, false};
  ASSERT_EQ(CheckMerge(target, counts.selected, placement), MergeCheck::kOk);
  EXPECT_EQ(WriteMerge(source, target, all, placement, kDefaultBandLimits), 3);
  EXPECT_EQ(AlphaTextOf(target, kL, 7), "MEM");
  EXPECT_EQ(CommentOf(target, kL, 7), "held");
}

}  // namespace
}  // namespace corvane
