#include "model/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(Utf8CharLength, LeadByteAndTheContinuationsItAnnounces) {
  struct Case {
    const char* text;
    int length;
  };
  for (const Case& c : {
           Case{"", 0},
           Case{"A", 1},
           Case{"ÜA", 2},
           Case{"€", 3},
           Case{"📻", 4},
           Case{"\x80\x80", 1},   // stray continuation byte
           Case{"é\xA9", 2},      // the extra continuation is not its own
           Case{"\xE2\x82X", 2},  // sequence broken off early
           Case{"\xC3", 1},       // broken off at the end of the text
           Case{"\xC0\x80", 1},   // C0, C1 and F5-FF start no sequence
           Case{"\xFF\x80", 1},
       }) {
    EXPECT_EQ(Utf8CharLength(c.text), c.length) << '"' << c.text << '"';
  }
}

TEST(Utf8CharCount, CountsThePlacesOnTheDisplay) {
  EXPECT_EQ(Utf8CharCount(""), 0);
  EXPECT_EQ(Utf8CharCount("QSY V"), 5);
  EXPECT_EQ(Utf8CharCount("GRÜN€"), 5);
  EXPECT_EQ(Utf8CharCount("\x80\x80"
                          "A"),
            3);  // each stray byte takes a place
  EXPECT_EQ(Utf8CharCount(std::string("A\0B", 3)), 3);
}

TEST(CutToBytes, KeepsWholeCharactersOnly) {
  struct Case {
    std::string text;
    std::size_t max_bytes;
    std::string cut;
  };
  for (const Case& c : {
           Case{"ABC", 8, "ABC"},
           Case{"ABCDEFGHIJ", 8, "ABCDEFGH"},
           Case{"ABCDEFGÜ", 8, "ABCDEFG"},
           Case{"ABCDEFÜ", 8, "ABCDEFÜ"},
           Case{"€€€", 8, "€€"},
           Case{"📻", 3, ""},
           Case{"AB", 0, ""},
           // Malformed bytes are characters of their own and may be kept.
           Case{"ABCDEFé\xA9Z", 8, "ABCDEFé"},
           Case{"ABCDEFGH\x80", 8, "ABCDEFGH"},
           Case{"ABCDEF\xE2\x82X", 8, "ABCDEF\xE2\x82"},
           Case{std::string("AB\0CD", 5), 4, std::string("AB\0C", 4)},
       }) {
    EXPECT_EQ(CutToBytes(c.text, c.max_bytes), c.cut) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace corvane
