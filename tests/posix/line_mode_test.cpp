/*
 * Checks the parser of "baud,parity,data bits,stop bits" text from both sides: accepted text must
 * fill all four fields, and refused text must return false and leave the baud rate alone.
 */
#include "platform/posix/line_mode.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(LineMode, ParsesTheFourFields) {
  struct Case {
    std::string text;
    int baud;
    LineParity parity;
    int data_bits;
    int stop_bits;
  };
  const Case cases[] = {
      {"9600,N,8,2", 9600, LineParity::kNone, 8, 2},
      {"19200,e,7,1", 19200, LineParity::kEven, 7, 1},
      {" 1200 , O , 5 , 1 ", 1200, LineParity::kOdd, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LineMode mode;
    ASSERT_TRUE(ParseLineMode(c.text, &mode));
    EXPECT_EQ(mode.baud, c.baud);
    EXPECT_EQ(mode.parity, c.parity);
    EXPECT_EQ(mode.data_bits, c.data_bits);
    EXPECT_EQ(mode.stop_bits, c.stop_bits);
  }
}

TEST(LineMode, RefusesAnythingElseAndKeepsTheMode) {
  for (const char* text :
       {"", "9600", "9600,N,8", "9600,N,8,2,1", "9600,X,8,2", "9600,NN,8,2",
        "9600,N,9,2", "9600,N,4,2", "9600,N,8,3", "9600,N,8,1.5", "-9600,N,8,2",
        "0,N,8,2", "96OO,N,8,2", "99999999,N,8,2", ",N,8,2"}) {
    SCOPED_TRACE(text);
    LineMode mode;
    // 4800 occurs in none of the refused texts, so a parser that stored the baud rate before a
    // later field failed, as in "9600,N,9,2", would be caught.
    mode.baud = 4800;
    EXPECT_FALSE(ParseLineMode(text, &mode));
    EXPECT_EQ(mode.baud, 4800);
  }
}

}  // namespace
}  // namespace corvane
