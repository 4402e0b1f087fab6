// The main settings panel over CurrentDoc: what it shows, what a store
// writes, the duplex rule on the audio levels and the A/N mode switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "document/bytes.h"
#include "document/visible_text.h"
#include "editors/main_panel_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/display_text.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::ShellTest;

// Runs the main settings panel on a new document and checks what it shows and which bytes it
// writes. RefreshMainPanel carries CurrentDoc into the controls; StoreMainPanel writes changes
// back and then sets Files().ModifiedFlag. A test sets bytes, refreshes where controls have to
// follow, clicks or types, and stores before it looks at the document. Box 127, the A/N mode
// switch, acts on the click itself, without a store. Bits beside a control's own, and values the
// panel shows in another form, have to outlast a store, so many tests compare whole bytes or
// documents.
class MainPanelTest : public ShellTest {
 protected:
  void SetUp() override {
    window = &CreateWindow();
    NewDocument();
  }
  // The reference goes straight into CurrentDoc; the controls follow a write through it at the
  // next RefreshMainPanel.
  std::uint8_t& Byte(int image_offset) {
    return ImageByte(CurrentDoc(), image_offset);
  }
  // Replaces CurrentDoc as Open would, and shows it.
  void Show(const RadioDoc& doc) {
    CurrentDoc() = doc;
    RefreshMainPanel();
  }
  // Writes into `doc`, which need not be CurrentDoc, so a copy has to go through Show afterwards.
  // The frequency is 145 MHz + 25 kHz x channel, 145.900 MHz for channel 36, so a record that ends
  // up at the wrong number can be told.
  void Program(RadioDoc& doc, Side side, int channel, const char* name = "") {
    std::uint8_t* record = ChannelRecordAt(doc, side, channel);
    ASSERT_NE(record, nullptr);
    SetRxFrequency(record, 14500000 + channel * 2500);
    SetChannelProgrammed(doc, side, channel, true);
    SetAlphaText(doc, ChannelIndex(side, channel), name);
    SetChannelComment(doc, ChannelIndex(side, channel),
                      std::string("comment ") + name);
  }

  TestMainWindow* window = nullptr;
};

TEST_F(MainPanelTest, NewDocumentShowsTheRadioDefaults) {
  TestDialog& p = panel();
  EXPECT_EQ(p.EntryText(101, p.Selection(101)), "Automatic");
  EXPECT_EQ(p.EntryText(102, p.Selection(102)), "Off");
  EXPECT_EQ(p.EntryText(103, p.Selection(103)), "5 sec");
  EXPECT_EQ(p.EntryText(129, p.Selection(129)), "5 sec");
  const std::vector<int> checked = {104, 105, 106, 110, 114,
                                    118, 124, 125, 127};
  for (int id = 104; id <= 128; ++id) {
    const ControlResource* control = p.Resource().Find(id);
    ASSERT_NE(control, nullptr) << id;
    if (control->kind != ControlKind::kCheckBox &&
        control->kind != ControlKind::kRadioButton)
      continue;
    const bool expected =
        std::find(checked.begin(), checked.end(), id) != checked.end();
    EXPECT_EQ(p.IsChecked(id), expected) << control->caption;
  }
  EXPECT_EQ(p.ItemText(107), "");
  // One byte less than the 80-byte field, kept for the terminator.
  EXPECT_EQ(p.limit(107), 79);
}

// A refresh followed by a store has to be lossless, or just looking at a document would mark it as
// modified.
TEST_F(MainPanelTest, StoreRightAfterARefreshChangesNothing) {
  const RadioDoc before = CurrentDoc();
  StoreMainPanel();
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// A check box and the bit it shows.
struct CheckCase {
  int id;
  int offset;
  std::uint8_t mask;
  // True where the box is checked while the bit is clear; box 125 is the one such case below.
  bool inverted;
};

class PanelCheckBox : public MainPanelTest,
                      public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PanelCheckBox, ShowsAndStoresExactlyItsBit) {
  const CheckCase& c = GetParam();
  // Shown from the document, in both states of the bit.
  for (bool bit : {false, true}) {
    RadioDoc doc = CurrentDoc();
    std::uint8_t& byte = ImageByte(doc, c.offset);
    byte = static_cast<std::uint8_t>(bit ? (byte | c.mask) : (byte & ~c.mask));
    Show(doc);
    EXPECT_EQ(panel().IsChecked(c.id), bit != c.inverted);
  }
  // A click changes only that bit, once.
  const RadioDoc before = CurrentDoc();
  panel().Click(c.id);
  StoreMainPanel();
  EXPECT_TRUE(Files().ModifiedFlag);
  RadioDoc expected = before;
  ImageByte(expected, c.offset) ^= c.mask;
  EXPECT_EQ(CurrentDoc(), expected);
  Files().ModifiedFlag = false;
  StoreMainPanel();
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Left out of 104 to 128 are the ids that are no plain bit: 107 is the comment, 113 to 115 share
// the duplex field and 127 acts on the click. Boxes 104, 105, 106, 125 and 128 share byte 0x7E7,
// so a store has to mask its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Bits, PanelCheckBox,
    ::testing::Values(
        CheckCase{104, 0x7E7, 0x10, false}, CheckCase{105, 0x7E7, 0x40, false},
        CheckCase{106, 0x7E7, 0x20, false}, CheckCase{108, 0x9E3, 0x04, false},
        CheckCase{109, 0x7EA, 0x04, false}, CheckCase{110, 0x7EA, 0x01, false},
        CheckCase{111, 0x7EA, 0x02, false}, CheckCase{112, 0x7EA, 0x08, false},
        CheckCase{116, 0x9E2, 0x01, false}, CheckCase{117, 0x7E9, 0x08, false},
        CheckCase{118, 0x7E8, 0x08, false}, CheckCase{119, 0x9E4, 0x10, false},
        CheckCase{120, 0x7E8, 0x01, false}, CheckCase{121, 0x7E9, 0x04, false},
        CheckCase{122, 0x7E8, 0x02, false}, CheckCase{123, 0x9E2, 0x40, false},
        CheckCase{124, 0x7E9, 0x80, false}, CheckCase{125, 0x7E7, 0x04, true},
        CheckCase{126, 0x7E8, 0x04, false},
        CheckCase{128, 0x7E7, 0x08, false}));

TEST_F(MainPanelTest, IndexListsStoreTheirFieldOnly) {
  Byte(0x9E3) = 0xFF;  // every other bit of the byte set
  Byte(0x7E9) = 0x00;
  // Boxes such as 108 and 117 have bits in these two bytes and must show them before the store.
  // With one byte full and the other empty, a neighbour wrongly cleared or set would be seen.
  RefreshMainPanel();
  panel().Choose(101, 3);  // "400 millisec"
  panel().Choose(102, 2);  // "20 minutes"
  StoreMainPanel();
  EXPECT_EQ(Byte(0x9E3), 0x7F);
  EXPECT_EQ(Byte(0x7E9), 0x20);
  EXPECT_TRUE(Files().ModifiedFlag);
}

TEST_F(MainPanelTest, ScanStopZeroShowsPauseAndStaysUntilChosen) {
  // The scan stop is the top two bits. Both 0 and 1 show as Pause, and a store without a choice
  // has to keep 0 rather than turn it into 1.
  Byte(0x7EC) = 0x2A;  // scan stop 0, the other bits carried
  RefreshMainPanel();
  EXPECT_EQ(panel().EntryText(103, panel().Selection(103)), "Pause");
  StoreMainPanel();
  EXPECT_EQ(Byte(0x7EC), 0x2A);
  EXPECT_FALSE(Files().ModifiedFlag);

  panel().Choose(103, 2);  // "Halt"
  StoreMainPanel();
  // The field holds the list index plus one: index 2 gives 3, 0xC0, and with the carried 0x2A that
  // is 0xEA.
  EXPECT_EQ(Byte(0x7EC), 0xEA);
  panel().Choose(103, 0);  // "Pause"
  StoreMainPanel();
  // Choosing Pause writes 1, not the old 0: 0x40 with 0x2A is 0x6A.
  EXPECT_EQ(Byte(0x7EC), 0x6A);
}

TEST_F(MainPanelTest, RightScanStopIsItsOwnByte) {
  panel().Choose(129, 2);
  StoreMainPanel();
  EXPECT_EQ(Byte(0x7EE) & 0xC0, 0xC0);
  EXPECT_EQ(Byte(0x7EC) & 0xC0, 0x80);  // Left still "5 sec"
}

TEST_F(MainPanelTest, CommentIsStoredWithItsTerminatorAndCutAt79) {
  panel().Type(107, "Club net");
  StoreMainPanel();
  EXPECT_STREQ(
      reinterpret_cast<const char*>(CurrentDoc().data() + kDocCommentOffset),
      "Club net");
  EXPECT_TRUE(Files().ModifiedFlag);

  // Lets the long text past the control, so that the cut to 79 characters is the work of the
  // store.
  panel().LimitText(107, 200);  // more than the document can hold
  panel().Type(107, std::string(100, 'c'));
  StoreMainPanel();
  const char* stored =
      reinterpret_cast<const char*>(CurrentDoc().data() + kDocCommentOffset);
  EXPECT_EQ(std::string(stored), std::string(79, 'c'));

  // Letter case counts as a change.
  panel().Type(107, "club net");
  Files().ModifiedFlag = false;
  StoreMainPanel();
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_STREQ(stored, "club net");
}

TEST_F(MainPanelTest, LongCommentNeverSplitsACharacter) {
  // 39 two-byte characters and one more: 80 bytes would not fit.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "\xC3\xA9";  // é
  panel().Type(107, text);
  StoreMainPanel();
  const std::string stored(
      reinterpret_cast<const char*>(CurrentDoc().data() + kDocCommentOffset));
  // A cut at 79 bytes would keep half of the 40th character, so the text ends after 39 whole ones,
  // 78 bytes.
  EXPECT_EQ(stored, text.substr(0, 78));
}

TEST_F(MainPanelTest, ACommentTheFieldCannotHoldStaysUntilEdited) {
  // 80 characters without a terminator, as a damaged file may hold them.
  RadioDoc doc = CurrentDoc();
  std::memset(doc.data() + kDocCommentOffset, 'x', kDocCommentSize);
  Show(doc);
  // With the terminator the field has room for 79 of these 80 characters, so writing the shown
  // text back would lose one. The store has to leave the comment as it is until it is edited.
  StoreMainPanel();
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_FALSE(Files().ModifiedFlag);

  panel().Type(107, "Repaired");
  StoreMainPanel();
  EXPECT_STREQ(
      reinterpret_cast<const char*>(CurrentDoc().data() + kDocCommentOffset),
      "Repaired");
  EXPECT_TRUE(Files().ModifiedFlag);
}

TEST_F(MainPanelTest, ControlCharactersOfACommentShowVisiblyAndStay) {
  RadioDoc doc = CurrentDoc();
  const char text[] = "two\nlines\x1B[2J";
  std::memcpy(doc.data() + kDocCommentOffset, text, sizeof text);
  Show(doc);
  EXPECT_EQ(panel().ItemText(107), std::string("two") + kReplacementCharacter +
                                       "lines" + kReplacementCharacter + "[2J");
  // The panel now shows replacement characters; storing that text would destroy the newline and
  // the escape byte.
  StoreMainPanel();
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(MainPanelTest, DuplexValueThreeShowsOff) {
  // Duplex is the top two bits: 0 is off, 1 normal audio, 2 reduced audio. The value 3 shows as
  // Off, yet a store must not write it back as 0.
  Byte(0x9E4) = 0xC0;
  RefreshMainPanel();
  EXPECT_TRUE(panel().IsChecked(113));
  EXPECT_FALSE(panel().IsChecked(114));
  EXPECT_FALSE(panel().IsChecked(115));
  StoreMainPanel();
  EXPECT_EQ(Byte(0x9E4), 0xC0);
}

TEST_F(MainPanelTest, ReducedAudioLowersTheLevelsAndNormalRestoresThem) {
  ASSERT_EQ(Byte(0xAEB), 0x80);
  ASSERT_EQ(Byte(0xAEC), 0x80);
  panel().Click(115);  // "On, reduced audio"
  StoreMainPanel();
  // Three quarters of 0x80, 128 x 3 / 4 = 96. The levels before the cut are saved in 0xAED and
  // 0xAEE.
  EXPECT_EQ(Byte(0xAEB), 0x60);
  EXPECT_EQ(Byte(0xAEC), 0x60);
  EXPECT_EQ(Byte(0xAED), 0x80);
  EXPECT_EQ(Byte(0xAEE), 0x80);
  EXPECT_EQ(Byte(0x9E4) & 0xC0, 0x80);
  EXPECT_TRUE(Files().ModifiedFlag);

  // Levels drop on the change to reduced audio, not on each store; a second cut would bring 0x60
  // down to 0x48.
  const RadioDoc reduced = CurrentDoc();
  Files().ModifiedFlag = false;
  StoreMainPanel();
  EXPECT_EQ(CurrentDoc(), reduced);
  EXPECT_FALSE(Files().ModifiedFlag);

  panel().Click(114);  // "On, normal audio"
  StoreMainPanel();
  EXPECT_EQ(Byte(0xAEB), 0x80);
  EXPECT_EQ(Byte(0xAEC), 0x80);
  EXPECT_EQ(Byte(0x9E4) & 0xC0, 0x40);
}

struct LevelCase {
  std::uint8_t level;
  std::uint8_t reduced;
};

class ReducedLevel : public MainPanelTest,
                     public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ReducedLevel, IsThreeQuartersRoundedDown) {
  // No refresh follows these writes, so the store has to take the levels from CurrentDoc. The
  // second level, 0x40, shows that the two are worked out apart.
  Byte(0xAEB) = GetParam().level;
  Byte(0xAEC) = 0x40;
  panel().Click(115);
  StoreMainPanel();
  EXPECT_EQ(Byte(0xAEB), GetParam().reduced);
  EXPECT_EQ(Byte(0xAED), GetParam().level);
  EXPECT_EQ(Byte(0xAEC), 0x30);
}

// 0x01 gives 0.75 and thus 0; 0xFF gives 765 / 4 = 191, 0xBF, and the product 765 would not fit in
// a byte.
INSTANTIATE_TEST_SUITE_P(Levels, ReducedLevel,
                         ::testing::Values(LevelCase{0x01, 0x00},
                                           LevelCase{0xFF, 0xBF},
                                           LevelCase{0x80, 0x60},
                                           LevelCase{0x00, 0x00}));

TEST_F(MainPanelTest, LeavingReducedAudioKeepsLevelsRaisedMeanwhile) {
  panel().Click(115);
  StoreMainPanel();    // 0x60 each, 0x80 saved
  // 0xAEB no longer holds the reduced 0x60, so the saved 0x80 must not replace it; 0xAEC still
  // does and goes back to 0x80.
  Byte(0xAEB) = 0x90;  // raised on the radio since
  panel().Click(113);  // "Off"
  StoreMainPanel();
  EXPECT_EQ(Byte(0xAEB), 0x90);
  EXPECT_EQ(Byte(0xAEC), 0x80);
  EXPECT_EQ(Byte(0x9E4) & 0xC0, 0x00);
}

// --- A/N mode ---

TEST_F(MainPanelTest, AlphaModeOffFreesChannels36To55AndMovesTheScanLimits) {
  RadioDoc doc = CurrentDoc();  // new documents are in A/N mode
  ASSERT_TRUE(IsAlphaMode(doc));
  for (Side side : {Side::kLeft, Side::kRight}) {
    Program(doc, side, 1, "ONE");
    SetHasAlphaTag(ChannelRecordAt(doc, side, 1), true);
    Program(doc, side, 35, "LAST");
    // The scan-limit channels keep their records whole, HasAlphaTag too.
    for (int k = 0; k < 4; ++k) {
      Program(doc, side, 36 + k, "LIM");
      SetHasAlphaTag(ChannelRecordAt(doc, side, 36 + k), true);
    }
  }
  Show(doc);
  std::vector<std::vector<std::uint8_t>> limits;
  for (Side side : {Side::kLeft, Side::kRight})
    for (int k = 0; k < 4; ++k) {
      const std::uint8_t* r = ChannelRecordAt(doc, side, 36 + k);
      limits.emplace_back(r, r + kChannelRecordSize);
    }

  // No store follows: the click rebuilds CurrentDoc at once.
  panel().Click(127);

  const RadioDoc& now = CurrentDoc();
  EXPECT_FALSE(panel().IsChecked(127));
  EXPECT_FALSE(IsAlphaMode(now));
  EXPECT_EQ(ChannelCount(now), 59);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(ui.messages().empty());
  int i = 0;
  for (Side side : {Side::kLeft, Side::kRight}) {
    EXPECT_FALSE(HasAlphaTag(ChannelRecordAt(now, side, 1)));
    EXPECT_TRUE(IsChannelProgrammed(now, side, 1));
    EXPECT_STREQ(AlphaTextAt(now, ChannelIndex(side, 35)), "LAST");
    // The numbering grows from 35 + 4 to 55 + 4 channels, so a scan-limit channel moves up by 20,
    // 36 to 56.
    for (int k = 0; k < 4; ++k, ++i) {
      const std::uint8_t* r = ChannelRecordAt(now, side, 56 + k);
      EXPECT_EQ(std::vector<std::uint8_t>(r, r + kChannelRecordSize),
                limits[i]);
      EXPECT_TRUE(IsChannelProgrammed(now, side, 56 + k));
      EXPECT_STREQ(AlphaTextAt(now, ChannelIndex(side, 56 + k)), "LIM");
      EXPECT_STREQ(ChannelCommentAt(now, ChannelIndex(side, 56 + k)),
                   "comment LIM");
    }
    // These numbers include 36 to 39, whose programmed marks, names and comments have to go with
    // the move. A free channel is filled with the record of channel 1 as it is after its tag flag
    // was cleared.
    for (int ch = 36; ch <= 55; ++ch) {
      EXPECT_FALSE(IsChannelProgrammed(now, side, ch)) << ch;
      EXPECT_FALSE(IsChannelSkipped(now, side, ch)) << ch;
      EXPECT_STREQ(AlphaTextAt(now, ChannelIndex(side, ch)), "") << ch;
      EXPECT_STREQ(ChannelCommentAt(now, ChannelIndex(side, ch)), "") << ch;
      EXPECT_EQ(std::memcmp(ChannelRecordAt(now, side, ch),
                            ChannelRecordAt(now, side, 1), kChannelRecordSize),
                0)
          << ch;
    }
  }
}

// A channel of the 59-channel numbering that A/N mode would give up.
struct BlockingChannel {
  Side side;
  int channel;
};

class AlphaModeRefusal : public MainPanelTest,
                         public ::testing::WithParamInterface<BlockingChannel> {
};

TEST_P(AlphaModeRefusal, LeavesTheDocumentAndTheBoxAsTheyWere) {
  RadioDoc doc = CurrentDoc();
  // The mode goes off before Program runs, as channels 40 and 55 exist in the 59-channel numbering
  // alone.
  SetField(ImageByte(doc, kAlphaModeByte), kAlphaModeMask, 0);
  Program(doc, GetParam().side, GetParam().channel);
  Show(doc);
  ASSERT_FALSE(panel().IsChecked(127));

  panel().Click(127);

  ASSERT_EQ(ui.messages().size(), 1u);
  const auto& box = ui.messages()[0];
  EXPECT_EQ(box.text,
            "Alpha/Numeric mode limited to 35 memories.\n"
            "Move or clear Memory Channels 36 to 55 first.");
  EXPECT_EQ(box.caption, "Toggle A/N Mode");
  EXPECT_EQ(box.icon, Icon::kError);
  EXPECT_EQ(box.buttons, Buttons::kOk);
  EXPECT_EQ(box.owner, window);
  EXPECT_FALSE(panel().IsChecked(127));
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_FALSE(Files().ModifiedFlag);
  // A later store must not pick up the refused click and turn the mode on after all.
  StoreMainPanel();
  EXPECT_EQ(CurrentDoc(), doc);
}

// 36 and 55 are the ends of the blocked range, and 40 is the first number past the 39 channels of
// A/N mode.
INSTANTIATE_TEST_SUITE_P(Channels, AlphaModeRefusal,
                         ::testing::Values(BlockingChannel{Side::kLeft, 36},
                                           BlockingChannel{Side::kRight, 40},
                                           BlockingChannel{Side::kLeft, 55},
                                           BlockingChannel{Side::kRight, 55}));

TEST_F(MainPanelTest, AlphaModeOnWritesTagsFromTheNames) {
  RadioDoc doc = CurrentDoc();
  SetField(ImageByte(doc, kAlphaModeByte), kAlphaModeMask, 0);
  // Channel 1 has a name without the flag, channel 2 the flag without a name, channel 3 neither,
  // and 57 becomes 37 by the shift of 20.
  for (Side side : {Side::kLeft, Side::kRight}) {
    Program(doc, side, 1, "Rptr");
    Program(doc, side, 2, "");
    SetHasAlphaTag(ChannelRecordAt(doc, side, 2), true);
    Program(doc, side, 3, "");
    Program(doc, side, 57, "U1");  // the second scan-limit channel
  }
  Show(doc);
  std::vector<std::uint8_t> limit(ChannelRecordAt(doc, Side::kLeft, 57),
                                  ChannelRecordAt(doc, Side::kLeft, 57) + 16);

  panel().Click(127);

  const RadioDoc& now = CurrentDoc();
  EXPECT_TRUE(IsAlphaMode(now));
  EXPECT_EQ(ChannelCount(now), 39);
  EXPECT_TRUE(panel().IsChecked(127));
  EXPECT_TRUE(Files().ModifiedFlag);
  for (Side side : {Side::kLeft, Side::kRight}) {
    const std::uint8_t* tag = AlphaTagAt(now, side, 1);
    // R and r give the same code 27, so letter case is lost, and 36 fills the tag up to eight.
    const std::vector<std::uint8_t> rptr = {27, 25, 29, 27, 36, 36, 36, 36};
    EXPECT_EQ(std::vector<std::uint8_t>(tag, tag + 8), rptr);
    EXPECT_TRUE(HasAlphaTag(ChannelRecordAt(now, side, 1)));
    const std::uint8_t* blank = AlphaTagAt(now, side, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(blank, blank + 8),
              std::vector<std::uint8_t>(8, kDisplaySpace));
    EXPECT_FALSE(HasAlphaTag(ChannelRecordAt(now, side, 3)));
    EXPECT_TRUE(HasAlphaTag(ChannelRecordAt(now, side, 2)));  // kept
    // The scan-limit channel is now channel 37, with its name and comment.
    EXPECT_TRUE(IsChannelProgrammed(now, side, 37));
    EXPECT_STREQ(AlphaTextAt(now, ChannelIndex(side, 37)), "U1");
    EXPECT_STREQ(ChannelCommentAt(now, ChannelIndex(side, 37)), "comment U1");
    const std::uint8_t* tag37 = AlphaTagAt(now, side, 37);
    EXPECT_EQ(std::vector<std::uint8_t>(tag37, tag37 + 8),
              (std::vector<std::uint8_t>{30, 1, 36, 36, 36, 36, 36, 36}));
  }
  std::vector<std::uint8_t> moved(ChannelRecordAt(now, Side::kLeft, 37),
                                  ChannelRecordAt(now, Side::kLeft, 37) + 16);
  limit[8] |= 0x04;  // HasAlphaTag, as the name is not empty
  EXPECT_EQ(moved, limit);
}

TEST_F(MainPanelTest, AlphaModeOffThenOnKeepsNamedChannels) {
  RadioDoc doc = CurrentDoc();
  Program(doc, Side::kLeft, 5, "HOME");
  Show(doc);
  panel().Click(127);  // off
  panel().Click(127);  // on again
  const RadioDoc& now = CurrentDoc();
  EXPECT_TRUE(IsAlphaMode(now));
  // Program sets the name and no tag, so this text was written from the name when the mode came
  // back on.
  EXPECT_EQ(ReadAlphaTag(now, Side::kLeft, 5), "HOME    ");
  EXPECT_TRUE(IsChannelProgrammed(now, Side::kLeft, 5));
  EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace corvane
