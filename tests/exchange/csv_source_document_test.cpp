// The document an imported list becomes before the merge places it.
#include "model/csv_source_document.h"

#include <gtest/gtest.h>

#include <string>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "session/band_limits.h"
#include "session/session.h"

namespace corvane {
namespace {

// Runs each test on a freshly reset session and puts the band limits back afterwards, because
// BandLimits() is state that outlives a single test.
class CsvSourceDocumentTest : public testing::Test {
 protected:
  void SetUp() override { ResetSession(); }
  void TearDown() override { BandLimits() = saved_; }
  // Copied while the fixture is constructed, which GoogleTest does before SetUp, so it holds the
  // limits from before the session reset.
  BandLimitSet saved_ = BandLimits();
};

// A list of `count` simplex channels 144.000, 144.025, ... MHz named N1...
std::string ListOf(int count) {
  std::string text = "Frequency,Name,Comment,Skip\r\n";
  for (int i = 0; i < count; ++i) {
    const int khz = 144000 + 25 * i;
    // Adding 1000 and dropping the first digit keeps the leading zeros of the fraction: for i = 1,
    // 144025 % 1000 + 1000 is 1025, which gives "025" and so "144.025". Odd i, that is every even
    // row, carries the skip mark "S".
    text += std::to_string(khz / 1000) + "." +
            std::to_string(khz % 1000 + 1000).substr(1) + ",N" +
            std::to_string(i + 1) + ",row " + std::to_string(i + 1) + "," +
            (i % 2 ? "S" : "") + "\r\n";
  }
  return text;
}

TEST_F(CsvSourceDocumentTest, RowsFillTheLeftSideFromChannelOne) {
  const CsvChannelList list = ParseChannelCsv(ListOf(3), BandLimits());
  // An assertion that ends the test, since the loop below indexes the parsed channels.
  ASSERT_EQ(list.channels.size(), 3u);
  const CsvSourceDocument source = BuildCsvSourceDocument(list);
  const RadioDoc& doc = source.doc;
  EXPECT_EQ(ChannelCount(doc), 59);
  EXPECT_STREQ(reinterpret_cast<const char*>(doc.data() + kRdfRadioNameOffset),
               "CSV channel list");
  for (int channel = 1; channel <= 3; ++channel) {
    SCOPED_TRACE(channel);
    EXPECT_TRUE(IsChannelProgrammed(doc, Side::kLeft, channel));
    const std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, channel);
    EXPECT_TRUE(std::equal(record, record + kChannelRecordSize,
                           list.channels[channel - 1].record.begin()));
    // Of rows 1 to 3 only row 2 (i = 1) was written with "S".
    EXPECT_EQ(IsChannelSkipped(doc, Side::kLeft, channel), channel == 2);
    const int index = ChannelIndex(Side::kLeft, channel);
    EXPECT_STREQ(AlphaTextAt(doc, index),
                 ("N" + std::to_string(channel)).c_str());
    EXPECT_STREQ(ChannelCommentAt(doc, index),
                 ("row " + std::to_string(channel)).c_str());
  }
  for (int channel = 4; channel <= 59; ++channel)
    EXPECT_FALSE(IsChannelProgrammed(doc, Side::kLeft, channel)) << channel;
  for (int channel = 1; channel <= 59; ++channel)
    EXPECT_FALSE(IsChannelProgrammed(doc, Side::kRight, channel)) << channel;
  EXPECT_TRUE(source.left_out.empty());

  // Entry a stands for ChannelIndex a - 1: entry 2 is Left channel 1.
  EXPECT_EQ(CsvSourceLineOfEntry(source, 1), 0);
  EXPECT_EQ(CsvSourceLineOfEntry(source, 2), 2);
  EXPECT_EQ(CsvSourceLineOfEntry(source, 4), 4);
  EXPECT_EQ(CsvSourceLineOfEntry(source, 5), 0);
}

TEST_F(CsvSourceDocumentTest, ALongListGoesOnToTheRightAndStopsWhenFull) {
  const CsvChannelList list = ParseChannelCsv(ListOf(120), BandLimits());
  ASSERT_EQ(list.channels.size(), 120u);
  const CsvSourceDocument source = BuildCsvSourceDocument(list);
  EXPECT_TRUE(IsChannelProgrammed(source.doc, Side::kLeft, 59));
  EXPECT_TRUE(IsChannelProgrammed(source.doc, Side::kRight, 1));
  EXPECT_TRUE(IsChannelProgrammed(source.doc, Side::kRight, 59));
  // Row 60 (line 61) is Right channel 1, entry 62; row 118 is the last.
  EXPECT_EQ(CsvSourceLineOfEntry(source, 60), 60);
  // Entry 61 lies between Left channel 59 (entry 60) and Right channel 1 (entry 62), and no row
  // fills it.
  EXPECT_EQ(CsvSourceLineOfEntry(source, 61), 0);
  EXPECT_EQ(CsvSourceLineOfEntry(source, 62), 61);
  EXPECT_EQ(CsvSourceLineOfEntry(source, 120), 119);
  // Frequencies count in units of 10 Hz. Right channel 59 holds row 118, so i = 117 and the value
  // is 14692500, or 146.925 MHz.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(source.doc, Side::kRight, 59)),
            14400000 + 2500 * 117);
  ASSERT_EQ(source.left_out.size(), 2u);
  EXPECT_EQ(DescribeNote(source.left_out[0]),
            "Line 120: not imported: one import takes at most 118 channels");
  EXPECT_EQ(source.left_out[1].line, 121);
}

}  // namespace
}  // namespace corvane
