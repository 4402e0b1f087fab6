// The printout and the pocket card in the operator's language, read through
// the catalogs of this build: the words are looked up, the columns stay
// where the channel lines have them, and the values stay the radio's.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/operator_language.h"
#include "platform/testing/scripted_ui.h"
#include "platform/text_columns.h"
#include "platform/translation.h"
#include "printing/pocket_card.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"

namespace corvane {
namespace {

using printtest::NewEmptyDocument;
using printtest::ProgramPlain;

const char* const kLanguages[] = {"de", "es", "ja"};

// The cell where `title` starts in the English header (after a blank: the
// S of CTCSS is not the title S).
int EnglishColumnOf(const char* title) {
  return static_cast<int>(
      std::string(kPrintHeader).find(std::string(" ") + title) + 1);
}

class TranslatedPrintoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewEmptyDocument(doc);
    ProgramPlain(doc, Side::kLeft, 1, 14652000, "Simplex");
  }

  std::vector<std::string> Printout() {
    std::optional<PrintText> text = BuildPrintText(doc, "CLUB.RDF");
    EXPECT_TRUE(text.has_value());
    return text ? text->Lines() : std::vector<std::string>{};
  }

  ScriptedUi ui;
  RadioDoc doc;
};

TEST_F(TranslatedPrintoutTest, GermanPrintoutReadsInGerman) {
  const std::string english_line = FormatPrintLine(doc, Side::kLeft, 1);
  OperatorLanguage german(CORVANE_BUILD_LOCALE_DIR, "de");
  const std::vector<std::string> lines = Printout();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Corvane-Datei: CLUB.RDF");
  EXPECT_EQ(lines[2], std::string(16, '-') + "Speicher der linken Seite" +
                          std::string(30, '-'));
  EXPECT_EQ(lines[3], " # Empfang Senden CTCSS   Pg S Name     Kommentar");
  // The channel's own line is the radio's: the same in every language.
  EXPECT_EQ(lines[5], english_line);
  EXPECT_NE(english_line.find("146.520"), std::string::npos);
}

// The cells of `line` from `first` up to `end` (exclusive); empty when a
// character takes a cell on both sides of either edge.
std::string Cells(const std::string& line, int first, int end) {
  const std::string before = CutToColumns(line, first);
  const std::string through = CutToColumns(line, end);
  if (TextColumns(before) != first || TextColumns(through) != end)
    return std::string();
  return through.substr(before.size());
}

TEST_F(TranslatedPrintoutTest, TitlesStartOverTheirColumnsInEveryLanguage) {
  const char* const titles[] = {"Rx", "Tx",  "CTCSS",  "Pg",
                                "S",  "A/N", "Comment"};
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    OperatorLanguage shown(CORVANE_BUILD_LOCALE_DIR, language);
    const std::string header = PrintHeader();
    ASSERT_NE(header, kPrintHeader) << "no translation read";
    EXPECT_LE(TextColumns(header), kPrintBannerWidth);
    EXPECT_EQ(header.substr(0, 3), " # ");
    for (std::size_t i = 0; i < std::size(titles); ++i) {
      SCOPED_TRACE(titles[i]);
      const int column = EnglishColumnOf(titles[i]);
      const int next = i + 1 < std::size(titles)
                           ? EnglishColumnOf(titles[i + 1])
                           : TextColumns(header);
      const bool last = i + 1 == std::size(titles);
      // The translation from the English title's cell, cut to leave a blank
      // cell before the next column.
      const std::string cut = CutToColumns(TrContext("printout", titles[i]),
                                           next - column - (last ? 0 : 1));
      EXPECT_FALSE(cut.empty());
      const std::string cells = Cells(header, column, next);
      EXPECT_EQ(cells.substr(0, cut.size()), cut) << header;
      EXPECT_EQ(cells.find_first_not_of(' ', cut.size()), std::string::npos)
          << header;
      if (!last) {
        EXPECT_EQ(cells.back(), ' ') << header;
      }
    }
  }
}

TEST_F(TranslatedPrintoutTest, BannersKeepTheirWidthInEveryLanguage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    OperatorLanguage shown(CORVANE_BUILD_LOCALE_DIR, language);
    for (Side side : {Side::kLeft, Side::kRight}) {
      const std::string banner = PrintBanner(side);
      const std::string words = MemoriesTitle(side);
      ASSERT_NE(words,
                side == Side::kLeft ? "Left Memories" : "Right Memories");
      EXPECT_EQ(TextColumns(banner), kPrintBannerWidth) << banner;
      // The words end 30 dashes before the end, as the English ones.
      EXPECT_EQ(banner,
                std::string(static_cast<std::size_t>(kPrintBannerWidth - 30 -
                                                     TextColumns(words)),
                            '-') +
                    words + std::string(30, '-'));
    }
  }
}

TEST_F(TranslatedPrintoutTest, JapaneseCardSaysWhatWasLeftOut) {
  OperatorLanguage japanese(CORVANE_BUILD_LOCALE_DIR, "ja");
  const CardFace face = BuildCardFace(doc, Side::kRight, "CLUB.RDF");
  EXPECT_EQ(face.title, "右サイドのメモリー  CLUB.RDF");
  EXPECT_EQ(LeftOutLine(7), "ほか 7 チャンネルは省略");
  // The card line of a channel is the radio's.
  const CardFace left = BuildCardFace(doc, Side::kLeft, "CLUB.RDF");
  ASSERT_EQ(left.lines.size(), 1u);
  EXPECT_EQ(left.lines[0], CardLine(doc, Side::kLeft, 1));
}

TEST_F(TranslatedPrintoutTest, EnglishStaysAsItWas) {
  EXPECT_EQ(PrintHeader(), kPrintHeader);
  EXPECT_EQ(Printout()[0], "Corvane file: CLUB.RDF");
  EXPECT_EQ(LeftOutLine(1), "1 channel left out");
  EXPECT_EQ(LeftOutLine(3), "3 channels left out");
  EXPECT_EQ(BuildCardFace(doc, Side::kLeft, "CLUB.RDF").title,
            "Left Memories  CLUB.RDF");
}

}  // namespace
}  // namespace corvane
