/*
 * Checks the conversion between text and one-byte display codes, which are positions in
 * kDisplayAlphabet, and the small helpers for blank text, trailing spaces and hex digits. Encoding
 * runs through a table of cases whose results include a guard byte behind the field. Decoding is
 * tested in two forms, one filling a caller's buffer and one returning a string. Round trips then
 * join both directions; trimming is a separate last step because decoding returns the padding too.
 * The tests build their own buffers and can run in any order.
 */
#include "model/display_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace corvane {
namespace {

using Codes = std::vector<std::uint8_t>;

Codes Encode(const char* text, int count) {
  // The guard value 0xEE is 238, far above the highest code 59, so it cannot be mistaken for an
  // encoded character. A place the encoder failed to write shows up in the same way.
  Codes codes(count + 1, 0xEE);  // one guard byte behind the field
  EncodeDisplayText(codes.data(), text, count);
  return codes;
}

TEST(DisplayAlphabet, CodesAreIndexesOfTheRadioCharacterSet) {
  // An assertion that stops the test, because the lookups below read fixed positions up to 59 and
  // need the full length.
  ASSERT_EQ(std::strlen(kDisplayAlphabet),
            static_cast<std::size_t>(kDisplayAlphabetSize));
  EXPECT_EQ(kDisplayAlphabet[0], '0');
  EXPECT_EQ(kDisplayAlphabet[10], 'A');
  EXPECT_EQ(kDisplayAlphabet[35], 'Z');
  EXPECT_EQ(kDisplayAlphabet[kDisplaySpace], ' ');
  EXPECT_EQ(kDisplayAlphabet[37], '(');
  EXPECT_EQ(kDisplayAlphabet[46], '[');
  EXPECT_EQ(kDisplayAlphabet[55], '\\');
  EXPECT_EQ(kDisplayAlphabet[56], ';');
  EXPECT_EQ(kDisplayAlphabet[59], '@');
}

struct EncodeCase {
  const char* text;
  int count;
  Codes expected;  // count codes, then the untouched guard byte
};

class EncodeDisplayTextTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeDisplayTextTest, WritesExactlyCountCodes) {
  const EncodeCase& c = GetParam();
  // One comparison covers the codes, the padding and the guard byte.
  EXPECT_EQ(Encode(c.text, c.count), c.expected) << '"' << c.text << '"';
}

// Places are counted in characters, not bytes: three umlauts take six bytes but three places,
// leaving five of eight for A to E. In "\xE2\x82X" the lead byte announces three bytes but only
// two are there, so they share one space and X follows as 33. A letter right after a hex escape
// must not be a hex digit, or the compiler would read it as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeDisplayTextTest,
    ::testing::Values(
        // Lower case folds, short texts are padded with spaces.
        EncodeCase{"ab", 8, {10, 11, 36, 36, 36, 36, 36, 36, 0xEE}},
        // Long texts are cut; the byte after the field stays.
        EncodeCase{"ABCDEFGHIJ", 8, {10, 11, 12, 13, 14, 15, 16, 17, 0xEE}},
        // Characters the radio cannot show become spaces.
        EncodeCase{"{", 2, {36, 36, 0xEE}},
        EncodeCase{"\xE9\x80\x7F", 3, {36, 36, 36, 0xEE}},
        EncodeCase{"a@\\;z", 5, {10, 59, 55, 56, 35, 0xEE}},
        EncodeCase{"", 3, {36, 36, 36, 0xEE}},
        // Nothing at all for a count of 0.
        EncodeCase{"ABC", 0, {0xEE}},
        // A character of several UTF-8 bytes takes one place, as a space,
        // and the rest of the name keeps its places.
        EncodeCase{"Ü1", 3, {36, 1, 36, 0xEE}},
        EncodeCase{"€AB", 4, {36, 10, 11, 36, 0xEE}},
        EncodeCase{"📻Z", 3, {36, 35, 36, 0xEE}},
        EncodeCase{"ÄÖÜABCDEFGH", 8, {36, 36, 36, 10, 11, 12, 13, 14, 0xEE}},
        // A stray continuation byte, also one after a whole character, is
        // one place; so are a lead byte whose sequence breaks off early and
        // a byte that starts no sequence.
        EncodeCase{"\x80Z", 3, {36, 35, 36, 0xEE}},
        EncodeCase{"é\xA9Y", 4, {36, 36, 34, 36, 0xEE}},
        EncodeCase{"\xE2\x82X", 3, {36, 33, 36, 0xEE}},
        EncodeCase{"\xFFW", 2, {36, 32, 0xEE}}));

// Codes 60 and 255 lie beyond the last index 59 and decode to '?', which is not itself a display
// character result for any valid code here.
TEST(DecodeDisplayText, MapsCodesAndMarksUnknownOnes) {
  const std::uint8_t codes[] = {59, 60, 255, 36, 0, 35, 46, 10};
  // Eight characters plus the terminator. The 'x' fill keeps a missing terminator from being
  // hidden by a zero that happened to be there.
  char text[9];
  std::memset(text, 'x', sizeof text);
  DecodeDisplayText(text, codes, 8);
  EXPECT_STREQ(text, "@?? 0Z[A");
  EXPECT_EQ(DecodeDisplayText(codes, 8), "@?? 0Z[A");
}

TEST(DecodeDisplayText, KeepsTrailingSpacesAndAlwaysYieldsCountCharacters) {
  const std::uint8_t codes[] = {36, 36, 36, 36, 36, 36, 36, 36};
  char text[9];
  DecodeDisplayText(text, codes, 8);
  EXPECT_EQ(std::strlen(text), 8u);
  EXPECT_EQ(DecodeDisplayText(codes, 8), std::string(8, ' '));
}

TEST(DecodeDisplayText, CountZeroWritesOnlyTheTerminator) {
  const std::uint8_t codes[] = {10};
  // With a count of 0 the code 10 must not be read as 'A', and text[1] shows that writing stopped
  // after the terminator.
  char text[3] = {'x', 'y', 'z'};
  DecodeDisplayText(text, codes, 0);
  EXPECT_EQ(text[0], '\0');
  EXPECT_EQ(text[1], 'y');
  EXPECT_EQ(DecodeDisplayText(codes, 0), "");
}

TEST(DisplayText, EncodeDecodeTrimRoundTrip) {
  std::uint8_t codes[8];
  // Five characters in a field of eight: the lower-case letters fold to capitals and three spaces
  // are added, which remain until the trim.
  EncodeDisplayText(codes, "Qsy v", 8);
  char text[9];
  DecodeDisplayText(text, codes, 8);
  EXPECT_STREQ(text, "QSY V   ");
  TrimTrailingSpaces(text);
  EXPECT_STREQ(text, "QSY V");
}

TEST(DisplayText, EveryCharacterOfTheAlphabetRoundTrips) {
  // Codes carry no terminator, so the array needs exactly one byte per character and the count has
  // to be passed to both directions.
  std::uint8_t codes[kDisplayAlphabetSize];
  EncodeDisplayText(codes, kDisplayAlphabet, kDisplayAlphabetSize);
  for (int i = 0; i < kDisplayAlphabetSize; ++i) EXPECT_EQ(codes[i], i);
  EXPECT_EQ(DecodeDisplayText(codes, kDisplayAlphabetSize), kDisplayAlphabet);
}

TEST(IsDisplayChar, IsCaseSensitiveAndExcludesTheTerminator) {
  for (const char* p = kDisplayAlphabet; *p != '\0'; ++p) {
    EXPECT_TRUE(IsDisplayChar(*p)) << *p;
  }
  // The terminator is listed because strchr also finds the '\0' at the end of a string, so a check
  // built on it alone would accept that character. Lower-case letters are refused here although
  // the encoder folds them.
  for (char c : {'a', 'z', '{', '"', '\'', '.', ',', '\t', '\0', '\x80'}) {
    EXPECT_FALSE(IsDisplayChar(c)) << static_cast<int>(c);
  }
}

TEST(IsBlankText, OnlySpacesCountAsBlank) {
  struct Case {
    const char* text;
    bool blank;
  };
  // Empty text counts as blank, but a tab does not. Both the C string and the std::string form
  // must agree.
  for (const Case& c : {Case{"", true}, Case{"   ", true}, Case{" a", false},
                        Case{"\t", false}, Case{"a  ", false}}) {
    EXPECT_EQ(IsBlankText(c.text), c.blank) << '"' << c.text << '"';
    EXPECT_EQ(IsBlankText(std::string(c.text)), c.blank) << '"' << c.text;
  }
}

TEST(TrimTrailingSpaces, RemovesOnlyTrailingSpaces) {
  struct Case {
    const char* text;
    const char* trimmed;
  };
  for (const Case& c :
       {Case{"QSY V   ", "QSY V"}, Case{"   ", ""}, Case{"", ""},
        Case{"  a b", "  a b"}, Case{"a\t ", "a\t"}}) {
    // Trimming changes the text in place, so the literal is copied to a writable buffer first.
    // Sixteen bytes are ample for the longest case, eight characters and a terminator.
    char buffer[16];
    std::strcpy(buffer, c.text);
    TrimTrailingSpaces(buffer);
    EXPECT_STREQ(buffer, c.trimmed);
    EXPECT_EQ(TrimTrailingSpaces(std::string(c.text)), c.trimmed);
  }
}

TEST(HexDigits, ValueAndCharacter) {
  struct Case {
    char c;
    int value;
  };
  // Characters that are not hex digits yield 0, the same as '0', so the result cannot be used to
  // validate input.
  for (const Case& c :
       {Case{'0', 0}, Case{'9', 9}, Case{'A', 10}, Case{'F', 15}, Case{'a', 10},
        Case{'f', 15}, Case{'G', 0}, Case{'*', 0}, Case{' ', 0}}) {
    EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
  }
  const char* digits = "0123456789ABCDEF";
  for (int v = 0; v < 16; ++v) {
    EXPECT_EQ(HexDigitChar(v), digits[v]);
    EXPECT_EQ(HexDigitValue(HexDigitChar(v)), v);
  }
  // Just the low four bits count: 0x1A keeps 0xA and gives 'A', while -1 has them set and gives
  // 'F'.
  EXPECT_EQ(HexDigitChar(0x1A), 'A');
  EXPECT_EQ(HexDigitChar(-1), 'F');
}

}  // namespace
}  // namespace corvane
