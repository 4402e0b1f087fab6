// The autodial editor driven as an operator would: rows "1"-"9" then "0",
// the dash layouts, "*" and "#" for E and F, the two refusals and the bytes
// OK writes (and those it leaves alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/display_text.h"
#include "paging/autodial_dialog.h"
#include "paging_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using pagingtest::Bytes;
using pagingtest::ChangedImageOffsets;
using pagingtest::ImageBytes;
using pagingtest::SetImageBytes;

// Scripts the autodial dialog through its controls and then checks the image bytes of the current
// document. Each test registers a script, opens the dialog, which plays it, and reads back the
// entries, often opening the dialog a second time to see how stored bytes are shown. Rows and
// entries share their numbers except that row ten, labelled "0", edits entry 0. The star and hash
// choice lives outside the document and outlasts a dialog, so the fixture resets it around every
// test.
constexpr const char* kDialog = "DlgAutoDial";
constexpr int kStarHash = 101;
constexpr int kRowZero = 10;  // the tenth row, labelled "0"
// Control ids by row: the name of row 1 is 201 and its number 301, up to 210 and 310 for the row
// labelled "0".
constexpr int Name(int row) { return 200 + row; }
constexpr int Number(int row) { return 300 + row; }
// An entry takes 25 bytes: a count, 16 digit bytes and 8 name codes. Entry 0 starts at 0x9F1 and
// entry 1 at 0x9F1 + 25 = 0xA0A.
constexpr int EntryAt(int entry) { return 0x9F1 + 25 * entry; }

constexpr const char* kTooMany =
    "Too many digits in phone number\nPlease limit to 16 digits";
constexpr const char* kInvalid =
    "Invalid digit in number\nPlease use 0-9, A-F, # or *";

// Builds the expected name field with the model's own encoder, for the full 8 bytes that an entry
// holds.
Bytes NameCodes(const std::string& text) {
  Bytes codes(8);
  EncodeDisplayText(codes.data(), text.c_str(), 8);
  return codes;
}

class AutodialTest : public pagingtest::PagingEditorTest {
 protected:
  void SetUp() override {
    PagingEditorTest::SetUp();
    UseStarHash() = true;  // as at program start
  }
  // Restored here as well, so that a test which ends with the box off does not affect tests of
  // other fixtures in the same process.
  void TearDown() override { UseStarHash() = true; }

  // The script has to be registered before the dialog opens, because it is played while
  // OpenAutodial runs. The result is true after an accepted OK and false when the dialog is left
  // by Escape or Cancel.
  bool Run(const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kDialog, script);
    return OpenAutodial();
  }
  // Count and the 16 digit bytes of `entry`.
  Bytes Digits(int entry) {
    return ImageBytes(CurrentDoc(), EntryAt(entry), 17);
  }
  Bytes NameBytes(int entry) {
    return ImageBytes(CurrentDoc(), EntryAt(entry) + 17, 8);
  }
  // Stores `digits` (values) as entry `entry` holds them.
  void Store(int entry, const Bytes& digits) {
    // The count comes from the size of `digits`, and only that many digit bytes are written; the
    // bytes after them keep what they held.
    Bytes bytes = {static_cast<std::uint8_t>(digits.size())};
    bytes.insert(bytes.end(), digits.begin(), digits.end());
    SetImageBytes(CurrentDoc(), EntryAt(entry), bytes);
  }
};

TEST_F(AutodialTest, NewDocumentShowsTheNamesInRowOrder) {
  Run([](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Auto Dial Memories");
    EXPECT_TRUE(d.centred());
    EXPECT_TRUE(d.IsChecked(kStarHash));
    for (int row = 1; row <= 9; ++row) {
      EXPECT_EQ(d.ItemText(Name(row)), "DTMF CH" + std::to_string(row));
      EXPECT_EQ(d.ItemText(Number(row)), "") << row;
      EXPECT_EQ(d.limit(Name(row)), 8);
      // 21 characters leave room for 16 digits with separators. The limit alone does not stop a
      // seventeenth digit, which is why OK has to count them.
      EXPECT_EQ(d.limit(Number(row)), 21);
    }
    EXPECT_EQ(d.ItemText(Name(kRowZero)), "USER BP");
    d.PressEscape();
  });
}

TEST_F(AutodialTest, OkWithoutChangesLeavesTheDocumentAsItWas) {
  // The values 0xE and 0xF must come through the "*" and "#" on screen unchanged; 0x20 is no digit
  // at all and cannot.
  Store(3, {1, 2, 3, 0xE, 0xF, 0x20});
  const RadioDoc before = CurrentDoc();
  EXPECT_TRUE(Run([](TestDialog& d) { d.Click(1); }));
  // Only the digit byte above 15 changes: its "~" is stored as 0xFF.
  EXPECT_EQ(ChangedImageOffsets(before, CurrentDoc()),
            std::vector<int>{EntryAt(3) + 6});
}

TEST_F(AutodialTest, RowZeroIsTheFirstEntryAndRowOneTheSecond) {
  const RadioDoc before = CurrentDoc();
  Run([](TestDialog& d) {
    d.Type(Number(kRowZero), "0");
    d.Type(Number(1), "1");
    d.Click(1);
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), 0x9F1, 2), Bytes({1, 0}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), 0xA0A, 2), Bytes({1, 1}));
  // 0x9F2 is missing from the list because the digit 0 typed there equals the zero already stored;
  // only the count of entry 0 changes, while entry 1 changes in both count and digit.
  EXPECT_EQ(ChangedImageOffsets(before, CurrentDoc()),
            std::vector<int>({0x9F1, 0xA0A, 0xA0B}));
}

TEST_F(AutodialTest, SevenAndElevenDigitsReopenWithDashes) {
  // Dashes and spaces are dropped on the way in. The layout shown later follows from the digit
  // count alone, so 18005551234 typed without dashes comes back as 1-800-555-1234.
  Run([](TestDialog& d) {
    d.Type(Number(2), "555-1234");
    d.Type(Number(3), "18005551234");
    d.Type(Number(4), "12 34 56 78 90");
    d.Click(1);
  });
  EXPECT_EQ(Digits(2),
            Bytes({7, 5, 5, 5, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Digits(3)[0], 11);
  EXPECT_EQ(Digits(4),
            Bytes({10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0}));
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Number(2)), "555-1234");
    EXPECT_EQ(d.ItemText(Number(3)), "1-800-555-1234");
    EXPECT_EQ(d.ItemText(Number(4)), "1234567890");  // no layout for ten
    d.PressEscape();
  });
}

TEST_F(AutodialTest, BytesPastTheDigitCountAreLeftAlone) {
  Bytes held;
  for (int i = 0; i < 16; ++i) held.push_back(static_cast<std::uint8_t>(i));
  Store(5, held);
  Store(6, held);
  Run([](TestDialog& d) {
    d.Type(Number(5), "987");
    // An emptied number only sets the count to 0. The old 16 digit bytes stay in the document, and
    // the reopened dialog must not show them.
    d.Type(Number(6), "");
    d.Click(1);
  });
  // Three typed digits replace the held values 0, 1 and 2; the held bytes from index 3 on must
  // follow unchanged.
  Bytes five = {3, 9, 8, 7};
  five.insert(five.end(), held.begin() + 3, held.end());
  EXPECT_EQ(Digits(5), five);
  Bytes six = {0};
  six.insert(six.end(), held.begin(), held.end());
  EXPECT_EQ(Digits(6), six);
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Number(6)), "");
    d.PressEscape();
  });
}

TEST_F(AutodialTest, StarAndHashStandForEAndF) {
  Store(1, {0xE, 1, 0xF});
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Number(1)), "*1#");
    d.Click(kStarHash);  // off: the numbers are rewritten with E and F
    EXPECT_FALSE(UseStarHash());
    EXPECT_EQ(d.ItemText(Number(1)), "E1F");
    d.Type(Number(2), "*2#");  // typed "*" is E whatever the box says
    d.Type(Number(3), "3-E F");
    d.Click(kStarHash);  // on again
    EXPECT_EQ(d.ItemText(Number(1)), "*1#");
    EXPECT_EQ(d.ItemText(Number(3)), "3-* #");  // dashes and spaces stay
    // Left off for the OK, which shows that the box changes the display and not the stored values,
    // and that the next dialog opens with it off.
    d.Click(kStarHash);
    d.Click(1);
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(2), 4), Bytes({3, 0xE, 2, 0xF}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(3), 4), Bytes({3, 3, 0xE, 0xF}));
  // The choice outlives the dialog, Cancel or OK alike.
  Run([](TestDialog& d) {
    EXPECT_FALSE(d.IsChecked(kStarHash));
    EXPECT_EQ(d.ItemText(Number(1)), "E1F");
    // The click takes effect at once and Cancel does not undo it, unlike edits to names and
    // numbers.
    d.Click(kStarHash);
    d.Click(2);
  });
  EXPECT_TRUE(UseStarHash());
  Run([](TestDialog& d) {
    EXPECT_TRUE(d.IsChecked(kStarHash));
    EXPECT_EQ(d.ItemText(Number(2)), "*2#");
    d.PressEscape();
  });
}

TEST_F(AutodialTest, SixteenDigitsAreTakenSeventeenAreNot) {
  Run([](TestDialog& d) {
    // 19 characters but 16 digits: the dashes do not count towards the limit.
    d.Type(Number(7), "1234-5678-9012-3456");
    d.Click(1);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_EQ(Digits(7),
            Bytes({16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}));
  const RadioDoc before = CurrentDoc();
  EXPECT_FALSE(Run([&](TestDialog& d) {
    // 20 characters, so the text fits the field and it is OK that has to refuse the seventeenth
    // digit.
    d.Type(Number(8), "1234-5678-9012-34567");
    d.Click(1);
    EXPECT_FALSE(d.ended());
    ExpectInputError(kTooMany, "Autodial 8 number");
    EXPECT_EQ(d.focus(), Number(8));
    d.PressEscape();
  }));
  EXPECT_EQ(CurrentDoc(), before);
}

TEST_F(AutodialTest, LengthIsJudgedBeforeTheCharacters) {
  Run([&](TestDialog& d) {
    // Both refusals would apply here, with 17 digits and a G. The operator must see the one about
    // the length.
    d.Type(Number(1), "12345678901234567G");
    d.Click(1);
    ExpectInputError(kTooMany, "Autodial 1 number");
    d.PressEscape();
  });
}

struct InvalidCase {
  const char* what;
  const char* typed;
};

class InvalidNumber : public AutodialTest,
                      public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidNumber, IsRefusedWithTheFocusOnIt) {
  const InvalidCase c = GetParam();
  const RadioDoc before = CurrentDoc();
  EXPECT_FALSE(Run([&](TestDialog& d) {
    d.Type(Number(1), "123");  // a valid row before the refused one
    d.Type(Number(kRowZero), c.typed);
    d.Click(1);
    EXPECT_FALSE(d.ended()) << c.what;
    ExpectInputError(kInvalid, "Autodial 0 number");
    EXPECT_EQ(d.focus(), Number(kRowZero)) << c.what;
    d.Click(2);
  }));
  // Row 1 was valid and came first in the pass, so an equal document shows that a pass which stops
  // commits none of its rows.
  EXPECT_EQ(CurrentDoc(), before) << c.what;
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Lower-case letters are refused here, whereas lower-case names are turned into capitals.
INSTANTIATE_TEST_SUITE_P(
    Autodial, InvalidNumber,
    ::testing::Values(InvalidCase{"lower-case hex letters", "12ab"},
                      InvalidCase{"brackets", "[123]"},
                      InvalidCase{"the letter G", "G"},
                      InvalidCase{"a plus sign", "+4930"},
                      InvalidCase{"a letter outside ASCII", "12\xC3\xA9"}));

TEST_F(AutodialTest, TildeStandsForADigitByteAboveFifteen) {
  // The original value cannot be recovered from the "~" on screen, so OK turns 0x10 into 0xFF, the
  // same byte a typed "~" gives.
  Store(9, {1, 0x10, 2});
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Number(9)), "1~2");
    d.Type(Number(4), "~9");
    d.Click(1);
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(9), 4), Bytes({3, 1, 0xFF, 2}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(4), 3), Bytes({2, 0xFF, 9}));
}

TEST_F(AutodialTest, StoredCountAboveSixteenIsReadAsSixteen) {
  Bytes digits(16, 7);
  Store(2, digits);
  // An entry has only 16 digit bytes. Taken at its word, a count of 40 would run through the name
  // and into the next entry. OK then stores the corrected count.
  ImageByte(CurrentDoc(), EntryAt(2)) = 40;
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Number(2)), std::string(16, '7'));
    d.Click(1);
  });
  EXPECT_EQ(Digits(2)[0], 16);
}

TEST_F(AutodialTest, NamesAreStoredInUpperCaseAndShownTrimmed) {
  Run([](TestDialog& d) {
    d.Type(Name(1), "home qth");
    d.Type(Name(2), "   ");
    d.Type(Name(3), "");
    // The braces end up as blanks: the trailing one is trimmed when shown, the leading one stays,
    // which gives " X".
    d.Type(Name(4), "{x}");
    d.Click(1);
  });
  EXPECT_EQ(NameBytes(1), NameCodes("HOME QTH"));
  EXPECT_EQ(NameBytes(2), NameCodes(""));
  EXPECT_EQ(NameBytes(2), Bytes(8, 0x24));
  EXPECT_EQ(NameBytes(3), Bytes(8, 0x24));
  EXPECT_EQ(NameBytes(4), NameCodes(" X"));
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Name(1)), "HOME QTH");
    EXPECT_EQ(d.ItemText(Name(2)), "");
    EXPECT_EQ(d.ItemText(Name(4)), " X");
    d.PressEscape();
  });
}

TEST_F(AutodialTest, RowsBeforeARefusedRowAreStoredByTheNextOk) {
  Run([&](TestDialog& d) {
    d.Type(Number(1), "111");
    d.Type(Number(3), "x");
    d.Type(Number(5), "y");
    d.Click(1);
    ExpectInputError(kInvalid, "Autodial 3 number");
    EXPECT_EQ(d.focus(), Number(3));  // the first refused row stops the pass
    // The dialog stayed open with its texts, so only the refused rows are typed again; row 1 is
    // read anew from its field by the second OK.
    d.Type(Number(3), "333");
    d.Type(Number(5), "555");
    d.Click(1);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(1), 4), Bytes({3, 1, 1, 1}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(3), 4), Bytes({3, 3, 3, 3}));
  EXPECT_EQ(ImageBytes(CurrentDoc(), EntryAt(5), 4), Bytes({3, 5, 5, 5}));
  EXPECT_TRUE(Files().ModifiedFlag);
}

TEST_F(AutodialTest, CancelAndCloseKeepTheDocument) {
  ExpectCancelAndCloseKeepTheDocument(kDialog, OpenAutodial, [](TestDialog& d) {
    d.Type(Name(1), "CHANGED");
    d.Type(Number(1), "123");
  });
}

TEST_F(AutodialTest, HelpOpensTheAutodialTopic) {
  ExpectHelpTopic(kDialog, OpenAutodial, 108);
}

}  // namespace
}  // namespace corvane
