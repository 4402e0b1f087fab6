// The printed memory lists: the lines of a document, each channel's columns
// under the header, and the size limits of the text.
#include "printing/print_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "platform/testing/scripted_ui.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"

namespace corvane {
namespace {

using printtest::NewEmptyDocument;
using printtest::ProgramPlain;
using testsupport::SetAlphaMode;

constexpr Side kL = Side::kLeft;
constexpr Side kR = Side::kRight;

// Both banners fill the same width as this rule: 28 + 13 + 30 = 71 and 27 + 14 + 30 = 71. The
// right one has one dash fewer in front because its title is one letter longer.
const std::string kDashes(71, '-');
const std::string kLeftBanner =
    std::string(28, '-') + "Left Memories" + std::string(30, '-');
const std::string kRightBanner =
    std::string(27, '-') + "Right Memories" + std::string(30, '-');

// Column where each header title starts.
int ColumnOf(const char* title) {
  return static_cast<int>(std::string(kPrintHeader).find(title));
}

class PrintTextTest : public ::testing::Test {
 protected:
  void SetUp() override { NewEmptyDocument(doc); }

  // A failed build is reported as a test failure and gives an empty list, so the caller can go on
  // without reading a missing value.
  std::vector<std::string> Printout(const std::string& title = "RADIO.RDF") {
    std::optional<PrintText> text = BuildPrintText(doc, title);
    EXPECT_TRUE(text.has_value());
    return text ? text->Lines() : std::vector<std::string>{};
  }

  ScriptedUi ui;
  RadioDoc doc;
};

TEST_F(PrintTextTest, EmptyDocumentPrintsFileLineAndBothHeadsOnly) {
  // The file line and twice the four heading lines make 9. A Side without channels still gets its
  // blank line, banner, header and rule.
  const std::vector<std::string> expected = {"Corvane file: RADIO.RDF",
                                             "",
                                             kLeftBanner,
                                             kPrintHeader,
                                             kDashes,
                                             "",
                                             kRightBanner,
                                             kPrintHeader,
                                             kDashes};
  EXPECT_EQ(Printout(), expected);
  EXPECT_EQ(kLeftBanner.size(), 71u);
  EXPECT_EQ(kRightBanner.size(), 71u);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PrintTextTest, ChannelsFollowTheirSideInChannelOrder) {
  // Programmed out of order and right Side first, so the order of the printout cannot come from
  // the order of programming. Frequencies are in units of 10 Hz: 44000000 is 440.000 MHz.
  ProgramPlain(doc, kR, 3, 44000000);
  ProgramPlain(doc, kL, 7, 14700000);
  ProgramPlain(doc, kL, 2, 14600000);
  const std::vector<std::string> lines = Printout();
  // 9 heading lines and 3 channels. The left channels take indexes 5 and 6, which moves the right
  // Side's heading to 7 to 10 and its channel to 11.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[5].substr(0, 10), " 2 146.000");
  EXPECT_EQ(lines[6].substr(0, 10), " 7 147.000");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], kRightBanner);
  EXPECT_EQ(lines[11].substr(0, 10), " 3 440.000");
}

TEST_F(PrintTextTest, ControlCharactersOfACommentArePrintedVisibly) {
  ProgramPlain(doc, kL, 2, 14600000, "two\nlines\fpage");
  const std::string line = FormatPrintLine(doc, kL, 2);
  // Lengths are taken from the strings themselves, so the test holds however many bytes the
  // replacement has.
  const std::string r = kReplacementCharacter;
  const std::string shown = "two" + r + "lines" + r + "page";
  ASSERT_GT(line.size(), shown.size());
  EXPECT_EQ(line.substr(line.size() - shown.size()), shown);
  // A raw line feed or form feed would break the rule that one channel is one printed line, on
  // which the page breaks rely.
  EXPECT_EQ(line.find_first_of("\n\f"), std::string::npos);
}

TEST_F(PrintTextTest, SimplexChannelWithoutExtrasIsPaddedToColumn40) {
  ProgramPlain(doc, kL, 1, 14500000, "Home repeater");
  // The number and frequency take 10 characters; 30 blanks stand for the unused fields and bring
  // the comment to column 40, counted from 0.
  EXPECT_EQ(FormatPrintLine(doc, kL, 1),
            " 1 145.000" + std::string(30, ' ') + "Home repeater");
}

// One record field, set through its setter, and the exact characters it must produce. The column
// counts from 0, and blanks in the shown text are checked like any other character.
struct FieldCase {
  const char* what;
  void (*set)(std::uint8_t* record);
  int first_column;
  std::string shown;
};

class PrintColumnTest : public PrintTextTest,
                        public ::testing::WithParamInterface<FieldCase> {};

TEST_P(PrintColumnTest, FieldShowsInItsColumns) {
  const FieldCase& c = GetParam();
  c.set(ProgramPlain(doc, kL, 12, 14652000));
  const std::string line = FormatPrintLine(doc, kL, 12);
  // Without a comment the line ends where the comment would start, so a field that is too wide or
  // too narrow shows up as a wrong length.
  ASSERT_EQ(line.size(), 40u) << c.what;
  EXPECT_EQ(line.substr(c.first_column, c.shown.size()), c.shown) << c.what;
  // Everything else stays as in a plain channel.
  std::string rest = line;
  // The field's own columns are masked with the same marks in both strings, so the comparison
  // finds any change that spilled into a neighbouring column.
  rest.replace(c.first_column, c.shown.size(), c.shown.size(), '?');
  std::string plain = "12 146.520" + std::string(30, ' ');
  plain.replace(c.first_column, c.shown.size(), c.shown.size(), '?');
  EXPECT_EQ(rest, plain) << c.what;
}

// 88.5 in tenths, as the tone table stores it. At namespace scope the lambdas can use it without a
// capture, which keeps them convertible to the function pointer of FieldCase.
const std::uint16_t k885 = 885;
INSTANTIATE_TEST_SUITE_P(
    Fields, PrintColumnTest,
    ::testing::Values(
        FieldCase{"minus shift",
                  [](std::uint8_t* r) { SetShiftMode(r, kShiftMinus); }, 11,
                  "-     "},
        FieldCase{"plus shift",
                  [](std::uint8_t* r) { SetShiftMode(r, kShiftPlus); }, 11,
                  "+     "},
        FieldCase{"separate transmit 147.520",
                  [](std::uint8_t* r) {
                    SetShiftMode(r, kShiftSeparateTx);
                    // The two leading digits are dropped to fit six characters: 147.520 is shown
                    // as "/7.520".
                    SetOffsetOrTx(r, 14752000);
                  },
                  11, "/7.520"},
        FieldCase{"separate transmit 440.025",
                  [](std::uint8_t* r) {
                    SetShiftMode(r, kShiftSeparateTx);
                    // The same cut hides the band: 440.025 becomes "/0.025".
                    SetOffsetOrTx(r, 44002500);
                  },
                  11, "/0.025"},
        FieldCase{"offset kept when not separate",
                  [](std::uint8_t* r) {
                    SetShiftMode(r, kShiftSimplex);
                    // The record keeps this value in every shift mode, but it is a transmit
                    // frequency only in the separate one, so nothing may be printed here.
                    SetOffsetOrTx(r, 14752000);
                  },
                  11, "      "},
        FieldCase{"tone 88.5 encode and decode",
                  [](std::uint8_t* r) {
                    SetToneIndex(r, ToneIndexOf(k885));
                    SetToneMode(r, ToneMode::kEncodeDecode);
                  },
                  17, "  88.5ED"},
        FieldCase{"tone 88.5 encode",
                  [](std::uint8_t* r) {
                    SetToneIndex(r, ToneIndexOf(k885));
                    SetToneMode(r, ToneMode::kEncode);
                  },
                  17, "  88.5E "},
        FieldCase{"tone 88.5 off",
                  [](std::uint8_t* r) {
                    // A stored tone index is not enough to print a tone; with the mode off the
                    // whole field stays blank.
                    SetToneIndex(r, ToneIndexOf(k885));
                    SetToneMode(r, ToneMode::kNone);
                  },
                  17, "        "},
        FieldCase{"tone 250.3",
                  [](std::uint8_t* r) {
                    SetToneIndex(r, kCtcssToneCount - 1);
                    SetToneMode(r, ToneMode::kEncode);
                  },
                  18, "250.3E "},
        FieldCase{"tone index outside the table",
                  [](std::uint8_t* r) {
                    // One past the last valid index. The number is left blank without reading
                    // beyond the table, while the mode letters still appear in their own columns.
                    SetToneIndex(r, kCtcssToneCount);
                    SetToneMode(r, ToneMode::kEncodeDecode);
                  },
                  18, "     ED"},
        FieldCase{"page", [](std::uint8_t* r) { SetPageMode(r, 1); }, 26, "P "},
        FieldCase{"tone page", [](std::uint8_t* r) { SetPageMode(r, 2); }, 26,
                  "TP"},
        FieldCase{"code squelch", [](std::uint8_t* r) { SetPageMode(r, 3); },
                  26, "C "},
        FieldCase{"bell", [](std::uint8_t* r) { SetPageMode(r, 4); }, 26, "B "},
        FieldCase{"unknown page mode",
                  [](std::uint8_t* r) { SetPageMode(r, 6); }, 26, "  "},
        FieldCase{"skip", [](std::uint8_t* r) { SetSkipScan(r, true); }, 29,
                  "S"}));

TEST_F(PrintTextTest, ToneTableEntriesPrintInTenths) {
  std::uint8_t* r = ProgramPlain(doc, kL, 1, 14652000);
  SetToneMode(r, ToneMode::kEncode);
  for (int index = 0; index < kCtcssToneCount; ++index) {
    SetToneIndex(r, index);
    // Division and remainder split the tenths: 885 gives 88 and 5, printed as "88.5E ".
    const int tenths = CtcssToneTable[index];
    const std::string expected =
        std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "E ";
    const std::string line = FormatPrintLine(doc, kL, 1);
    // The field ends before column 25 and is aligned to the right, so the start depends on the
    // length: "88.5E " has 6 characters and starts at 19, "250.3E " has 7 and starts at 18.
    EXPECT_EQ(line.substr(25 - expected.size(), expected.size()), expected)
        << index;
  }
}

TEST_F(PrintTextTest, EightCharacterFrequencyTakesThePadColumn) {
  ProgramPlain(doc, kL, 1, 14501250);
  // 145.0125 needs one character more than 145.000. It uses the blank at column 10, so the
  // transmit field still starts at column 11.
  EXPECT_EQ(FormatPrintLine(doc, kL, 1).substr(0, 12), " 1 145.0125 ");
}

TEST_F(PrintTextTest, ScanLimitChannelsPrintWithTheirLabels) {
  for (bool alpha : {false, true}) {
    NewEmptyDocument(doc);
    SetAlphaMode(doc, alpha);
    // Read after the mode is set, for the labels belong to the last four channels of the document
    // as it then is, not to fixed channel numbers.
    const int n = ChannelCount(doc);
    for (int ch = n - 3; ch <= n; ++ch) ProgramPlain(doc, kR, ch, 43000000);
    const std::vector<std::string> lines = Printout();
    // 9 heading lines and 4 channels; the left Side is empty, so the right channels start at index
    // 9.
    ASSERT_EQ(lines.size(), 13u) << alpha;
    EXPECT_EQ(lines[9].substr(0, 3), "L1 ") << alpha;
    EXPECT_EQ(lines[10].substr(0, 3), "U1 ") << alpha;
    EXPECT_EQ(lines[11].substr(0, 3), "L2 ") << alpha;
    EXPECT_EQ(lines[12].substr(0, 3), "U2 ") << alpha;
  }
}

TEST_F(PrintTextTest, NamesPrintOnlyInAlphaModeWhenTheChannelHasOne) {
  SetAlphaMode(doc, true);
  std::uint8_t* named = ProgramPlain(doc, kL, 1, 14500000, "Club");
  SetHasAlphaTag(named, true);
  WriteAlphaTag(doc, kL, 1, "W1AW RPT");
  std::uint8_t* unflagged = ProgramPlain(doc, kL, 2, 14500000);
  // The name is stored but the channel's flag is not set, so it must stay hidden.
  WriteAlphaTag(doc, kL, 2, "HIDDEN");
  EXPECT_EQ(FormatPrintLine(doc, kL, 1).substr(30), " W1AW RPT Club");
  // Columns 30 to 39 are blank: the gap, the 8 characters of the name and the gap before the
  // comment.
  EXPECT_EQ(FormatPrintLine(doc, kL, 2).substr(30), "          ");
  (void)unflagged;

  // The name and its flag are still in the document; only the mode changes, and the comment keeps
  // its column.
  SetAlphaMode(doc, false);
  EXPECT_EQ(FormatPrintLine(doc, kL, 1).substr(30), "          Club");
}

TEST_F(PrintTextTest, CommentIsReadUpToItsEntryEvenWithoutTerminator) {
  ProgramPlain(doc, kL, 5, 14500000);
  char* entry = ChannelCommentAt(doc, ChannelIndex(kL, 5));
  // Fills the entry to its last byte, so a reader that waits for a zero would run on into whatever
  // follows. The printed comment must be exactly the entry's size.
  std::memset(entry, 'x', kChannelCommentSize);  // no zero byte at all
  const std::string line = FormatPrintLine(doc, kL, 5);
  EXPECT_EQ(line.substr(40), std::string(kChannelCommentSize, 'x'));
}

// Uses every field at once at its full width, where a shift of one column in any of them would
// move the rest away from the header.
TEST_F(PrintTextTest, EveryColumnStartsUnderItsHeaderTitle) {
  SetAlphaMode(doc, true);
  std::uint8_t* r = ProgramPlain(doc, kL, 3, 14652000, "Comment");
  SetShiftMode(r, kShiftSeparateTx);
  SetOffsetOrTx(r, 14752000);
  SetToneMode(r, ToneMode::kEncodeDecode);
  SetToneIndex(r, kCtcssToneCount - 1);
  SetPageMode(r, 2);
  SetSkipScan(r, true);
  SetHasAlphaTag(r, true);
  WriteAlphaTag(doc, kL, 3, "ABCDEFGH");
  const std::string line = FormatPrintLine(doc, kL, 3);
  EXPECT_EQ(line[ColumnOf("#")], '3');
  EXPECT_EQ(line.substr(ColumnOf("Rx"), 8), "146.520 ");
  EXPECT_EQ(line.substr(ColumnOf("Tx"), 6), "/7.520");
  EXPECT_EQ(line.substr(ColumnOf("CTCSS"), 7), "250.3ED");
  EXPECT_EQ(line.substr(ColumnOf("Pg"), 2), "TP");
  // Searching for "S" alone would find the one inside "CTCSS", so the blanks are included and the
  // leading one is skipped again.
  EXPECT_EQ(line.substr(ColumnOf(" S ") + 1, 1), "S");
  EXPECT_EQ(line.substr(ColumnOf("A/N"), 8), "ABCDEFGH");
  EXPECT_EQ(line.substr(ColumnOf("Comment")), "Comment");
  EXPECT_EQ(line, " 3 146.520 /7.520 250.3ED TP S ABCDEFGH Comment");
}

TEST_F(PrintTextTest, FileLineNamesTheDocument) {
  EXPECT_EQ(Printout("NONAME.RDF").front(), "Corvane file: NONAME.RDF");
}

// --- the record buffer and its limits ---

TEST(PrintTextBuffer, RecordsHoldLengthTextZeroAndTheEndMark) {
  PrintText text;
  text.Append("AB");
  text.Append("");
  text.Finish();
  // The length comes first in two bytes, low byte first. An empty line is thus three zero bytes,
  // and the end mark differs from it by the length 0xFFFF. The total is 5 + 3 + 3 = 11 bytes.
  const std::vector<std::uint8_t> expected = {2, 0, 'A',  'B',  0, 0,
                                              0, 0, 0xFF, 0xFF, 0};
  EXPECT_EQ(text.bytes(), expected);
  EXPECT_EQ(text.Lines(), (std::vector<std::string>{"AB", ""}));
  // More than 100 bytes of the first 5000 were left over: given back.
  EXPECT_EQ(text.capacity(), expected.size());
}

TEST(PrintTextBuffer, GrowsInStepsOf2500) {
  PrintText text;
  EXPECT_EQ(text.capacity(), 5000u);
  const std::string line(997, 'x');  // 1000 bytes a record
  for (int i = 0; i < 5; ++i) text.Append(line);
  // Five records fill the first 5000 bytes exactly, and a full buffer does not grow yet. The sixth
  // needs one step, to 5000 + 2500 = 7500.
  EXPECT_EQ(text.capacity(), 5000u);
  text.Append(line);
  EXPECT_EQ(text.capacity(), 7500u);
  ASSERT_FALSE(text.discarded());
}

TEST(PrintTextBuffer, LongestLineFitsAndOneMoreCharacterDiscardsAll) {
  PrintText fits;
  fits.Append(std::string(PrintText::kMaxLineChars, 'a'));
  fits.Finish();
  EXPECT_FALSE(fits.discarded());
  EXPECT_EQ(fits.Lines().front().size(), PrintText::kMaxLineChars);

  PrintText too_long;
  too_long.Append("before");
  // One line that is too long drops the line before it as well, and the lines after it are
  // ignored, so a printout with a gap cannot arise.
  too_long.Append(std::string(PrintText::kMaxLineChars + 1, 'a'));
  too_long.Append("after");
  too_long.Finish();
  EXPECT_TRUE(too_long.discarded());
  EXPECT_TRUE(too_long.bytes().empty());
  EXPECT_TRUE(too_long.Lines().empty());
}

// 23 records of the longest line take 57477 bytes; the end record takes 3.
void FillTo(PrintText& text, std::size_t last_line) {
  for (int i = 0; i < 23; ++i)
    text.Append(std::string(PrintText::kMaxLineChars, 'a'));
  text.Append(std::string(last_line, 'b'));
}

TEST(PrintTextBuffer, TextOfExactly57500BytesIsKept) {
  ScriptedUi ui;
  PrintText text;
  FillTo(text, 17);  // 57477 + 20 + 3 = 57500
  std::optional<PrintText> done = CompletePrintText(std::move(text));
  ASSERT_TRUE(done.has_value());
  // The size includes the end record, so the limit applies to the finished buffer and not just to
  // the lines.
  EXPECT_EQ(done->size(), 57500u);
  EXPECT_EQ(done->Lines().size(), 24u);
  EXPECT_TRUE(ui.messages().empty());
}

TEST(PrintTextBuffer, OneByteBeyond57500FailsTheWholeBuild) {
  ScriptedUi ui;
  PrintText text;
  // The last line now makes 57477 + 21 = 57498 bytes, and the end record would bring that to
  // 57501.
  FillTo(text, 18);
  text.Append("later lines change nothing");
  EXPECT_FALSE(CompletePrintText(std::move(text)).has_value());
  // The failure is shown once, when the text is completed, and not for each line that came too
  // late.
  ASSERT_EQ(ui.messages().size(), 1u);
  const ScriptedUi::MessageRecord& m = ui.messages()[0];
  EXPECT_EQ(m.text, "Out of memory");
  EXPECT_EQ(m.caption, "Corvane");
  EXPECT_EQ(m.icon, Icon::kError);
  EXPECT_EQ(m.owner, nullptr);
}

TEST_F(PrintTextTest, FullDocumentFitsWellInsideTheLimit) {
  printtest::FillBothSides(doc);
  std::optional<PrintText> text = BuildPrintText(doc, "FULL.RDF");
  ASSERT_TRUE(text.has_value());
  // The file line, then for each Side 4 heading lines and 39 channels, which makes 87.
  EXPECT_EQ(text->Lines().size(), 1u + 2 * (4 + 39));
}

}  // namespace
}  // namespace corvane
