// Export of a Side: the channel list matches, line by line, the file written
// by hand from the format.
#include "model/channel_csv_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"
#include "model/channel_csv_format.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "sample_document.h"

namespace corvane {
namespace {

using exchange_test::ReadFixture;
using exchange_test::SampleDocument;

// Lines of `text`, each with its CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    // The break stays in its line, so a bare LF in an export shows up as a difference. A last line
    // without CR LF runs to the end of the text: "a\r\nb" gives "a\r\n" and "b".
    end = end == std::string::npos ? text.size() : end + 2;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

TEST(ExportSideCsv, MatchesTheHandWrittenFileLineByLine) {
  const std::vector<std::string> expected =
      Lines(ReadFixture("export_right.csv"));
  const std::vector<std::string> actual =
      Lines(ExportSideCsv(SampleDocument(), Side::kRight));
  // Without expected lines the loop below would compare nothing.
  ASSERT_FALSE(expected.empty());
  // Only the part both lists have is compared, so that a wrong line is reported by its number. The
  // size check after it catches missing or extra lines.
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size());
}

TEST(ExportSideCsv, ASideWithoutChannelsGivesTheHeaderAlone) {
  RadioDoc doc;
  InitRadioDoc(doc);
  // A new document has channel 1 of each Side programmed, so it must be cleared to leave the Side
  // empty.
  ClearChannel(doc, Side::kLeft, 1);
  EXPECT_EQ(ExportSideCsv(doc, Side::kLeft),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
            "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,"
            "RPT2CALL,DVCODE,Power\r\n");
}

TEST(ExportSideCsv, ScanLimitChannelsFollowTheLastRegularOneInEitherMode) {
  RadioDoc doc;
  InitRadioDoc(doc);
  // A/N mode off: 59 channels, L1 is channel 56.
  doc.Image()[0x9E2] &= static_cast<std::uint8_t>(~0x20);
  SetChannelProgrammed(doc, Side::kLeft, 55, true);
  SetChannelProgrammed(doc, Side::kLeft, 56, true);
  const std::vector<std::string> lines = Lines(ExportSideCsv(doc, Side::kLeft));
  // The header, channel 1 of the new document, and channels 55 and 56, which lie on either side of
  // the boundary.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, 2), "1,");
  EXPECT_EQ(lines[2].substr(0, 3), "55,");
  EXPECT_EQ(lines[3].substr(0, 3), "56,");
}

TEST(ExportSideCsv, AnInvalidToneIndexOrToneModeIsNoTone) {
  RadioDoc doc;
  InitRadioDoc(doc);
  std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, 1);
  SetToneMode(record, ToneMode::kEncode);
  // Index 45 names no tone, so both tone columns hold the default 88.5 and the Tone column stays
  // empty.
  SetToneIndex(record, 45);
  EXPECT_NE(
      ExportSideCsv(doc, Side::kLeft).find("145.000000,,0.600000,,88.5,88.5,"),
      std::string::npos);
  // Index 12 is 100.0 Hz. With a mode of 3 the Tone column is still empty, but rToneFreq keeps the
  // valid tone.
  SetToneIndex(record, 12);
  SetToneMode(record, static_cast<ToneMode>(3));
  EXPECT_NE(
      ExportSideCsv(doc, Side::kLeft).find("145.000000,,0.600000,,100.0,88.5,"),
      std::string::npos);
}

TEST(CsvNumbers, FormatsAsTheFormatWritesThem) {
  // Frequencies are counted in units of 10 Hz and tones in 0.1 Hz; a step is given by its index.
  EXPECT_EQ(CsvMegahertz(14652000), "146.520000");
  EXPECT_EQ(CsvMegahertz(14651250), "146.512500");
  EXPECT_EQ(CsvMegahertz(4300000), "43.000000");
  EXPECT_EQ(CsvMegahertz(0), "0.000000");
  EXPECT_EQ(CsvTone(670), "67.0");
  EXPECT_EQ(CsvTone(2503), "250.3");
  EXPECT_EQ(CsvStep(2), "12.50");
  EXPECT_EQ(CsvStep(0), "5.00");
  EXPECT_EQ(CsvStep(7), "50.00");  // shown as 50 kHz, as in the editor
}

}  // namespace
}  // namespace corvane
