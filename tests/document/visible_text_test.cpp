/*
 * Checks how text that may not be valid UTF-8 is made fit to show. Well-formed sequences pass
 * through, bytes that form none are read as Latin-1, and control characters from either reading
 * give the replacement character. The second test checks the well-formedness rule by itself.
 */
#include "document/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

const std::string kR = kReplacementCharacter;

struct VisibleCase {
  const char* name;
  std::string text, shown;
};

// In the overlong case 0xC0 becomes U+00C0, written C3 80, while 0x8A becomes the C1 control
// U+008A and is replaced. Literals such as "\xB1" "5 kHz" are split because the hex escape would
// take the 5 as another digit.
TEST(VisibleText, ControlCharactersBecomeTheReplacementCharacter) {
  const VisibleCase cases[] = {
      {"PlainText", "Relais Koeln 2m", "Relais Koeln 2m"},
      {"WideLettersStay", "K\xC3\xB6ln \xF0\x9F\x98\x80",
       "K\xC3\xB6ln \xF0\x9F\x98\x80"},
      {"LineBreakAndTab", "a\nb\tc\r", "a" + kR + "b" + kR + "c" + kR},
      {"Escape", "\x1B[2J", kR + "[2J"},
      {"Delete", "a\x7F", "a" + kR},
      {"NulInside", std::string("a\0b", 3), "a" + kR + "b"},
      {"C1ControlAsUtf8", "a\xC2\x85", "a" + kR},
      {"StrayByteIsLatin1",
       "\xB1"
       "5 kHz",
       "\xC2\xB1"
       "5 kHz"},
      {"C1ControlAsStrayByte",
       "\x9B"
       "2J",
       kR + "2J"},
      {"OverlongFormIsLatin1", "\xC0\x8A", "\xC3\x80" + kR},
      {"CutSequenceIsLatin1", "\xE2\x82", "\xC3\xA2" + kR},
      {"SurrogateIsLatin1", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0" + kR},
      {"Empty", "", ""},
  };
  for (const VisibleCase& c : cases) {
    EXPECT_EQ(VisibleText(c.text), c.shown) << c.name;
    // What is shown needs no second pass.
    EXPECT_EQ(VisibleText(c.shown), c.shown) << c.name;
  }
}

TEST(IsWellFormedUtf8, RefusesStrayOverlongSurrogateAndCutSequences) {
  for (const char* text : {"", "plain", "K\xC3\xB6ln", "\xF0\x9F\x98\x80"})
    EXPECT_TRUE(IsWellFormedUtf8(text)) << text;
  // The last text would decode to U+110000, just past the highest code point, U+10FFFF.
  for (const char* text :
       {"\xB1"
        "5",
        "\xC0\x8A", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsWellFormedUtf8(text)) << text;
}

}  // namespace
}  // namespace corvane
