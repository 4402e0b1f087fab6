// The pocket channel card on a fake printer: its channel lines, every
// programmed channel on it, nothing past the card's edges, the channels
// left out of a Side that does not fit, its marks, and the print and
// preview path it shares with the memory lists.
#include "printing/pocket_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "platform/main_owner.h"
#include "platform/testing/fake_print_system.h"
#include "platform/testing/scripted_ui.h"
#include "printing/print_test_support.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using printtest::FillBothSides;
using printtest::NewEmptyDocument;
using printtest::ProgramPlain;

class OwnerWindow : public Window {};

constexpr int kDpi = 300;

int Dots(double mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); }

// The card's edges on the fake printer's page.
struct CardEdges {
  int left = kDpi / 2 + Dots(kCardMarkRoomMm);
  int top = kDpi / 2 + Dots(kCardMarkRoomMm);
  int half = Dots(kCardWidthMm);
  int bottom = top + Dots(kCardHeightMm);
  int Right() const { return left + 2 * half; }
};

class PocketCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    NewEmptyDocument(CurrentDoc());
    Files().FileTitle = "CLUB.RDF";
    SetMainOwner(&owner);
    // DejaVu Sans Mono at 300 dpi: a 10-point character is 25 dots wide,
    // a line 49 dots high.
    printer.device().dpi_x = kDpi;
    printer.device().dpi_y = kDpi;
    printer.device().page_height = 3300;
    printer.device().metrics = FontMetrics{49, 0, 25};
  }
  void TearDown() override { SetMainOwner(nullptr); }

  // The card as the preview draws it.
  const FakePrintSystem::Page& PreviewCard() {
    DispatchCommand(kCmdPrintPocketCard);
    EXPECT_EQ(printer.previews(), 1);
    EXPECT_EQ(printer.pages().size(), 1u);
    return printer.pages().front();
  }

  // The texts drawn on one half (0 Left, 1 Right), in drawing order.
  static std::vector<std::string> HalfTexts(const FakePrintSystem::Page& page,
                                            int half) {
    const CardEdges card;
    std::vector<std::string> texts;
    for (const FakePrintSystem::Line& line : page.lines)
      if ((line.x >= card.left + card.half) == (half == 1))
        texts.push_back(line.text);
    return texts;
  }

  // Every text stays inside the half it starts in, padding included, at
  // the size it was drawn in.
  static void ExpectInsideTheCard(const FakePrintSystem::Page& page) {
    const CardEdges card;
    const int pad = Dots(kCardPaddingMm);
    for (const FakePrintSystem::Line& line : page.lines) {
      const int half = line.x >= card.left + card.half ? 1 : 0;
      const int half_left = card.left + half * card.half;
      const int width = static_cast<int>(std::lround(25 * line.points / 10));
      const int height = static_cast<int>(std::lround(49 * line.points / 10));
      EXPECT_GE(line.x, half_left + pad) << line.text;
      EXPECT_LE(line.x + width * static_cast<int>(line.text.size()),
                half_left + card.half - pad)
          << line.text;
      EXPECT_GE(line.y, card.top + pad) << line.text;
      EXPECT_LE(line.y + height, card.bottom - pad) << line.text;
    }
  }

  ScriptedUi ui;
  FakePrintSystem printer{ui};
  OwnerWindow owner;
};

TEST(CardLine, ShowsLabelNameReceiveShiftAndTone) {
  RadioDoc doc;
  NewEmptyDocument(doc);
  std::uint8_t* r = ProgramPlain(doc, Side::kLeft, 1, 14500000, "Home rpt");
  SetShiftMode(r, kShiftMinus);
  SetOffsetOrTx(r, 60000);
  SetToneMode(r, ToneMode::kEncodeDecode);
  SetToneIndex(r, 8);  // 88.5 Hz
  r = ProgramPlain(doc, Side::kLeft, 2, 14652000, "Simplex calling");
  r = ProgramPlain(doc, Side::kLeft, 3, 14501250, "Split");
  SetShiftMode(r, kShiftSeparateTx);
  SetOffsetOrTx(r, 14752000);
  SetToneMode(r, ToneMode::kEncode);
  SetToneIndex(r, 38);
  r = ProgramPlain(doc, Side::kRight, 4, 43000000, "");
  SetShiftMode(r, kShiftPlus);
  SetOffsetOrTx(r, 500000);
  EXPECT_EQ(CardLine(doc, Side::kLeft, 1),
            " 1 Home rpt 145.000  -0.600   88.5ED");
  EXPECT_EQ(CardLine(doc, Side::kLeft, 2), " 2 Simplex  146.520");
  EXPECT_EQ(CardLine(doc, Side::kLeft, 3),
            " 3 Split    145.0125 /7.520  250.3E");
  EXPECT_EQ(CardLine(doc, Side::kRight, 4), " 4          430.000  +5.000");
  for (int ch : {1, 2, 3})
    EXPECT_LE(CardLine(doc, Side::kLeft, ch).size(),
              static_cast<std::size_t>(kCardLineChars));
}

TEST(CardLine, UsesTheNameInAlphaNumericModeAndTheScanLimitLabels) {
  RadioDoc doc;
  NewEmptyDocument(doc);
  printtest::SetAlphaMode(doc, true);
  std::uint8_t* r = ProgramPlain(doc, Side::kLeft, 1, 14500000, "Comment");
  SetHasAlphaTag(r, true);
  WriteAlphaTag(doc, Side::kLeft, 1, "REPEATER");
  ProgramPlain(doc, Side::kLeft, 2, 14500000, "Only a comment");
  const int l1 = ChannelCount(doc) - 3;
  ProgramPlain(doc, Side::kLeft, l1, 14400000, "");
  EXPECT_EQ(CardLine(doc, Side::kLeft, 1).substr(0, 12), " 1 REPEATER ");
  EXPECT_EQ(CardLine(doc, Side::kLeft, 2).substr(0, 12), " 2 Only a c ");
  EXPECT_EQ(CardLine(doc, Side::kLeft, l1).substr(0, 3), "L1 ");
}

TEST_F(PocketCardTest, EveryProgrammedChannelOfBothSidesIsOnTheCard) {
  FillBothSides(CurrentDoc());  // A/N mode: 39 channels a Side
  const FakePrintSystem::Page& page = PreviewCard();
  for (int half : {0, 1}) {
    const Side side = half == 0 ? Side::kLeft : Side::kRight;
    const std::vector<std::string> texts = HalfTexts(page, half);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), std::string(half == 0 ? "Left" : "Right") +
                                 " Memories  CLUB.RDF");
    std::vector<std::string> expected = {texts.front()};
    for (int ch = 1; ch <= ChannelCount(CurrentDoc()); ++ch)
      expected.push_back(CardLine(CurrentDoc(), side, ch));
    EXPECT_EQ(texts, expected);
  }
  ExpectInsideTheCard(page);
  // All of it in one size, no smaller than the card allows.
  for (const FakePrintSystem::Line& line : page.lines) {
    EXPECT_EQ(line.points, page.lines.front().points);
    EXPECT_GE(line.points, kCardSmallestPoints);
    EXPECT_LE(line.points, kCardLargestPoints);
  }
}

TEST_F(PocketCardTest, AFewChannelsAreShownInTheLargestSize) {
  ProgramPlain(CurrentDoc(), Side::kLeft, 1, 14500000, "Home");
  const FakePrintSystem::Page& page = PreviewCard();
  EXPECT_EQ(HalfTexts(page, 0),
            (std::vector<std::string>{"Left Memories  CLUB.RDF",
                                      CardLine(CurrentDoc(), Side::kLeft, 1)}));
  EXPECT_EQ(HalfTexts(page, 1),
            (std::vector<std::string>{"Right Memories  CLUB.RDF",
                                      "No programmed channels"}));
  for (const FakePrintSystem::Line& line : page.lines)
    EXPECT_EQ(line.points, kCardLargestPoints);
  ExpectInsideTheCard(page);
}

// 59 channels a Side with long comments do not fit even at the smallest
// size: each half shows what fits and says how many were left out.
TEST_F(PocketCardTest, ASideThatDoesNotFitSaysHowManyChannelsWereLeftOut) {
  for (Side side : {Side::kLeft, Side::kRight})
    for (int ch = 1; ch <= ChannelCount(CurrentDoc()); ++ch) {
      std::uint8_t* r =
          ProgramPlain(CurrentDoc(), side, ch, 44000000 + 1250 * ch,
                       "A long comment on channel " + std::to_string(ch));
      SetShiftMode(r, kShiftSeparateTx);
      SetOffsetOrTx(r, 43512500);
      SetToneMode(r, ToneMode::kEncodeDecode);
      SetToneIndex(r, 38);
    }
  const int programmed = ChannelCount(CurrentDoc());
  ASSERT_EQ(programmed, 59);
  const FakePrintSystem::Page& page = PreviewCard();
  for (const FakePrintSystem::Line& line : page.lines)
    EXPECT_EQ(line.points, kCardSmallestPoints);
  ExpectInsideTheCard(page);
  for (int half : {0, 1}) {
    const Side side = half == 0 ? Side::kLeft : Side::kRight;
    const std::vector<std::string> texts = HalfTexts(page, half);
    ASSERT_GE(texts.size(), 3u);
    const int shown = static_cast<int>(texts.size()) - 2;  // title, note
    EXPECT_LT(shown, programmed);
    EXPECT_EQ(texts.back(), LeftOutLine(programmed - shown));
    for (int i = 0; i < shown; ++i)
      EXPECT_EQ(texts[i + 1], CardLine(CurrentDoc(), side, i + 1)) << i;
  }
}

TEST_F(PocketCardTest, CutMarksStayOutsideTheCardAndTheFoldIsMarked) {
  FillBothSides(CurrentDoc());
  const FakePrintSystem::Page& page = PreviewCard();
  const CardEdges card;
  int fold_marks = 0;
  ASSERT_EQ(page.strokes.size(), 10u);  // two at each corner, two folds
  for (const FakePrintSystem::Stroke& s : page.strokes) {
    const bool vertical = s.x0 == s.x1;
    EXPECT_TRUE(vertical || s.y0 == s.y1);
    // Entirely outside the card, on the line of one of its edges (or of
    // the fold).
    if (vertical) {
      EXPECT_TRUE(std::max(s.y0, s.y1) < card.top ||
                  std::min(s.y0, s.y1) > card.bottom);
      EXPECT_TRUE(s.x0 == card.left || s.x0 == card.Right() ||
                  s.x0 == card.left + card.half);
      if (s.x0 == card.left + card.half) ++fold_marks;
    } else {
      EXPECT_TRUE(std::max(s.x0, s.x1) < card.left ||
                  std::min(s.x0, s.x1) > card.Right());
      EXPECT_TRUE(s.y0 == card.top || s.y0 == card.bottom);
    }
    // Within the printable page, past the half-inch margin.
    for (int v : {s.x0, s.x1, s.y0, s.y1}) EXPECT_GE(v, kDpi / 2);
  }
  EXPECT_EQ(fold_marks, 2);
}

// The card goes through the memory lists' print path: its preview, whose
// Print runs the print dialog and the job with copies and progress.
TEST_F(PocketCardTest, PrintsThroughTheSamePreviewDialogAndJob) {
  FillBothSides(CurrentDoc());
  printer.PrintFromPreview(true);
  printer.NextPrintDialog(2);
  DispatchCommand(kCmdPrintPocketCard);
  EXPECT_EQ(printer.previews(), 1);
  EXPECT_EQ(printer.print_dialogs(), 1);
  ASSERT_EQ(printer.pages().size(), 3u);  // the preview's, then two copies
  EXPECT_EQ(printer.pages()[1].copy_text, "Copy 1 of 2");
  EXPECT_EQ(printer.pages()[2].copy_text, "Copy 2 of 2");
  EXPECT_EQ(printer.pages()[2].page_text, "Page 1");
  EXPECT_EQ(printer.pages()[1].lines, printer.pages()[0].lines);
  EXPECT_EQ(printer.pages()[2].lines, printer.pages()[0].lines);
  EXPECT_TRUE(printer.pages()[1].owner_disabled);
  EXPECT_EQ(printer.progress()->ItemText(101), "Printing CLUB.RDF");
  EXPECT_FALSE(printer.IsDisabled(&owner));
  EXPECT_TRUE(IsCommandAvailable(kCmdPrintPocketCard));
}

}  // namespace
}  // namespace corvane
