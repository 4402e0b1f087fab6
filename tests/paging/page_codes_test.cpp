// The DTMF page codes editor driven as an operator would: what it shows,
// what OK stores in both Sides, what it refuses, and that only OK commits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paging/page_codes_dialog.h"
#include "paging_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using pagingtest::Bytes;
using pagingtest::ChangedImageOffsets;
using pagingtest::ImageBytes;
using pagingtest::SetImageBytes;

// Scripts the page codes dialog for one Side at a time and checks the two-byte cells it writes in
// the current document. A Side has a Personal ID and nine code memories, each shown as three
// digits; the memories also have a decode box. The ID is shared, so OK on either Side writes it to
// both, while code memories stay with their own Side. Many tests open the dialog again after OK to
// check that what was stored is shown as it was entered.
constexpr const char* kDialog = "DlgPageCodes";
constexpr int kPersonalId = 101;
constexpr int Code(int memory) { return 200 + memory; }
constexpr int Decode(int memory) { return 300 + memory; }

// Cell k of a Side's page code block.
constexpr int LeftCell(int k) { return 0x3E7 + 2 * k; }
// Cell 1 holds the Personal ID and cell m + 1 holds code memory m, so memory 3 of the left Side is
// cell 4 at 0x3E7 + 8 = 0x3EF. Bit 7 of the first byte is the decode flag, its low four bits are
// the first digit, and the second byte holds the other two digits.
constexpr int RightCell(int k) { return 0x7C7 + 2 * k; }

constexpr const char* kThreeDigits = "Code Memory must be three digits";
constexpr const char* kBlankId =
    "Personal ID cannot be blank\nPlease enter three digits";

class PageCodesTest : public pagingtest::PagingEditorTest {
 protected:
  // Registers the script before opening, since the dialog plays it while OpenPageCodes runs. The
  // result is true after an accepted OK and false otherwise.
  bool Run(Side side, const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kDialog, script);
    return OpenPageCodes(side);
  }
  // Fills every field with a valid code so that OK passes.
  static void FillValid(TestDialog& d) {
    d.Type(kPersonalId, "123");
    for (int i = 1; i <= 9; ++i) d.Type(Code(i), "00" + std::to_string(i));
  }
};

TEST_F(PageCodesTest, NewDocumentShowsZeroCodesWithoutDecode) {
  for (Side side : {Side::kLeft, Side::kRight}) {
    Run(side, [side](TestDialog& d) {
      EXPECT_EQ(d.Title(),
                std::string(SideName(side)) + " Side DTMF Page Codes");
      EXPECT_TRUE(d.centred());
      EXPECT_EQ(d.ItemText(kPersonalId), "000");
      for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(d.ItemText(Code(i)), "000") << i;
        EXPECT_FALSE(d.IsChecked(Decode(i))) << i;
      }
      d.PressEscape();
    });
  }
}

TEST_F(PageCodesTest, ShowsEachCellOfItsOwnSide) {
  // 0x81 0x23 reads as flag set and digits 1, 2, 3. The two Sides get different values in the same
  // cells, so a dialog that read the wrong Side would show it.
  SetImageBytes(CurrentDoc(), LeftCell(1), {0x81, 0x23});
  SetImageBytes(CurrentDoc(), LeftCell(4), {0x84, 0x56});  // memory 3
  SetImageBytes(CurrentDoc(), RightCell(1), {0x89, 0x87});
  SetImageBytes(CurrentDoc(), RightCell(10), {0x06, 0x54});  // memory 9
  // A digit place above 9, which this editor never writes, shows as the
  // character after '9'.
  SetImageBytes(CurrentDoc(), RightCell(2), {0x8A, 0xBC});
  Run(Side::kLeft, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kPersonalId), "123");
    EXPECT_EQ(d.ItemText(Code(3)), "456");
    EXPECT_TRUE(d.IsChecked(Decode(3)));
    EXPECT_EQ(d.ItemText(Code(9)), "000");
    d.PressEscape();
  });
  Run(Side::kRight, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kPersonalId), "987");
    // The digit places hold 10, 11 and 12; added to '0' they give ':', ';' and '<'.
    EXPECT_EQ(d.ItemText(Code(1)), ":;<");
    EXPECT_TRUE(d.IsChecked(Decode(1)));
    EXPECT_EQ(d.ItemText(Code(9)), "654");
    EXPECT_FALSE(d.IsChecked(Decode(9)));
    d.PressEscape();
  });
}

TEST_F(PageCodesTest, PersonalIdOfTheRightSideLandsInBothSides) {
  EXPECT_TRUE(Run(Side::kRight, [](TestDialog& d) {
    d.Type(kPersonalId, "456");
    d.Click(1);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.result(), 0);
  }));
  EXPECT_EQ(ImageBytes(CurrentDoc(), RightCell(1), 2), Bytes({0x84, 0x56}));
  // The left cell is written although the dialog was opened for the right Side. The ID 456 is
  // stored as 0x84 0x56: it carries bit 7 too, though it has no box for it.
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(1), 2), Bytes({0x84, 0x56}));
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PageCodesTest, CodeWithDecodeIsStoredInItsCell) {
  const RadioDoc before = CurrentDoc();
  Run(Side::kLeft, [](TestDialog& d) {
    d.Type(Code(3), "907");
    d.Click(Decode(3));
    d.Click(1);
  });
  // 0x89 is the decode flag 0x80 plus the first digit 9, and 0x07 holds the digits 0 and 7.
  EXPECT_EQ(ImageBytes(CurrentDoc(), 0x3EF, 2), Bytes({0x89, 0x07}));
  // Besides code memory 3 only the Personal ID cells (bit 7) changed.
  std::vector<int> expected = {LeftCell(1), 0x3EF, 0x3F0, RightCell(1)};
  EXPECT_EQ(ChangedImageOffsets(before, CurrentDoc()), expected);
  Run(Side::kLeft, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Code(3)), "907");
    EXPECT_TRUE(d.IsChecked(Decode(3)));
    d.PressEscape();
  });
}

TEST_F(PageCodesTest, DecodeUncheckedClearsTheFlag) {
  SetImageBytes(CurrentDoc(), LeftCell(10), {0x81, 0x11});
  Run(Side::kLeft, [](TestDialog& d) {
    // The box starts checked because 0x81 has bit 7 set; the click clears it. The code 111 itself
    // must stay.
    d.Click(Decode(9));
    d.Click(1);
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(10), 2), Bytes({0x01, 0x11}));
}

TEST_F(PageCodesTest, OkOnANewDocumentSetsThePersonalIdFlagOnce) {
  const RadioDoc before = CurrentDoc();
  Run(Side::kLeft, [](TestDialog& d) { d.Click(1); });
  // A new document holds the ID 000 without bit 7, so the first OK is a real change even though
  // nothing was typed.
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(1), 2), Bytes({0x80, 0x00}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), RightCell(1), 2), Bytes({0x80, 0x00}));
  EXPECT_EQ(ChangedImageOffsets(before, CurrentDoc()),
            std::vector<int>({LeftCell(1), RightCell(1)}));
  EXPECT_TRUE(Files().ModifiedFlag);

  // Cleared by hand because the first OK set it. The second OK writes the same bytes and must
  // leave the flag off, yet it still returns true: accepted and modified are separate answers.
  Files().ModifiedFlag = false;
  const RadioDoc after_first = CurrentDoc();
  EXPECT_TRUE(Run(Side::kLeft, [](TestDialog& d) { d.Click(1); }));
  EXPECT_EQ(CurrentDoc(), after_first);
  EXPECT_FALSE(Files().ModifiedFlag);
}

struct RefusedCase {
  const char* what;
  int field;
  const char* typed;
};

class RefusedEntry : public PageCodesTest,
                     public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, ShowsTheMessageAndKeepsTheDialogOpen) {
  const RadioDoc before = CurrentDoc();
  const RefusedCase c = GetParam();
  EXPECT_FALSE(Run(Side::kLeft, [&](TestDialog& d) {
    // All fields are made valid first, so the one typed next is the only possible reason for a
    // refusal.
    FillValid(d);
    d.Type(c.field, c.typed);
    d.Click(1);
    EXPECT_FALSE(d.ended());
    // The message names the field. Code ids start at 200, so id 205 gives "Page Code 5".
    ExpectInputError(kThreeDigits,
                     c.field == kPersonalId
                         ? "Personal ID (P)"
                         : "Page Code " + std::to_string(c.field - Code(0)));
    EXPECT_EQ(d.focus(), c.field);
    d.PressEscape();
  })) << c.what;
  EXPECT_EQ(CurrentDoc(), before) << c.what;
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Blanks mixed with digits are refused, as in " 12" or "1  ". Only an entirely blank code memory
// is accepted, and a blank Personal ID gets a message of its own.
INSTANTIATE_TEST_SUITE_P(
    PageCodes, RefusedEntry,
    ::testing::Values(
        RefusedCase{"two digits", Code(1), "12"},
        RefusedCase{"four digits", Code(5), "1234"},
        RefusedCase{"six digits, read as their first four", Code(9), "123456"},
        RefusedCase{"a space before two digits", Code(2), " 12"},
        RefusedCase{"a letter after two digits", Code(7), "12A"},
        RefusedCase{"a digit and two spaces", Code(4), "1  "},
        RefusedCase{"two digits in the Personal ID", kPersonalId, "45"},
        RefusedCase{"a letter in the Personal ID", kPersonalId, "4x6"}));

TEST_F(PageCodesTest, BlankPersonalIdIsRefused) {
  for (const char* blank : {"", "   "}) {
    ui.OnDialog(kDialog, [&](TestDialog& d) {
      d.Type(kPersonalId, blank);
      d.Click(1);
      EXPECT_FALSE(d.ended());
      EXPECT_EQ(d.focus(), kPersonalId);
      d.PressClose();
    });
    EXPECT_FALSE(OpenPageCodes(Side::kRight)) << '"' << blank << '"';
  }
  // One message from each of the two openings; they add up because both run in the same test.
  ASSERT_EQ(ui.messages().size(), 2u);
  for (const ScriptedUi::MessageRecord& m : ui.messages()) {
    EXPECT_EQ(m.text, std::string(kBlankId) + "\nPersonal ID (P)");
    EXPECT_EQ(m.caption, "Input Error");
    EXPECT_EQ(m.icon, Icon::kError);
  }
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(PageCodesTest, TheFirstFailingFieldStopsThePass) {
  Run(Side::kLeft, [&](TestDialog& d) {
    // Two fields are wrong, but the pass stops at the lower one, so page code 6 is not reported.
    d.Type(Code(2), "12");
    d.Type(Code(6), "1");
    d.Click(1);
    ExpectInputError(kThreeDigits, "Page Code 2");
    EXPECT_EQ(d.focus(), Code(2));
    d.PressEscape();
  });
}

TEST_F(PageCodesTest, BlankCodeMemoryIsStoredAndShownBlankAgain) {
  const RadioDoc before = CurrentDoc();
  Run(Side::kLeft, [](TestDialog& d) {
    d.Type(Code(2), "");
    d.Type(Code(8), "  ");
    d.Click(Decode(8));  // nothing to decode in a blank code
    d.Click(1);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_TRUE(ui.messages().empty());
  // A blank code has 0xF in all three digit places. Bit 7 stays clear even for memory 8, whose
  // decode box was clicked.
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(3), 2), Bytes({0x0F, 0xFF}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(9), 2), Bytes({0x0F, 0xFF}));
  // The other Side keeps its codes.
  EXPECT_EQ(ImageBytes(CurrentDoc(), RightCell(3), 2),
            ImageBytes(before, RightCell(3), 2));
  Run(Side::kLeft, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Code(2)), "");
    EXPECT_EQ(d.ItemText(Code(8)), "");
    EXPECT_FALSE(d.IsChecked(Decode(8)));
    EXPECT_EQ(d.ItemText(Code(3)), "000");
    d.Click(1);  // a blank shown is stored blank again: no change
  });
  const RadioDoc after = CurrentDoc();
  // Cleared after the earlier changes so that the next OK alone decides it; storing the same
  // blanks again must not count as a modification.
  Files().ModifiedFlag = false;
  Run(Side::kLeft, [](TestDialog& d) { d.Click(1); });
  EXPECT_EQ(CurrentDoc(), after);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(PageCodesTest, FixingTheRefusedFieldThenOkStoresEverything) {
  Run(Side::kRight, [](TestDialog& d) {
    d.Type(kPersonalId, "321");
    d.Type(Code(1), "111");
    d.Type(Code(5), "55");
    d.Click(1);
    EXPECT_FALSE(d.ended());
    // Only the refused field is corrected. The ID and memory 1 come from the texts still in the
    // dialog, so the second OK has to store those as well.
    d.Type(Code(5), "555");
    d.Click(1);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), RightCell(2), 2), Bytes({0x01, 0x11}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), RightCell(6), 2), Bytes({0x05, 0x55}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), LeftCell(1), 2), Bytes({0x83, 0x21}));
}

TEST_F(PageCodesTest, CancelAndCloseAfterAFailedOkChangeNothing) {
  // Cell 0 comes before the Personal ID and matches no control used in these tests. Distinct bytes
  // there make a write to the wrong cell visible.
  SetImageBytes(CurrentDoc(), LeftCell(0), {0xAB, 0xCD});
  ExpectCancelAndCloseKeepTheDocument(
      kDialog, [] { return OpenPageCodes(Side::kLeft); },
      [](TestDialog& d) {
        d.Type(kPersonalId, "777");
        d.Type(Code(1), "999");
        // The ID and memories 1 to 3 pass before memory 4 is refused, so values stored field by
        // field would already have reached the document by the time the dialog is cancelled or
        // closed.
        d.Type(Code(4), "4");  // stops the pass after the first fields
        d.Click(1);
        EXPECT_FALSE(d.ended());
      });
}

TEST_F(PageCodesTest, HelpOpensThePageCodesTopic) {
  ExpectHelpTopic(
      kDialog, [] { return OpenPageCodes(Side::kLeft); }, 105);
}

}  // namespace
}  // namespace corvane
