// The paging options editor driven as an operator would: what it shows on
// the default image, the bits each control writes, and every other bit of
// the bytes it shares with other settings left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "paging/paging_options_dialog.h"
#include "paging_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using pagingtest::ChangedImageOffsets;

// Scripts the paging options dialog and checks single bits in five image bytes, four of which also
// hold settings that are not edited here. Tests set a byte, open the dialog to see how its fields
// are shown, change controls and press OK, then compare the byte or the whole document. List
// options are stored as the index of their entry, check boxes as one bit. "New overwrites oldest"
// is the exception, being stored inverted.
constexpr const char* kDialog = "DlgPageOptions";
constexpr int kAnswerBack = 109;
constexpr int kPageRings = 103;
constexpr int kPageRingType = 112;
constexpr int kOneTouch = 101;
constexpr int kLongTxDelay = 107;
constexpr int kMode = 110;
constexpr int kCwPlay = 102;
constexpr int kNewOverwritesOldest = 111;
constexpr int kBellRings = 114;
constexpr int kBellRingType = 115;

// The bytes the options live in.
constexpr int kByte7E7 = 0x7E7;
// Bit 5 is CW Play. Bit 4 belongs to "New overwrites oldest" and is set while that box is
// unchecked.
constexpr int kByte7E8 = 0x7E8;
// Answer Back takes the low two bits.
constexpr int kByte7E9 = 0x7E9;
// Four two-bit fields fill this byte: page rings in bits 0-1, bell rings in 2-3, page ring type in
// 4-5 and bell ring type in 6-7. The default 0x0A therefore means value 2, "3 Rings", for both
// ring counts and "Internal" for both types.
constexpr int kByte7EB = 0x7EB;
// The message mode sits in bits 3-4, so 0xF0 holds the value 2, "Receive + ID".
constexpr int kByte9E3 = 0x9E3;

std::string Shown(TestDialog& d, int list) {
  return d.EntryText(list, d.Selection(list));
}

class PagingOptionsTest : public pagingtest::PagingEditorTest {
 protected:
  bool Run(const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kDialog, script);
    return OpenPagingOptions();
  }
  // Returns a reference into the current document, so tests both set up and check bytes through
  // it.
  std::uint8_t& Byte(int offset) { return ImageByte(CurrentDoc(), offset); }
};

TEST_F(PagingOptionsTest, DefaultImageShowsTheRadioSettings) {
  const RadioDoc before = CurrentDoc();
  EXPECT_TRUE(Run([](TestDialog& d) {
    EXPECT_EQ(d.Title(), "FT-51 Paging Options");
    EXPECT_TRUE(d.centred());
    EXPECT_EQ(Shown(d, kAnswerBack), "Off");
    EXPECT_EQ(Shown(d, kPageRings), "3 Rings");
    EXPECT_EQ(Shown(d, kPageRingType), "Internal");
    EXPECT_TRUE(d.IsChecked(kOneTouch));
    EXPECT_FALSE(d.IsChecked(kLongTxDelay));
    EXPECT_EQ(Shown(d, kMode), "Receive + ID");
    EXPECT_TRUE(d.IsChecked(kCwPlay));
    EXPECT_FALSE(d.IsChecked(kNewOverwritesOldest));
    EXPECT_EQ(Shown(d, kBellRings), "3 Rings");
    EXPECT_EQ(Shown(d, kBellRingType), "Internal");
    // OK writes every option back. On the default image that must give the same bytes and leave
    // the modified flag off.
    d.Click(1);
  }));
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// The position of an entry is the value stored for it, so reordering a list would change the
// meaning of existing documents.
TEST_F(PagingOptionsTest, ListsHoldTheirEntriesInValueOrder) {
  Run([](TestDialog& d) {
    const std::vector<std::string> rings = {"Off", "1 Ring", "3 Rings",
                                            "5 Rings"};
    const std::vector<std::string> types = {"Internal", "DTMF Mem 0", "CW"};
    const std::pair<int, std::vector<std::string>> lists[] = {
        {kAnswerBack, {"Off", "Answer", "Forward"}},
        {kPageRings, rings},
        {kPageRingType, types},
        {kMode, {"Off", "Receive", "Receive + ID"}},
        {kBellRings, rings},
        {kBellRingType, types}};
    for (const auto& [id, entries] : lists) {
      std::vector<std::string> shown;
      for (int i = 0; i < d.EntryCount(id); ++i)
        shown.push_back(d.EntryText(id, i));
      EXPECT_EQ(shown, entries) << id;
    }
    d.PressEscape();
  });
}

// A stored 3 in a three-valued field shows as its third entry, and OK stores
// 2 there, so the document changes.
struct ThreeCase {
  int list;
  int offset;
  std::uint8_t mask;
  const char* shown;
};

class StoredThree : public PagingOptionsTest,
                    public ::testing::WithParamInterface<ThreeCase> {};

TEST_P(StoredThree, ShowsTheThirdEntryAndStoresTwo) {
  const ThreeCase c = GetParam();
  // Setting every bit of a two-bit mask stores the value 3, one more than the last entry of these
  // lists.
  Byte(c.offset) |= c.mask;
  const std::uint8_t others = Byte(c.offset) & ~c.mask;
  Run([&](TestDialog& d) {
    EXPECT_EQ(Shown(d, c.list), c.shown);
    d.Click(1);
  });
  // The number of zero bits below the mask is the position of the field: 0x18 gives 3, so the
  // expected value 2 becomes 0x10. The mask must not be zero, for which the builtin has no defined
  // result.
  const int shift = __builtin_ctz(c.mask);
  EXPECT_EQ(Byte(c.offset), others | (2 << shift));
  EXPECT_TRUE(Files().ModifiedFlag);
}

INSTANTIATE_TEST_SUITE_P(
    PagingOptions, StoredThree,
    ::testing::Values(ThreeCase{kAnswerBack, kByte7E9, 0x03, "Forward"},
                      ThreeCase{kPageRingType, kByte7EB, 0x30, "CW"},
                      ThreeCase{kMode, kByte9E3, 0x18, "Receive + ID"},
                      ThreeCase{kBellRingType, kByte7EB, 0xC0, "CW"}));

TEST_F(PagingOptionsTest, RingsListsShowAllFourValues) {
  // The ring lists have four entries, so here 3 is an ordinary value and survives OK, unlike in
  // the three-entry lists.
  Byte(kByte7EB) = 0x0F;  // page rings 3, bell rings 3
  Run([](TestDialog& d) {
    EXPECT_EQ(Shown(d, kPageRings), "5 Rings");
    EXPECT_EQ(Shown(d, kBellRings), "5 Rings");
    d.Click(1);
  });
  EXPECT_EQ(Byte(kByte7EB), 0x0F);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Each control writes its own bits and nothing else.
struct ControlCase {
  const char* what;
  int id;
  int choice;  // -1: a click on the check box
  int offset;
  std::uint8_t expected;
};

class ControlBits : public PagingOptionsTest,
                    public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlBits, WritesOnlyItsField) {
  const ControlCase c = GetParam();
  const RadioDoc before = CurrentDoc();
  Run([&](TestDialog& d) {
    if (c.choice < 0)
      d.Click(c.id);
    else
      d.Choose(c.id, c.choice);
    d.Click(1);
  });
  EXPECT_EQ(Byte(c.offset), c.expected) << c.what;
  // Each case starts from the default image and changes one control, so exactly one byte may
  // differ. Page ring type 1, for example, adds 1 << 4 and turns 0x0A into 0x1A with both ring
  // counts kept.
  EXPECT_EQ(ChangedImageOffsets(before, CurrentDoc()),
            std::vector<int>{c.offset})
      << c.what;
}

// From the default bytes 0x7E7 = 72, 0x7E8 = 38, 0x7E9 = 80, 0x7EB = 0A,
// 0x9E3 = F0.
INSTANTIATE_TEST_SUITE_P(
    PagingOptions, ControlBits,
    ::testing::Values(
        ControlCase{"Answer Back: Answer", kAnswerBack, 1, kByte7E9, 0x81},
        ControlCase{"Answer Back: Forward", kAnswerBack, 2, kByte7E9, 0x82},
        ControlCase{"Page rings: 5", kPageRings, 3, kByte7EB, 0x0B},
        ControlCase{"Page rings: off", kPageRings, 0, kByte7EB, 0x08},
        ControlCase{"Page ring type: DTMF Mem 0", kPageRingType, 1, kByte7EB,
                    0x1A},
        ControlCase{"One Touch off", kOneTouch, -1, kByte7E7, 0x70},
        ControlCase{"Long TX delay on", kLongTxDelay, -1, kByte7E7, 0x73},
        ControlCase{"Message mode: Receive", kMode, 1, kByte9E3, 0xE8},
        ControlCase{"Message mode: off", kMode, 0, kByte9E3, 0xE0},
        ControlCase{"CW Play off", kCwPlay, -1, kByte7E8, 0x18},
        ControlCase{"New overwrites oldest: clears bit 4", kNewOverwritesOldest,
                    -1, kByte7E8, 0x28},
        ControlCase{"CTCSS bell rings: 1", kBellRings, 1, kByte7EB, 0x06},
        ControlCase{"CTCSS bell ring type: CW", kBellRingType, 2, kByte7EB,
                    0x8A}));

TEST_F(PagingOptionsTest, UncheckingNewOverwritesOldestSetsTheBit) {
  // With bit 4 clear the box shows as checked. Unchecking it sets the bit again and takes 0x28
  // back to 0x38.
  Byte(kByte7E8) &= ~0x10;
  Run([](TestDialog& d) {
    EXPECT_TRUE(d.IsChecked(kNewOverwritesOldest));
    d.Click(kNewOverwritesOldest);
    d.Click(1);
  });
  EXPECT_EQ(Byte(kByte7E8), 0x38);
}

TEST_F(PagingOptionsTest, OtherBitsOfTheSharedBytesSurviveEveryChange) {
  // Every bit the options do not own set, every option bit clear...
  struct Shared {
    int offset;
    std::uint8_t others;
  };
  // Each value is the complement of the option bits in that byte: 0xCF leaves out bits 4 and 5,
  // 0xE7 bits 3 and 4. 0x7EB is not listed because the options own all of it.
  const Shared shared[] = {
      {kByte7E7, 0xFC}, {kByte7E8, 0xCF}, {kByte7E9, 0xFC}, {kByte9E3, 0xE7}};
  for (const Shared& s : shared) Byte(s.offset) = s.others;
  // Because this bit is inverted, "off" means set. The click below then checks the box and clears
  // it, which is why only 0x20 is added to 0xCF in the result.
  Byte(kByte7E8) |= 0x10;  // "New overwrites oldest" unchecked
  Byte(kByte7EB) = 0x00;
  // ... then every option turned to its other end.
  Run([](TestDialog& d) {
    d.Choose(kAnswerBack, 2);
    d.Choose(kPageRings, 3);
    d.Choose(kPageRingType, 2);
    d.Click(kOneTouch);
    d.Click(kLongTxDelay);
    d.Choose(kMode, 2);
    d.Click(kCwPlay);
    d.Click(kNewOverwritesOldest);
    d.Choose(kBellRings, 3);
    d.Choose(kBellRingType, 2);
    d.Click(1);
  });
  EXPECT_EQ(Byte(kByte7E7), 0xFC | 0x03);
  EXPECT_EQ(Byte(kByte7E8), 0xCF | 0x20);
  EXPECT_EQ(Byte(kByte7E9), 0xFC | 0x02);
  // Both types at 2 and both ring counts at 3 give the bit pairs 10 10 11 11.
  EXPECT_EQ(Byte(kByte7EB), 0xAF);
  EXPECT_EQ(Byte(kByte9E3), 0xE7 | 0x10);

  // And the other way round: foreign bits clear, options back to zero.
  for (const Shared& s : shared) Byte(s.offset) = ~s.others & 0xFF;
  Byte(kByte7E8) &= ~0x10;  // "New overwrites oldest" checked
  Byte(kByte7EB) = 0xFF;
  Run([](TestDialog& d) {
    for (int list : {kAnswerBack, kPageRings, kPageRingType, kMode, kBellRings,
                     kBellRingType})
      d.Choose(list, 0);
    // All four boxes start out checked here, so one click on each turns it off.
    for (int box : {kOneTouch, kLongTxDelay, kCwPlay, kNewOverwritesOldest})
      d.Click(box);
    d.Click(1);
  });
  EXPECT_EQ(Byte(kByte7E7), 0x00);
  // CW Play is cleared, but unchecking "New overwrites oldest" sets bit 4, so this byte ends at
  // 0x10 and not at zero.
  EXPECT_EQ(Byte(kByte7E8), 0x10);
  EXPECT_EQ(Byte(kByte7E9), 0x00);
  EXPECT_EQ(Byte(kByte7EB), 0x00);
  EXPECT_EQ(Byte(kByte9E3), 0x00);
}

TEST_F(PagingOptionsTest, CancelAndCloseKeepTheDocument) {
  ExpectCancelAndCloseKeepTheDocument(kDialog, OpenPagingOptions,
                                      [](TestDialog& d) {
                                        d.Choose(kAnswerBack, 1);
                                        d.Click(kOneTouch);
                                      });
}

TEST_F(PagingOptionsTest, HelpOpensThePagingOptionsTopic) {
  ExpectHelpTopic(kDialog, OpenPagingOptions, 109);
}

}  // namespace
}  // namespace corvane
