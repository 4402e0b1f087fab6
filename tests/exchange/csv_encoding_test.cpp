// The encodings a list file comes in, each turned into UTF-8; and lists in
// other encodings and with other separators read as the same channels.
#include "model/csv_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/visible_text.h"
#include "fixture_files.h"
#include "model/channel_csv_import.h"
#include "model/channel_record.h"
#include "model/frequency.h"
#include "session/band_limits.h"

namespace corvane {
namespace {

using exchange_test::ReadFixture;

// Checks how the bytes of a list file become UTF-8 text, then that lists differing only in
// encoding, separator or decimal mark give equal channels. The decoding cases are a table run
// through one parameterized test. The import tests parse a variant and a plain UTF-8 list with
// commas, flatten both with ChannelsOf and compare the results, so a difference in a single record
// byte fails. Parsing takes the band limits as an argument, and the import fixture sets these to
// the defaults for the length of a test.
struct DecodeCase {
  const char* what;
  std::string bytes;
  CsvEncoding encoding;
  std::string text;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesWellFormedUtf8) {
  const DecodeCase& c = GetParam();
  // Puts the case's description into a failure report, since the cases share this one test body.
  SCOPED_TRACE(c.what);
  const CsvDecodedText decoded = DecodeCsvBytes(c.bytes);
  EXPECT_EQ(decoded.encoding, c.encoding);
  EXPECT_EQ(decoded.text, c.text);
  // As the text has just been compared with the table, this also proves that the expected bytes in
  // the table are well-formed themselves.
  EXPECT_TRUE(IsWellFormedUtf8(decoded.text));
}

// Two rules for writing cases. A hex escape runs on through every hex digit after it, so a literal
// is split where a letter such as e or b follows one. UTF-16 bytes contain zeros, so those strings
// are built with an explicit length; without it they would end at the first zero. The surrogate
// case works out as D83D and DC01: 0x10000 + (0x3D << 10) + 1 = U+1F401, in UTF-8 F0 9F 90 81. A
// stray half of a pair, or an odd last byte, becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeTest,
    testing::Values(DecodeCase{"ASCII", "Frequency\r\n146.52\r\n",
                               CsvEncoding::kUtf8, "Frequency\r\n146.52\r\n"},
                    DecodeCase{"UTF-8 with its mark, kept for the reader",
                               "\xEF\xBB\xBF"
                               "CAF\xC3\x89",
                               CsvEncoding::kUtf8,
                               "\xEF\xBB\xBF"
                               "CAF\xC3\x89"},
                    DecodeCase{"Latin letters of Windows-1252",
                               "CAF\xC9,Gr\xFC\xDF"
                               "e aus K\xF6ln",
                               CsvEncoding::kWindows1252,
                               "CAF\xC3\x89,Gr\xC3\xBC\xC3\x9F"
                               "e aus K\xC3\xB6ln"},
                    DecodeCase{
                        "the code page's own signs at 0x80 to 0x9F",
                        "\x80\x84\x93\x96\x9F", CsvEncoding::kWindows1252,
                        "\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C\xE2\x80\x93"
                        "\xC5\xB8"},
                    DecodeCase{"its unassigned bytes",
                               "a\x81"
                               "b\x9D",
                               CsvEncoding::kWindows1252,
                               "a\xEF\xBF\xBD"
                               "b\xEF\xBF\xBD"},
                    DecodeCase{"UTF-8 cut short is no UTF-8", "ok \xC3",
                               CsvEncoding::kWindows1252, "ok \xC3\x83"},
                    DecodeCase{"UTF-16 little-endian",
                               std::string("\xFF\xFE"
                                           "K\0\xF6\0l\0n\0",
                                           10),
                               CsvEncoding::kUtf16, "K\xC3\xB6ln"},
                    DecodeCase{"UTF-16 big-endian",
                               std::string("\xFE\xFF\0K\0\xF6\x20\xAC", 8),
                               CsvEncoding::kUtf16, "K\xC3\xB6\xE2\x82\xAC"},
                    DecodeCase{"a character beyond 16 bits (a surrogate pair)",
                               std::string("\xFF\xFE\x3D\xD8\x01\xDC", 6),
                               CsvEncoding::kUtf16, "\xF0\x9F\x90\x81"},
                    DecodeCase{"a lone surrogate and an odd last byte",
                               std::string("\xFF\xFE\x3D\xD8"
                                           "A\0"
                                           "B",
                                           7),
                               CsvEncoding::kUtf16,
                               "\xEF\xBF\xBD"
                               "A\xEF\xBF\xBD"}));

// The channels as the import stores them, and the rows it notes.
struct Read {
  // The three vectors run in parallel: index i is the same channel in each of them, in list order.
  std::vector<std::array<std::uint8_t, kChannelRecordSize>> records;
  std::vector<std::string> names, comments;
};

// Splits the channels into plain vectors, which can be compared whole with one EXPECT_EQ. Failure
// and notes are not carried over, so tests check those on the list itself.
Read ChannelsOf(const CsvChannelList& list) {
  Read read;
  for (const CsvChannel& channel : list.channels) {
    read.records.push_back(channel.record);
    read.names.push_back(channel.name);
    read.comments.push_back(channel.comment);
  }
  return read;
}

class CsvEncodingImportTest : public testing::Test {
 protected:
  void SetUp() override {
    // BandLimits() gives access to shared state, so the value found here is kept and put back in
    // TearDown; otherwise these defaults would leak into later tests.
    saved_ = BandLimits();
    BandLimits() = kDefaultBandLimits;
  }
  void TearDown() override { BandLimits() = saved_; }
  BandLimitSet saved_;
};

// The rows of both fixtures, as a UTF-8 file with commas holds them.
constexpr const char* kUtf8List =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,"
    "TStep,Skip,Comment,Power\r\n"
    "1,CAF\xC3\x89,145.500000,,0.000000,,88.5,88.5,FM,12.50,,"
    "Gr\xC3\xBC\xC3\x9F"
    "e aus K\xC3\xB6ln,High\r\n"
    "2,M\xC3\x9CNZ,439.950000,-,7.600000,Tone,88.5,88.5,FM,12.50,,"
    "\xE2\x80\x9ERelais\xE2\x80\x9C \xE2\x80\x93 5 \xE2\x82\xAC,Low 1\r\n";

// The fixture holds the rows of kUtf8List in Windows-1252 bytes. Names and one comment are first
// compared with literals, so that two equally wrong parses could not pass as equal.
TEST_F(CsvEncodingImportTest, AWindows1252ListIsStoredAsUtf8AndSaysSo) {
  const CsvChannelList list =
      ParseChannelCsv(ReadFixture("import_windows1252.csv"), BandLimits());
  ASSERT_EQ(list.failure, CsvReadFailure::kNone);
  const Read read = ChannelsOf(list);
  EXPECT_EQ(read.names,
            (std::vector<std::string>{"CAF\xC3\x89", "M\xC3\x9CNZ"}));
  EXPECT_EQ(read.comments[0],
            "Gr\xC3\xBC\xC3\x9F"
            "e aus K\xC3\xB6ln");
  const CsvChannelList utf8 = ParseChannelCsv(kUtf8List, BandLimits());
  EXPECT_EQ(read.records, ChannelsOf(utf8).records);
  EXPECT_EQ(read.comments, ChannelsOf(utf8).comments);
  // Reading as Windows-1252 is a fallback for bytes that are not UTF-8, so the user is told once
  // for the whole file, without a line number.
  ASSERT_EQ(list.notes.size(), 1u);
  EXPECT_EQ(DescribeNote(list.notes[0]),
            "The file is not UTF-8: it is read as Windows-1252 (Western "
            "European).");
  // The same rows in UTF-8 bring no note, which ties the note above to the encoding and not to the
  // contents.
  EXPECT_TRUE(utf8.notes.empty());
}

TEST_F(CsvEncodingImportTest, AUtf16ListSeparatedByTabsIsTheSameList) {
  const std::string bytes = ReadFixture("import_utf16.csv");
  // Guards the fixture: if it were saved again in another encoding, the test would otherwise still
  // pass without reading any UTF-16.
  ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  const CsvChannelList list = ParseChannelCsv(bytes, BandLimits());
  ASSERT_EQ(list.failure, CsvReadFailure::kNone);
  const Read read = ChannelsOf(list);
  const Read utf8 = ChannelsOf(ParseChannelCsv(kUtf8List, BandLimits()));
  EXPECT_EQ(read.records, utf8.records);
  EXPECT_EQ(read.names, utf8.names);
  EXPECT_EQ(read.comments, utf8.comments);
  // The byte order mark settles the encoding, so unlike the Windows-1252 list this one needs no
  // note.
  EXPECT_TRUE(list.notes.empty());
}

TEST_F(CsvEncodingImportTest, SemicolonsWithDecimalCommasAreTheSameList) {
  // Each row carries its own case: row 1 has a separator inside quotes and a power of 5,0W, row 2
  // has shortened decimals such as 7,6, and row 3 uses a decimal point although the list is
  // separated by semicolons.
  const std::string semicolons =
      "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;Mode;"
      "TStep;Skip;Comment;Power\r\n"
      "1;HOME;145,500000;;0,000000;;88,5;88,5;FM;12,50;;\"Home; north\";"
      "5,0W\r\n"
      "2;DB0XYZ;439,9500;-;7,6;TSQL;88,5;67,0;FM;12,5;S;;Low\r\n"
      "3;;145.5250;;;;;;FM;;;points too;\r\n";
  const std::string commas =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,"
      "TStep,Skip,Comment,Power\r\n"
      "1,HOME,145.500000,,0.000000,,88.5,88.5,FM,12.50,,\"Home; north\","
      "5.0W\r\n"
      "2,DB0XYZ,439.9500,-,7.6,TSQL,88.5,67.0,FM,12.5,S,,Low\r\n"
      "3,,145.5250,,,,,,FM,,,points too,\r\n";
  const CsvChannelList read = ParseChannelCsv(semicolons, BandLimits());
  ASSERT_EQ(read.failure, CsvReadFailure::kNone);
  ASSERT_EQ(read.channels.size(), 3u);
  const CsvChannelList expected = ParseChannelCsv(commas, BandLimits());
  EXPECT_EQ(ChannelsOf(read).records, ChannelsOf(expected).records);
  EXPECT_EQ(ChannelsOf(read).comments, ChannelsOf(expected).comments);
  // Frequencies are stored in units of 10 Hz: 439,9500 MHz is 43995000 and the offset 7,6 MHz is
  // 760000. The literals prove that the decimal comma was read, and not just that both lists
  // agree.
  EXPECT_EQ(RxFrequency(read.channels[1].record.data()), 43995000);
  EXPECT_EQ(OffsetOrTx(read.channels[1].record.data()), 760000);
  EXPECT_TRUE(read.notes.empty());

  // With tabs too.
  std::string tabs = semicolons;
  // This also turns the semicolon inside the quoted comment into a tab, so the next statement
  // restores it. The 13 there is the length of the quoted text with both its quotes, and replace
  // would throw if the text were not found. The decimal commas stay as they are.
  for (char& c : tabs)
    if (c == ';') c = '\t';
  tabs.replace(tabs.find("\"Home\t north\""), 13, "\"Home; north\"");
  EXPECT_EQ(ChannelsOf(ParseChannelCsv(tabs, BandLimits())).records,
            ChannelsOf(expected).records);
}

TEST_F(CsvEncodingImportTest, WithCommasACommaIsNoDecimalMark) {
  // "145,5" is two fields: 145 MHz, and a name.
  const CsvChannelList list =
      ParseChannelCsv("Frequency,Name\r\n145,5\r\n", BandLimits());
  ASSERT_EQ(list.channels.size(), 1u);
  // 145 MHz in units of 10 Hz. Had the comma been taken as a decimal mark, this would be 14550000
  // and the name would be empty.
  EXPECT_EQ(RxFrequency(list.channels[0].record.data()), 14500000);
  EXPECT_EQ(list.channels[0].name, "5");
}

TEST_F(CsvEncodingImportTest, AColumnNamedTwiceIsReadFromTheFirst) {
  // Column names match whatever their case, so "name" repeats "Name" and "FREQUENCY" repeats
  // "Frequency". The repeated columns hold other values, which would show up if the last one won.
  const CsvChannelList list = ParseChannelCsv(
      "Name;Frequency;Comment;name;Bank;Bank;FREQUENCY\r\n"
      "FIRST;145,5;kept;SECOND;a;b;146,52\r\n",
      BandLimits());
  ASSERT_EQ(list.channels.size(), 1u);
  EXPECT_EQ(list.channels[0].name, "FIRST");
  EXPECT_EQ(RxFrequency(list.channels[0].record.data()), 14550000);
  // Only the columns the rows are read from are told; Bank is not read.
  std::vector<std::string> notes;
  for (const CsvRowNote& note : list.notes) notes.push_back(DescribeNote(note));
  // The notes do not follow the order of the columns in the file: Frequency, column 2, is told
  // before Name, column 1.
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "Line 1: the column \"Frequency\" is named more than once: "
                "the first, column 2, is read",
                "Line 1: the column \"Name\" is named more than once: the "
                "first, column 1, is read"}));
}

TEST_F(CsvEncodingImportTest, AHeaderWithoutFrequencyInAnySeparation) {
  EXPECT_EQ(ParseChannelCsv("Name;Comment\r\nA;b\r\n", BandLimits()).failure,
            CsvReadFailure::kNoHeader);
  // An abbreviated "Freq" does not count as the Frequency column, and the rows below it are not
  // used to guess one.
  EXPECT_EQ(ParseChannelCsv("Name\tFreq\r\nA\t145\r\n", BandLimits()).failure,
            CsvReadFailure::kNoHeader);
}

}  // namespace
}  // namespace corvane
