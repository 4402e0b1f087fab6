// The room a text takes on a fixed-pitch printout: a cell per character, two
// for a wide (Japanese) one, and texts cut and filled to their columns
// without splitting a character.
#include "platform/text_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(TextColumns, WideCharactersTakeTwoCells) {
  struct Case {
    const char* text;
    int columns;
  } cases[] = {
      {"", 0},
      {"Comment", 7},
      {"Kanäle", 6},           // ä is two bytes, one cell
      {"受信", 4},             // kanji
      {"コメント", 8},         // katakana
      {"Ｒｘ", 4},             // full-width Latin letters
      {"CSV チャンネル", 14},  // mixed
      {"\xff\xfe", 2},         // bytes that start no character: one each
      {"\xe5\x8f", 2},         // a character broken off: each byte one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextColumns(c.text), c.columns);
  }
  EXPECT_TRUE(IsWideCharacter(U'受'));
  EXPECT_TRUE(IsWideCharacter(U'ー'));
  EXPECT_FALSE(IsWideCharacter(U'ä'));
  EXPECT_FALSE(IsWideCharacter(U'±'));
}

TEST(TextColumns, CutNeverSplitsACharacter) {
  EXPECT_EQ(CutToColumns("Comment", 4), "Comm");
  EXPECT_EQ(CutToColumns("Comment", 40), "Comment");
  EXPECT_EQ(CutToColumns("Kanäle", 4), "Kanä");
  EXPECT_EQ(CutToColumns("受信周波数", 5), "受信");
  EXPECT_EQ(CutToColumns("受信周波数", 6), "受信周");
  EXPECT_EQ(CutToColumns("受信", 1), "");
  EXPECT_EQ(CutToColumns("abc", 0), "");
}

TEST(TextColumns, FitFillsWithSpacesToTheWidth) {
  EXPECT_EQ(FitToColumns("Rx", 8), "Rx      ");
  EXPECT_EQ(FitToColumns("Empfangsfrequenz", 8), "Empfangs");
  EXPECT_EQ(FitToColumns("受信", 7), "受信   ");
  // A wide character that does not fit leaves its cells blank.
  EXPECT_EQ(FitToColumns("受信周", 5), "受信 ");
  EXPECT_EQ(TextColumns(FitToColumns("送信周波数", 7)), 7);
}

}  // namespace
}  // namespace corvane
