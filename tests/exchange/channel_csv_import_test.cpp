// Reading channel lists: the mixed file of several programs, one row per
// rule, the notes with their lines, and an export read back.
#include "model/channel_csv_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"
#include "model/channel_csv_export.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "sample_document.h"
#include "session/band_limits.h"
#include "session/session.h"

namespace corvane {
namespace {

using exchange_test::ReadFixture;
using exchange_test::SampleDocument;

constexpr const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
    "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,"
    "Power\r\n";

// Keeps a copy of the shared band limits and writes it back when destroyed, so a test may assign
// to BandLimits() without changing the tests after it, even when an ASSERT ends it early.
class BandLimitsGuard {
 public:
  BandLimitsGuard() : saved_(BandLimits()) {}
  ~BandLimitsGuard() { BandLimits() = saved_; }

 private:
  BandLimitSet saved_;
};

class CsvImportTest : public testing::Test {
 protected:
  void SetUp() override { ResetSession(); }
  // Built with the fixture, before SetUp runs, so the limits it restores are those from before
  // ResetSession.
  BandLimitsGuard guard_;
};

// The notes as full sentences with their line numbers. Comparing the whole vector checks text,
// order and number of the notes at once.
std::vector<std::string> Described(const CsvChannelList& list) {
  std::vector<std::string> out;
  for (const CsvRowNote& note : list.notes) out.push_back(DescribeNote(note));
  return out;
}

TEST_F(CsvImportTest, MixedFileOfAnotherProgram) {
  const CsvChannelList list =
      ParseChannelCsv(ReadFixture("import_mixed.csv"), BandLimits());
  EXPECT_EQ(list.failure, CsvReadFailure::kNone);
  // The checks below index the list, so a wrong count has to end the test here.
  ASSERT_EQ(list.channels.size(), 4u);

  // Line 2: simplex, an offset of 0 becomes the VHF shift; 12.5 kHz; 5.0W.
  const std::uint8_t* call = list.channels[0].record.data();
  EXPECT_EQ(list.channels[0].line, 2);
  EXPECT_EQ(RxFrequency(call), 14550000);
  EXPECT_EQ(ShiftMode(call), kShiftSimplex);
  EXPECT_EQ(OffsetOrTx(call), 60000);
  EXPECT_EQ(ToneModeOf(call), ToneMode::kNone);
  EXPECT_EQ(StepIndex(call), 2);
  EXPECT_EQ(PowerChoice(call), kPowerChoiceHigh);
  EXPECT_FALSE(SkipScan(call));
  EXPECT_EQ(list.channels[0].name, "CALL");
  EXPECT_EQ(list.channels[0].comment, "Calling channel");

  // Line 3: minus 9.4 MHz, TSQL 67.0 from cToneFreq, 6.25 kHz to 5 kHz.
  const std::uint8_t* rpt = list.channels[1].record.data();
  EXPECT_EQ(RxFrequency(rpt), 43995000);
  EXPECT_EQ(ShiftMode(rpt), kShiftMinus);
  EXPECT_EQ(OffsetOrTx(rpt), 940000);
  EXPECT_EQ(ToneModeOf(rpt), ToneMode::kEncodeDecode);
  // Index 0 is the tone of 67.0 Hz, so this alone would not tell a found tone from an unset one;
  // the tone mode checked above does.
  EXPECT_EQ(ToneIndex(rpt), 0);
  EXPECT_EQ(StepIndex(rpt), 0);
  EXPECT_EQ(PowerChoice(rpt), 1);

  // Line 4: DTCS is dropped, the channel stays.
  const std::uint8_t* dmr = list.channels[2].record.data();
  EXPECT_EQ(list.channels[2].line, 4);
  EXPECT_EQ(ToneModeOf(dmr), ToneMode::kNone);
  EXPECT_EQ(RxFrequency(dmr), 14575000);

  // Line 7: split to 435.8 MHz, encode 67.0 from rToneFreq, skipped.
  const std::uint8_t* iss = list.channels[3].record.data();
  EXPECT_EQ(list.channels[3].line, 7);
  EXPECT_EQ(RxFrequency(iss), 14582500);
  EXPECT_EQ(ShiftMode(iss), kShiftSeparateTx);
  EXPECT_EQ(OffsetOrTx(iss), 43580000);
  EXPECT_EQ(TransmitFrequency(iss), 43580000);
  EXPECT_EQ(ToneModeOf(iss), ToneMode::kEncode);
  EXPECT_EQ(ToneIndex(iss), 0);
  EXPECT_EQ(StepIndex(iss), 0);
  EXPECT_EQ(PowerChoice(iss), 3);
  EXPECT_TRUE(SkipScan(iss));
  EXPECT_EQ(list.channels[3].comment, "Uplink, 70 cm");

  EXPECT_EQ(
      Described(list),
      (std::vector<std::string>{
          "Line 3: step 6.25 kHz taken as 5 kHz",
          "Line 4: imported without tone: DTCS is not available on the FT-51",
          "Line 5: not imported: receive frequency 223.500000 MHz is outside "
          "the bands of the FT-51",
          "Line 7: transmit offset greater than 99.95 MHz is not supported by "
          "the FT-51",
          "Line 8: not imported: duplex \"off\" (transmit inhibited) is not "
          "available on the FT-51",
          "Line 9: not imported: receive frequency \"14x.5\" is not a number",
      }));
}

TEST_F(CsvImportTest, AnyFrequencySettingLetsTheOutOfBandRowIn) {
  BandLimits() = kAnyFrequencyBandLimits;
  const CsvChannelList list =
      ParseChannelCsv(ReadFixture("import_mixed.csv"), BandLimits());
  ASSERT_EQ(list.channels.size(), 5u);
  EXPECT_EQ(RxFrequency(list.channels[3].record.data()), 22350000);
}

TEST_F(CsvImportTest, AnExportReadBackGivesTheSameChannelRecords) {
  const RadioDoc doc = SampleDocument();
  const CsvChannelList list =
      ParseChannelCsv(ExportSideCsv(doc, Side::kRight), BandLimits());
  // Only the cross-band channel 5 (line 6) is worth a word: the radio
  // takes it as it stands.
  EXPECT_EQ(Described(list),
            (std::vector<std::string>{
                "Line 6: transmit offset greater than 99.95 MHz is not "
                "supported by the FT-51"}));
  const std::vector<int> programmed = {1, 2, 3, 4, 5, 36, 37, 38, 39};
  ASSERT_EQ(list.channels.size(), programmed.size());
  for (std::size_t i = 0; i < programmed.size(); ++i) {
    const int channel = programmed[i];
    std::array<std::uint8_t, kChannelRecordSize> expected;
    const std::uint8_t* source = ChannelRecordAt(doc, Side::kRight, channel);
    // The record is copied because the document is const and one bit of the expected value has to
    // be changed.
    std::copy(source, source + kChannelRecordSize, expected.begin());
    // Whether the tag shows is decided where the channel is placed.
    SetHasAlphaTag(expected.data(), false);
    EXPECT_EQ(list.channels[i].record, expected) << "channel " << channel;
    // Name and comment are read by an index that takes in the Side, not from the record, so they
    // are compared separately.
    const int index = ChannelIndex(Side::kRight, channel);
    EXPECT_EQ(list.channels[i].name, AlphaTextAt(doc, index));
    EXPECT_EQ(list.channels[i].comment, ChannelCommentAt(doc, index));
  }
}

struct RowCase {
  const char* name;
  std::string row;  // fields after the header above
  bool imported;
  std::string note;  // the one note of the row, empty for none
};

class CsvRowTest : public CsvImportTest,
                   public testing::WithParamInterface<RowCase> {};

TEST_P(CsvRowTest, NotesTheRowAsItIsTaken) {
  const RowCase& c = GetParam();
  const CsvChannelList list =
      ParseChannelCsv(kHeader + c.row + "\r\n", BandLimits());
  EXPECT_EQ(list.channels.size(), c.imported ? 1u : 0u);
  // The row is the only one in the text, so refusing it leaves the file without a usable row and
  // the whole read reports a failure.
  EXPECT_EQ(list.failure,
            c.imported ? CsvReadFailure::kNone : CsvReadFailure::kNoUsableRow);
  if (c.note.empty()) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(list.notes.empty()) << DescribeNote(list.notes.front());
  } else {
    ASSERT_EQ(list.notes.size(), 1u);
    // The line is the one where the row starts, also for the quoted field that is never closed.
    EXPECT_EQ(list.notes[0].line, 2);
    EXPECT_EQ(list.notes[0].imported, c.imported);
    EXPECT_EQ(list.notes[0].reason, c.note);
  }
}

// A fault in tone, step, power or name costs only that value, and the channel is imported with a
// substitute. A fault in frequency, offset, duplex or quoting, or a digital mode, refuses the row.
// Tones must match exactly: 88.55 is not rounded to 88.5. Frequencies are rounded to 500 Hz:
// 146.5212 becomes 146.521. The transmit frequency is checked as well: 178 plus 5 gives 183 MHz,
// out of band. Most rows stop after TStep, the 12th field, and the absent fields cause no note.
INSTANTIATE_TEST_SUITE_P(
    Rules, CsvRowTest,
    testing::Values(
        RowCase{"Plain", "1,,146.520000,,0.600000,,88.5,88.5,023,NN,FM,5.00",
                true, ""},
        RowCase{"TsqlOffTable",
                "1,,146.520000,,0.600000,TSQL,88.5,159.8,023,NN,FM,5.00", true,
                "imported without tone: 159.8 Hz is not a CTCSS tone of the "
                "FT-51"},
        RowCase{"TsqlNotExact",
                "1,,146.520000,,0.600000,TSQL,88.5,88.55,023,NN,FM,5.00", true,
                "imported without tone: 88.55 Hz is not a CTCSS tone of the "
                "FT-51"},
        RowCase{"CrossMode",
                "1,,146.520000,,0.600000,Cross,88.5,88.5,023,NN,FM,5.00", true,
                "imported without tone: Cross is not available on the FT-51"},
        RowCase{"ToneNotANumber",
                "1,,146.520000,,0.600000,Tone,abc,88.5,023,NN,FM,5.00", true,
                "imported without tone: tone \"abc\" is not a number"},
        RowCase{"Grid", "1,,146.521200,,0.600000,,88.5,88.5,023,NN,FM,5.00",
                true,
                "receive frequency 146.521200 MHz taken as 146.521 MHz (500 "
                "Hz steps)"},
        RowCase{"OffsetNotANumber",
                "1,,146.520000,+,six,,88.5,88.5,023,NN,FM,5.00", false,
                "offset \"six\" is not a number"},
        RowCase{"NoOffset", "1,,146.520000,-,,,88.5,88.5,023,NN,FM,5.00", false,
                "no offset"},
        RowCase{"TransmitOutOfBand",
                "1,,178.000000,+,5.000000,,88.5,88.5,023,NN,FM,5.00", false,
                "transmit frequency 183.000000 MHz is outside the bands of "
                "the FT-51"},
        RowCase{"UnknownDuplex",
                "1,,146.520000,x,0.600000,,88.5,88.5,023,NN,FM,5.00", false,
                "duplex \"x\" is not known"},
        RowCase{"DigitalMode",
                "1,,146.520000,,0.600000,,88.5,88.5,023,NN,DV,5.00", false,
                "mode DV is not available on the FT-51"},
        RowCase{"NarrowFm",
                "1,,146.520000,,0.600000,,88.5,88.5,023,NN,NFM,5.00", true,
                "mode NFM taken as FM"},
        RowCase{"NoFrequency", "1,,,,0.600000,,88.5,88.5,023,NN,FM,5.00", false,
                "no receive frequency"},
        RowCase{"StepNotANumber",
                "1,,146.520000,,0.600000,,88.5,88.5,023,NN,FM,fast", true,
                "step \"fast\" is not a number: 5 kHz taken"},
        RowCase{"UnknownPower",
                "1,,146.520000,,0.600000,,88.5,88.5,023,NN,FM,5.00,,,,,,,Turbo",
                true, "power \"Turbo\" is not known: High taken"},
        RowCase{"LongName",
                "1,Repeater North,146.520000,,0.600000,,88.5,88.5,023,NN,FM,"
                "5.00",
                true, "name cut to \"REPEATER\""},
        RowCase{"UnclosedQuote",
                "1,\"open,146.520000,,0.600000,,88.5,88.5,023,NN,FM,5.00",
                false, "a quoted field is not closed"}),
    [](const testing::TestParamInfo<RowCase>& info) {
      // The test framework accepts only letters, digits and underscores here, and the names must
      // differ from each other.
      return std::string(info.param.name);
    });

struct PowerCase {
  const char* text;
  int choice;
};

class CsvPowerTest : public CsvImportTest,
                     public testing::WithParamInterface<PowerCase> {};

TEST_P(CsvPowerTest, PowerTextBecomesAChoice) {
  // TStep is the 12th column and Power the 19th, so seven commas lie between them. With one more
  // or less, the text would land in another column.
  const CsvChannelList list = ParseChannelCsv(
      std::string(kHeader) +
          "1,,146.520000,,0.600000,,88.5,88.5,023,NN,FM,5.00,,,,,,," +
          GetParam().text + "\r\n",
      BandLimits());
  ASSERT_EQ(list.channels.size(), 1u);
  EXPECT_EQ(PowerChoice(list.channels[0].record.data()), GetParam().choice);
  EXPECT_TRUE(list.notes.empty());
}

// Case and the space before the digit do not matter. A plain "Low" is Low 1 and "Mid" is Low 3.
// Watt values run from 0.1W as Economy to 5.0W as High, and an empty field means High. None of
// these texts may cause a note, unlike an unknown word.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvPowerTest,
    testing::Values(PowerCase{"", 4}, PowerCase{"High", 4},
                    PowerCase{"Economy", 0}, PowerCase{"Low 1", 1},
                    PowerCase{"low2", 2}, PowerCase{"LOW 3", 3},
                    PowerCase{"Low", 1}, PowerCase{"Mid", 3},
                    PowerCase{"5.0W", 4}, PowerCase{"2.5W", 3},
                    PowerCase{"1W", 2}, PowerCase{"0.5W", 1},
                    PowerCase{"0.1W", 0}));

TEST_F(CsvImportTest, StepsGoToTheNearestStepOfTheRadio) {
  // 6.25 and 7.50 fall to step 0 (5 kHz), and 8.33 goes up to step 1. 100.00 ends at step 6, not
  // at step 7, although the export writes step 7 as 50.00. Notes are not checked here, since a
  // changed step such as 6.25 causes one.
  const std::vector<std::pair<std::string, int>> cases = {
      {"5.00", 0},  {"6.25", 0},  {"7.50", 0},  {"8.33", 1},
      {"12.50", 2}, {"30.00", 5}, {"100.00", 6}};
  for (const auto& [text, step] : cases) {
    const CsvChannelList list = ParseChannelCsv(
        std::string(kHeader) + "1,,146.520000,,0.600000,,88.5,88.5,023,NN,FM," +
            text + "\r\n",
        BandLimits());
    ASSERT_EQ(list.channels.size(), 1u) << text;
    EXPECT_EQ(StepIndex(list.channels[0].record.data()), step) << text;
  }
}

// Only Frequency is present, and the lines end in a bare LF. The defaults depend on the band: the
// UHF row gets a 5 MHz shift and step 5, the VHF row 600 kHz and step 0.
TEST_F(CsvImportTest, MissingOptionalColumnsTakeTheirDefaults) {
  const CsvChannelList list =
      ParseChannelCsv("Frequency\n446.006250\n145.500000\n", BandLimits());
  ASSERT_EQ(list.channels.size(), 2u);
  const std::uint8_t* uhf = list.channels[0].record.data();
  // 446.00625 MHz lies exactly halfway between 446.0060 and 446.0065 and is rounded up. The result
  // ends in half a kilohertz, which the splinter flag of 3 records.
  EXPECT_EQ(RxFrequency(uhf), 44600650);  // on the 500 Hz grid
  EXPECT_EQ(SplinterFlag(uhf), 3);
  EXPECT_EQ(ShiftMode(uhf), kShiftSimplex);
  EXPECT_EQ(OffsetOrTx(uhf), 500000);
  EXPECT_EQ(StepIndex(uhf), 5);
  EXPECT_EQ(ToneModeOf(uhf), ToneMode::kNone);
  EXPECT_EQ(PowerChoice(uhf), kPowerChoiceHigh);
  EXPECT_FALSE(AmReceive(uhf));
  const std::uint8_t* vhf = list.channels[1].record.data();
  EXPECT_EQ(OffsetOrTx(vhf), 60000);
  EXPECT_EQ(StepIndex(vhf), 0);
  EXPECT_EQ(SplinterFlag(vhf), 0);
}

// AM is neither refused like DV nor turned into FM like NFM; it reaches the record as a flag.
TEST_F(CsvImportTest, AmIsKeptInTheRecordForPlacementToDecide) {
  const CsvChannelList list =
      ParseChannelCsv("Frequency,Mode\r\n118.100000,AM\r\n", BandLimits());
  ASSERT_EQ(list.channels.size(), 1u);
  EXPECT_TRUE(AmReceive(list.channels[0].record.data()));
}

// Two failures are told apart: no line recognised as a header, and a header with no row that could
// be imported. A plain data row is not taken for a header, even with a valid frequency in it.
TEST_F(CsvImportTest, FilesWithoutHeaderOrUsableRows) {
  EXPECT_EQ(ParseChannelCsv("", BandLimits()).failure,
            CsvReadFailure::kNoHeader);
  EXPECT_EQ(ParseChannelCsv("146.520000,SIMPLEX\r\n", BandLimits()).failure,
            CsvReadFailure::kNoHeader);
  EXPECT_EQ(ParseChannelCsv("\x89PNG\r\n\x1a\n", BandLimits()).failure,
            CsvReadFailure::kNoHeader);
  EXPECT_EQ(ParseChannelCsv(kHeader, BandLimits()).failure,
            CsvReadFailure::kNoUsableRow);
  // These rows stop after the third field. They are refused for their frequencies, and the notes
  // remain available although the read as a whole fails.
  const CsvChannelList refused = ParseChannelCsv(
      std::string(kHeader) + "1,,223.500000\r\n2,,27.125000\r\n", BandLimits());
  EXPECT_EQ(refused.failure, CsvReadFailure::kNoUsableRow);
  EXPECT_EQ(refused.notes.size(), 2u);
}

TEST_F(CsvImportTest, LineBreaksInNamesAndCommentsBecomeSpaces) {
  const CsvChannelList list = ParseChannelCsv(
      "Frequency,Name,Comment\n146.520000,\"A\nB\",\"one\r\ntwo\"\n"
      "145.500000,X,y\n",
      BandLimits());
  ASSERT_EQ(list.channels.size(), 2u);
  EXPECT_EQ(list.channels[0].name, "A B");
  // Each character of a break becomes one space, so CR LF leaves two where a single LF leaves one.
  EXPECT_EQ(list.channels[0].comment, "one  two");
  EXPECT_EQ(list.channels[1].line, 5);
}

}  // namespace
}  // namespace corvane
