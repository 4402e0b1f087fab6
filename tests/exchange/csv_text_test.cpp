// Comma-separated text: the quoting the writer adds and everything the
// lenient reader accepts.
#include "model/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Fields = std::vector<std::string>;

// One case for the writer: the fields handed in and the exact line expected, with its closing CR
// LF.
struct LineCase {
  Fields fields;
  std::string line;
};

class CsvLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(CsvLine(GetParam().fields), GetParam().line);
}

// A comma, a quote, a line feed or a carriage return each puts the field in quotes, and a quote
// inside is doubled. Empty fields stay bare, so three of them give just two commas, and signs such
// as "-" and "+" need no quotes.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLineTest,
    testing::Values(LineCase{{"1", "NAME", "146.520000"},
                             "1,NAME,146.520000\r\n"},
                    LineCase{{"a,b"}, "\"a,b\"\r\n"},
                    LineCase{{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
                    LineCase{{"two\nlines", ""}, "\"two\nlines\",\r\n"},
                    LineCase{{"cr\r"}, "\"cr\r\"\r\n"},
                    LineCase{{"", "", ""}, ",,\r\n"},
                    LineCase{{"-", "+", "Club"}, "-,+,Club\r\n"}));

// Strips the line numbers and quote marks from the records, so that a test can compare the fields
// of a whole text at once.
std::vector<Fields> FieldsOf(const std::vector<CsvRecord>& records) {
  std::vector<Fields> out;
  for (const CsvRecord& record : records) out.push_back(record.fields);
  return out;
}

TEST(ReadCsvRecords, ReadsBackWhatTheWriterQuoted) {
  // One field for each reason to quote, between a plain one and an empty one, so that a quoting
  // mistake would shift or split its neighbours.
  const Fields tricky = {"plain", "a,b", "say \"hi\"", "two\r\nlines", ""};
  const std::string text = CsvLine({"h1", "h2", "h3", "h4", "h5"}) +
                           CsvLine(tricky) + CsvLine({"x", "y"});
  const std::vector<CsvRecord> records = ReadCsvRecords(text);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].fields, tricky);
  EXPECT_EQ(records[2].fields, (Fields{"x", "y"}));
  // The line break inside the quoted field counts: the third record starts
  // on line 4.
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 4);
}

TEST(ReadCsvRecords, AcceptsByteOrderMarkAndEveryLineEnd) {
  // The literal is split after the byte order mark because the following "a" is a hex digit and
  // would otherwise be read as part of the last escape.
  const std::string text =
      "\xEF\xBB\xBF"
      "a,b\nc,d\re,f\r\ng,h";
  const std::vector<CsvRecord> records = ReadCsvRecords(text);
  EXPECT_EQ(
      FieldsOf(records),
      (std::vector<Fields>{{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].line, 4);
}

TEST(ReadCsvRecords, BlankLinesAreLeftOutButCounted) {
  const std::vector<CsvRecord> records =
      ReadCsvRecords("a,b\r\n\r\n   \r\nc,d\r\n\r\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].fields, (Fields{"c", "d"}));
  EXPECT_EQ(records[1].line, 4);
}

TEST(ReadCsvRecords, StrayQuotesAreTakenAsTheyStand) {
  const std::vector<CsvRecord> records =
      ReadCsvRecords("5\" dish,\"quoted\"tail,x\"y\n");
  ASSERT_EQ(records.size(), 1u);
  // A quote opens a quoted field only as the field's first character. Text after the closing quote
  // is joined on, and a quote further inside a field is an ordinary character.
  EXPECT_EQ(records[0].fields, (Fields{"5\" dish", "quotedtail", "x\"y"}));
  EXPECT_FALSE(records[0].unclosed_quote);
}

TEST(ReadCsvRecords, AnUnclosedQuoteRunsToTheEndAndIsMarked) {
  const std::vector<CsvRecord> records = ReadCsvRecords("a,b\n1,\"open\n2,3\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[0].unclosed_quote);
  EXPECT_TRUE(records[1].unclosed_quote);
  EXPECT_EQ(records[1].line, 2);
  // Inside the open quote separators and line ends are plain text, so what looks like a third
  // record becomes part of this field.
  EXPECT_EQ(records[1].fields, (Fields{"1", "open\n2,3\n"}));
}

TEST(ReadCsvRecords, OtherSeparatorsLeaveCommasInTheField) {
  const std::vector<CsvRecord> semicolons =
      ReadCsvRecords("a;\"b;c\";1,5\r\nx\ty;z\r\n", ';');
  ASSERT_EQ(semicolons.size(), 2u);
  EXPECT_EQ(semicolons[0].fields,
            (std::vector<std::string>{"a", "b;c", "1,5"}));
  // With a semicolon as separator a tab is ordinary text too: only the separator passed in splits
  // fields.
  EXPECT_EQ(semicolons[1].fields, (std::vector<std::string>{"x\ty", "z"}));
  const std::vector<CsvRecord> tabs = ReadCsvRecords("a\tb,c\t\r\n", '\t');
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].fields, (std::vector<std::string>{"a", "b,c", ""}));
}

TEST(ReadCsvRecords, EmptyTextHasNoRecord) {
  EXPECT_TRUE(ReadCsvRecords("").empty());
  EXPECT_TRUE(ReadCsvRecords("\xEF\xBB\xBF").empty());
  EXPECT_TRUE(ReadCsvRecords("\r\n\n").empty());
}

TEST(ReadCsvRecords, TrailingSeparatorGivesAnEmptyLastField) {
  // The second line holds only a separator and is still a record with two empty fields, not a
  // blank line.
  const std::vector<CsvRecord> records = ReadCsvRecords("a,\n,\n");
  EXPECT_EQ(FieldsOf(records), (std::vector<Fields>{{"a", ""}, {"", ""}}));
}

}  // namespace
}  // namespace corvane
