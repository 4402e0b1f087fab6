// The memory channel list driven as an operator would: its lines, every
// command with its conditions and beeps, the questions, Other Side, and
// what OK, Cancel and the close box do with the working copy.
#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "editors/memory_list_dialog.h"
#include "model/display_text.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// Each test hands RunList a script that runs against the open dialog, then checks the current
// document once the dialog has gone. The script's edits go to the scratch document, and the
// current document takes them over when OK is accepted. The fixture starts in A/N mode with
// channel 1 of both Sides programmed, Left at 145.000 and Right at 433.000.
class MemoryListTest : public ChannelEditingTest {
 protected:
  // A/N mode off (59 channels) with every channel of the Left Side
  // programmed at its own frequency and with its own name.
  void ProgramWholeLeftBank() {
    // The list has 39 lines while the mode is on, so the mode goes off before the loop counts to
    // 59.
    testsupport::SetAlphaMode(CurrentDoc(), false);
    // A different frequency, name and comment per channel let a test tell whose data landed where.
    // RxOf rises by 25 kHz a channel: channel 2 is 144.050, channel 55 is 145.375 and channel 56
    // is 145.400.
    for (int ch = 1; ch <= 59; ++ch)
      Program(CurrentDoc(), kL, ch, RxOf(ch), CarriedBitsRecord(),
              "N" + std::to_string(ch), "comment " + std::to_string(ch));
  }
};

TEST_F(MemoryListTest, OpensWithOneLinePerChannelOfTheSide) {
  RunList(kL, [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Left Memory Channels");
    EXPECT_TRUE(d.centred());
    // Five stops serve the five tabs of a programmed line: frequency with shift sign, page, tone,
    // skip and tag follow the channel number.
    EXPECT_EQ(d.tab_stops(kLines), (std::vector<int>{18, 60, 74, 88, 100}));
    ASSERT_EQ(d.EntryCount(kLines), 39);  // A/N mode: 35 + 4
    // A programmed line keeps its five tabs even when the columns after the frequency are empty,
    // whereas a free line is the bare channel label.
    EXPECT_EQ(d.EntryText(kLines, 0), "1\t145.000\t\t\t\t");
    EXPECT_EQ(d.EntryText(kLines, 1), "2");
    EXPECT_EQ(d.EntryText(kLines, 34), "35");
    // Positions count from 0 and channels from 1, so position 35 is channel 36. That is the first
    // one after the 35 regular channels, and it is labelled L1 instead of 36.
    EXPECT_EQ(d.EntryText(kLines, 35), "L1");
    EXPECT_EQ(d.EntryText(kLines, 38), "U2");
    // Every line is named in words for a screen reader.
    EXPECT_EQ(d.entry_name(kLines, 0), "Channel 1, 145.000");
    EXPECT_EQ(d.entry_name(kLines, 1), "Channel 2, free");
    EXPECT_EQ(d.entry_name(kLines, 38), "Channel U2, free");
    EXPECT_EQ(d.Selection(kLines), -1);
    EXPECT_TRUE(d.redraw_on(kLines));
    EXPECT_FALSE(d.IsEnabled(kPaste));  // nothing copied yet
    d.PressClose();
  });
  testsupport::SetAlphaMode(CurrentDoc(), false);
  RunList(kR, [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Right Memory Channels");
    // Without A/N mode there are 55 regular channels and the same four scan-limit channels, which
    // moves L1 from position 35 to position 55.
    ASSERT_EQ(d.EntryCount(kLines), 59);
    EXPECT_EQ(d.EntryText(kLines, 0), "1\t433.000\t\t\t\t");
    EXPECT_EQ(d.EntryText(kLines, 54), "55");
    EXPECT_EQ(d.EntryText(kLines, 55), "L1");
    EXPECT_EQ(d.EntryText(kLines, 58), "U2");
    d.PressClose();
  });
}

// One setting of the channel's flags with the two texts it must give. The tag shows when tag_bit
// and alpha_mode are both set; either one alone is not enough.
struct LineCase {
  const char* name;
  int shift, page, tone_mode;
  bool skip, tag_bit, alpha_mode;
  const char* line;
  const char* spoken;  // what a screen reader says for the line
};

// Checks the line builders directly, without opening the dialog. Frequencies are stored in units
// of 10 Hz, so 14652000 reads as 146.520.
TEST_F(MemoryListTest, LineShowsShiftPageToneSkipAndTag) {
  // Shift 1, 2 and 3 give minus, plus and the plus-minus sign, written here as its two UTF-8
  // bytes. Page 1 to 4 give P, TP, C and B, while 5 shows nothing. Tone 1 gives E and 2 gives ED,
  // while 3 shows nothing. The visible tag is in capitals and padded to eight characters; the
  // spoken one drops the padding.
  const LineCase cases[] = {
      {"MinusEncodeDecodePageSkip", 1, 1, 2, true, false, true,
       "1\t146.520-\tP\tED\tS\t",
       "Channel 1, 146.520, minus shift, page, tone encode and decode, skip"},
      {"SeparateTxTriggerEncode", 3, 2, 1, false, false, true,
       "1\t146.520\xC2\xB1\tTP\tE\t\t",
       "Channel 1, 146.520, separate transmit, trigger page, tone encode"},
      {"PlusCode", 2, 3, 0, false, false, true, "1\t146.520+\tC\t\t\t",
       "Channel 1, 146.520, plus shift, code"},
      {"BellAndToneModeThree", 0, 4, 3, false, false, true,
       "1\t146.520\tB\t\t\t", "Channel 1, 146.520, CTCSS bell"},
      {"PageModeFiveIsNone", 0, 5, 0, false, false, true, "1\t146.520\t\t\t\t",
       "Channel 1, 146.520"},
      {"TagInAlphaMode", 0, 0, 0, false, true, true,
       "1\t146.520\t\t\t\tQSY V   ", "Channel 1, 146.520, QSY V"},
      {"NoTagWithoutAlphaMode", 0, 0, 0, false, true, false,
       "1\t146.520\t\t\t\t", "Channel 1, 146.520"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document for each case keeps flags, tag and mode of one case from reaching the next.
    RadioDoc doc;
    InitRadioDoc(doc);
    Record r = CarriedBitsRecord();
    SetShiftMode(r.data(), c.shift);
    SetPageMode(r.data(), c.page);
    SetToneMode(r.data(), static_cast<ToneMode>(c.tone_mode));
    SetSkipScan(r.data(), c.skip);
    SetHasAlphaTag(r.data(), c.tag_bit);
    Program(doc, kL, 1, 14652000, r);
    // The same tag text is stored in all the cases, so whether it appears depends on the tag bit
    // and the A/N mode alone. Its small letters show that the line carries capitals.
    WriteAlphaTag(doc, kL, 1, "qsy v");
    testsupport::SetAlphaMode(doc, c.alpha_mode);
    EXPECT_EQ(MemoryListLine(doc, kL, 1), c.line);
    EXPECT_EQ(MemoryListLineName(doc, kL, 1), c.spoken);
  }
  RadioDoc doc;
  InitRadioDoc(doc);
  EXPECT_EQ(MemoryListLine(doc, kL, 2), "2");
  EXPECT_EQ(MemoryListLineName(doc, kL, 2), "Channel 2, free");
  // A new document is in A/N mode with 35 regular channels, so channel 36 is spoken as L1.
  EXPECT_EQ(MemoryListLineName(doc, kL, 36), "Channel L1, free");
  // A frequency that does not end on a full kHz gets a fourth decimal: 14651250 becomes 146.5125,
  // where 14652000 stops at 146.520.
  Program(doc, kL, 2, 14651250);
  EXPECT_EQ(MemoryListLine(doc, kL, 2), "2\t146.5125\t\t\t\t");
}

// Regular and scan-limit channels form one row for the move commands: channel 55 changes places
// with L1, and L1 with U1. A move exchanges the whole channel, including its name, comment and
// skip flag, and the selection follows the moved line.
TEST_F(MemoryListTest, MovesSwapNeighboursAcrossTheScanLimitBorder) {
  ProgramWholeLeftBank();
  // The skip flag and the name LAST mark channel 55, so its data can be recognised after each
  // move.
  Record odd = CarriedBitsRecord();
  SetSkipScan(odd.data(), true);
  Program(CurrentDoc(), kL, 55, RxOf(55), odd, "LAST", "last regular");
  // Channel 57 is U1. Freeing it lets the second move exchange a free channel with a programmed
  // one.
  ClearChannel(CurrentDoc(), kL, 57);
  const Record r55 = RecordOf(CurrentDoc(), kL, 55);
  const Record r56 = RecordOf(CurrentDoc(), kL, 56);
  RunList(kL, [&](TestDialog& d) {
    // The first line has nothing above it and the last nothing below it. Both moves beep and leave
    // the working copy equal to the document.
    d.Choose(kLines, 0);
    d.Click(kMoveUp);
    EXPECT_EQ(ui.beeps(), 1);
    d.Choose(kLines, 58);
    d.Click(kMoveDown);
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_TRUE(ScratchDoc() == CurrentDoc());

    d.Choose(kLines, 54);  // channel 55, the last regular one
    d.Click(kMoveDown);    // changes places with L1
    EXPECT_EQ(d.Selection(kLines), 55);
    EXPECT_TRUE(d.redraw_on(kLines));
    // This refers to the working copy itself, so the checks after the second move see that move
    // too.
    const RadioDoc& s = ScratchDoc();
    EXPECT_EQ(RecordOf(s, kL, 56), r55);
    EXPECT_EQ(RecordOf(s, kL, 55), r56);
    EXPECT_TRUE(IsChannelSkipped(s, kL, 56));
    EXPECT_FALSE(IsChannelSkipped(s, kL, 55));
    EXPECT_EQ(testsupport::AlphaTextOf(s, kL, 56), "LAST");
    EXPECT_EQ(testsupport::CommentOf(s, kL, 55), "comment 56");
    EXPECT_EQ(d.EntryText(kLines, 55), "L1\t145.375\t\t\tS\t");
    EXPECT_EQ(d.EntryText(kLines, 54), "55\t145.400\t\t\t\t");
    // The refreshed lines are named anew.
    EXPECT_EQ(d.entry_name(kLines, 55), "Channel L1, 145.375, skip");
    EXPECT_EQ(d.entry_name(kLines, 54), "Channel 55, 145.400");

    d.Choose(kLines, 56);  // U1, free, moves up over L1
    d.Click(kMoveUp);
    EXPECT_EQ(d.Selection(kLines), 55);
    EXPECT_EQ(d.EntryText(kLines, 55), "L1");
    // The free state moves like data: L1 becomes free, and U1 takes what L1 held, which is the
    // record that began in channel 55.
    EXPECT_FALSE(IsChannelProgrammed(s, kL, 56));
    EXPECT_TRUE(IsChannelProgrammed(s, kL, 57));
    EXPECT_EQ(CarriedBits(RecordOf(s, kL, 57).data()), CarriedBits(r55.data()));
    d.Click(kOk);
  });
  EXPECT_TRUE(Files().ModifiedFlag);
  // After two moves down, the record of channel 55 sits in channel 57 with its bytes unchanged.
  EXPECT_EQ(RecordOf(CurrentDoc(), kL, 57), r55);
}

// Clear frees the selected channel in place, so the lines around it do not move. A scan-limit
// channel may be cleared, though Delete and Insert Blank refuse it.
TEST_F(MemoryListTest, ClearFreesAnyLineIncludingU2) {
  ProgramWholeLeftBank();
  RunList(kL, [&](TestDialog& d) {
    d.Click(kClear);  // nothing selected
    EXPECT_EQ(ui.beeps(), 1);
    d.Choose(kLines, 58);
    d.Click(kClear);
    // The count is still 1, from the click with nothing selected; clearing U2 adds no beep.
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(d.EntryText(kLines, 58), "U2");
    EXPECT_EQ(d.Selection(kLines), 58);
    EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), kL, 59));
    // The name must go with the record, or it would turn up again when the channel is next
    // programmed.
    EXPECT_EQ(testsupport::AlphaTextOf(ScratchDoc(), kL, 59), "");
    d.Click(kOk);
  });
  EXPECT_FALSE(IsChannelProgrammed(CurrentDoc(), kL, 59));
}

// Delete moves the later regular channels down by one and frees channel 55. The scan-limit
// channels stay put, because a shift there would change the limits of a scan.
TEST_F(MemoryListTest, DeleteClosesTheGapUpToChannel55Only) {
  ProgramWholeLeftBank();
  // A copy, not a reference, since OK changes the current document and the checks need its earlier
  // state.
  const RadioDoc before = CurrentDoc();
  RunList(kL, [&](TestDialog& d) {
    // Scrolling first makes the check of the top line meaningful: refilling the list must not jump
    // back to its start.
    d.SetTopIndex(kLines, 2);
    d.Choose(kLines, 2);
    d.Click(kDelete);
    EXPECT_TRUE(ui.messages().empty());  // no question asked
    EXPECT_EQ(d.Selection(kLines), 2);
    EXPECT_EQ(d.TopIndex(kLines), 2);
    EXPECT_EQ(d.EntryCount(kLines), 59);
    EXPECT_EQ(d.EntryText(kLines, 54), "55");
    d.Click(kOk);
  });
  const RadioDoc& doc = CurrentDoc();
  // Channel 3 now holds the former channel 4, and so on up to channel 54 with the former 55.
  for (int ch = 3; ch <= 54; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(RecordOf(doc, kL, ch), RecordOf(before, kL, ch + 1));
    EXPECT_EQ(testsupport::AlphaTextOf(doc, kL, ch),
              "N" + std::to_string(ch + 1));
  }
  EXPECT_FALSE(IsChannelProgrammed(doc, kL, 55));
  for (int ch = 56; ch <= 59; ++ch) {
    EXPECT_EQ(RecordOf(doc, kL, ch), RecordOf(before, kL, ch));
    EXPECT_TRUE(IsChannelProgrammed(doc, kL, ch));
  }
  EXPECT_EQ(RecordOf(doc, kL, 2), RecordOf(before, kL, 2));
}

// Insert Blank moves the selected channel and those after it up by one, which pushes channel 55
// out. Losing a programmed channel 55 needs a Yes; after No the working copy is as it was.
TEST_F(MemoryListTest, InsertBlankAsksBeforeChannel55IsPushedOut) {
  ProgramWholeLeftBank();
  const RadioDoc before = CurrentDoc();
  // Answers are used in the order they are queued: No for the first click, Yes for the second.
  ui.Answer(Answer::kNo);
  ui.Answer(Answer::kYes);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 2);
    d.Click(kInsertBlank);
    EXPECT_TRUE(ScratchDoc() == CurrentDoc());  // answered No
    d.Click(kInsertBlank);
    EXPECT_EQ(d.Selection(kLines), 2);
    EXPECT_EQ(d.EntryText(kLines, 2), "3");
    d.Click(kOk);
  });
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages()[0].text,
            "Memory channel 55 is active and will be deleted\nProceed?");
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kQuestion);
  EXPECT_EQ(ui.messages()[0].buttons, Buttons::kYesNo);
  const RadioDoc& doc = CurrentDoc();
  EXPECT_FALSE(IsChannelProgrammed(doc, kL, 3));
  EXPECT_EQ(testsupport::AlphaTextOf(doc, kL, 3), "");
  // Channel 4 holds the former 3 and channel 55 the former 54. The former 55 is gone, and did not
  // spill into L1.
  for (int ch = 4; ch <= 55; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(RecordOf(doc, kL, ch), RecordOf(before, kL, ch - 1));
    EXPECT_EQ(testsupport::CommentOf(doc, kL, ch),
              "comment " + std::to_string(ch - 1));
  }
  for (int ch = 56; ch <= 59; ++ch)
    EXPECT_EQ(RecordOf(doc, kL, ch), RecordOf(before, kL, ch));
}

TEST_F(MemoryListTest, InsertBlankWithChannel55FreeAsksNothing) {
  // Channel 55 is left free, so the shift loses nothing and no question is due. Channel 2 with its
  // 144.050 moves to channel 3.
  Program(CurrentDoc(), kL, 2, RxOf(2));
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 1);
    d.Click(kInsertBlank);
    EXPECT_EQ(d.EntryText(kLines, 1), "2");
    EXPECT_EQ(d.EntryText(kLines, 2), "3\t144.050\t\t\t\t");
    d.Click(kOk);
  });
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MemoryListTest, InsertBlankAndDeleteRefuseTheScanLimitChannels) {
  ProgramWholeLeftBank();
  RunList(kL, [&](TestDialog& d) {
    int beeps = 0;
    // Positions 55 to 58 are L1 to U2. Two refused commands on each of the four lines make eight
    // beeps.
    for (int pos = 55; pos <= 58; ++pos) {
      d.Choose(kLines, pos);
      d.Click(kInsertBlank);
      d.Click(kDelete);
      beeps += 2;
      EXPECT_EQ(ui.beeps(), beeps) << pos;
    }
    d.PressClose();
  });
  // Nothing selected at all.
  RunList(kL, [&](TestDialog& d) {
    d.Click(kInsertBlank);
    d.Click(kDelete);
    d.Click(kMoveUp);
    d.Click(kMoveDown);
    d.Click(1);  // Edit
    d.PressClose();
  });
  // The beep count runs on across both dialogs: eight from the scan-limit lines and five from the
  // buttons pressed with nothing selected.
  EXPECT_EQ(ui.beeps(), 8 + 5);
  // Channel 55 is programmed here, so the silence shows that the refusal comes before the question
  // about losing it.
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(Files().ModifiedFlag);
}

// The three scripts are used in turn, one for each time the edit dialog opens: the double click,
// then the two presses of Enter. The second is accepted without a change and the third is
// cancelled after typing, so the line must still read 146.520 at the end.
TEST_F(MemoryListTest, DoubleClickAndEnterEditTheLine) {
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Edit Left Memory Channel 2");
    d.Type(105, "146.52");
    d.Click(1);
  });
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(105), "146.520");
    d.Click(1);  // nothing changed: the line stays as it is
  });
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    d.Type(105, "147.52");
    d.Click(2);
  });
  RunList(kL, [&](TestDialog& d) {
    d.DoubleClick(kLines, 1);
    EXPECT_EQ(d.EntryText(kLines, 1), "2\t146.520\t\t\t\t");
    EXPECT_EQ(d.Selection(kLines), 1);
    d.PressEnter();
    d.PressEnter();
    EXPECT_EQ(d.EntryText(kLines, 1), "2\t146.520\t\t\t\t");
    EXPECT_EQ(d.Selection(kLines), 1);
    d.Click(kOk);
  });
  EXPECT_EQ(RxFrequency(RecordOf(CurrentDoc(), kL, 2).data()), 14652000);
  EXPECT_TRUE(Files().ModifiedFlag);
}

// OK first checks that channel 1 is programmed. When it is free, the dialog stays open on that
// line, so that Enter can edit it at once.
TEST_F(MemoryListTest, OkRefusesAFreeChannel1OnTheSideShown) {
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    d.Type(105, "145.500");
    d.Click(1);
  });
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 0);
    d.Click(kClear);
    d.Choose(kLines, 5);
    d.Click(kOk);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.Selection(kLines), 0);
    EXPECT_EQ(d.focus(), kLines);
    // The refusal commits nothing: the cleared channel is still in the working copy alone.
    EXPECT_TRUE(CurrentDoc() != ScratchDoc());
    d.PressEnter();  // the operator programs it again
    d.Click(kOk);
  });
  // One message for two clicks on OK: the second click found channel 1 programmed and went
  // through.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Memory channel 1 must always be programmed");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kError);
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(RxFrequency(RecordOf(CurrentDoc(), kL, 1).data()), 14550000);
}

// The check covers the Side that is not shown as well. The Right Side's channel 1 is cleared and
// the Left Side is shown again, so OK must switch back to the Right Side to present the free line.
TEST_F(MemoryListTest, OkShowsTheOtherSideWhenItsChannel1IsFree) {
  RunList(kL, [&](TestDialog& d) {
    d.Click(kOtherSide);
    d.Choose(kLines, 0);
    d.Click(kClear);
    d.Click(kOtherSide);
    EXPECT_EQ(d.Title(), "Left Memory Channels");
    d.Click(kOk);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.Title(), "Right Memory Channels");
    EXPECT_EQ(d.EntryText(kLines, 0), "1");
    EXPECT_EQ(d.Selection(kLines), 0);
    EXPECT_EQ(d.focus(), kLines);
    d.PressClose();
  });
  EXPECT_EQ(
      ui.message_texts(),
      std::vector<std::string>{"Memory channel 1 must always be programmed"});
  // The close box dropped the working copy, so the cleared channel is still programmed in the
  // document.
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), kR, 1));
  EXPECT_FALSE(Files().ModifiedFlag);
}

// The change of Side is heard: the focus moves to the list, whose spoken
// name says the Side, and the list shows that Side with no line chosen.
TEST_F(MemoryListTest, OtherSideBringsTheFocusToTheListNamedWithTheSide) {
  RunList(kL, [&](TestDialog& d) {
    EXPECT_EQ(d.control_name(kLines), "Left memory channels");
    d.Choose(kLines, 3);
    // Focus is put on the button first, so that finding it on the list afterwards proves it was
    // moved.
    d.Focus(kOtherSide);
    d.Click(kOtherSide);
    EXPECT_EQ(d.Title(), "Right Memory Channels");
    EXPECT_EQ(d.control_name(kLines), "Right memory channels");
    EXPECT_EQ(d.focus(), kLines);
    EXPECT_EQ(d.Selection(kLines), -1);
    EXPECT_EQ(d.EntryText(kLines, 0), "1\t433.000\t\t\t\t");
    d.Focus(kOtherSide);
    d.Click(kOtherSide);
    EXPECT_EQ(d.control_name(kLines), "Left memory channels");
    EXPECT_EQ(d.focus(), kLines);
    d.PressClose();
  });
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(MemoryListTest, OtherSideThenOkCommitsBothSides) {
  // The Left Side operates in memory mode on channel 13 (slot 17), which the
  // commit's refresh must bring back to channel 1.
  CurrentDoc().Image()[kSideModeOffset] = kSideModeMemory;
  CurrentDoc().Image()[kCurrentMemorySlotOffset] = 17;
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    d.Type(105, "146.52");
    d.Click(1);
  });
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Edit Right Memory Channel 3");
    d.Type(105, "446.0");
    d.Click(1);
  });
  // Both Sides share one working copy: the Left edit survives the switch, and a single OK writes
  // the two together.
  RunList(kL, [&](TestDialog& d) {
    d.DoubleClick(kLines, 1);
    d.Click(kOtherSide);
    EXPECT_EQ(d.Title(), "Right Memory Channels");
    EXPECT_EQ(d.Selection(kLines), -1);
    EXPECT_EQ(d.EntryText(kLines, 0), "1\t433.000\t\t\t\t");
    EXPECT_EQ(d.EntryText(kLines, 1), "2");
    d.DoubleClick(kLines, 2);
    d.Click(kOk);
    EXPECT_TRUE(d.ended());
  });
  const RadioDoc& doc = CurrentDoc();
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_EQ(RxFrequency(RecordOf(doc, kL, 2).data()), 14652000);
  EXPECT_EQ(RxFrequency(RecordOf(doc, kR, 3).data()), 44600000);
  EXPECT_EQ(doc.Image()[kCurrentMemorySlotOffset], kFirstChannelSlot);
  // The operating channel is a separate copy of a channel record. After the commit it must match
  // Left channel 1, the channel that the slot now names.
  EXPECT_EQ(0, std::memcmp(doc.Image() + kOperatingChannelOffset,
                           RecordOf(doc, kL, 1).data(), kChannelRecordSize));
}

TEST_F(MemoryListTest, OkWithoutChangesLeavesTheDocumentUnmodified) {
  CurrentDoc().Image()[kCurrentMemorySlotOffset] = 17;  // no refresh either
  // Comparing the whole document also catches a rewritten slot, which a look at the channels alone
  // would not.
  const RadioDoc before = CurrentDoc();
  RunList(kL, [&](TestDialog& d) {
    d.Click(kOtherSide);
    d.Click(kOk);
  });
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Cancel with changes asks first. No returns to the dialog with the edits intact, and Yes ends it
// and drops them.
TEST_F(MemoryListTest, CancelAsksAndNoKeepsTheChanges) {
  // The channel must be programmed for Clear to make a change that Cancel can ask about.
  Program(CurrentDoc(), kL, 4, RxOf(4));
  const RadioDoc before = CurrentDoc();
  ui.Answer(Answer::kNo);
  ui.Answer(Answer::kYes);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 3);
    d.Click(kClear);
    d.Click(2);
    EXPECT_FALSE(d.ended());
    EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), kL, 4));
    EXPECT_EQ(d.EntryText(kLines, 3), "4");
    d.PressEscape();  // Escape is Cancel: asks again
    EXPECT_TRUE(d.ended());
  });
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages()[0].text, "Cancel all changes to memory channels?");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kQuestion);
  EXPECT_EQ(ui.messages()[0].buttons, Buttons::kYesNo);
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Cancel asks when something has changed. The close box does not ask even then: it drops the
// cleared channel 4 without a word.
TEST_F(MemoryListTest, CancelWithoutChangesAndTheCloseBoxAskNothing) {
  Program(CurrentDoc(), kL, 4, RxOf(4));
  const RadioDoc before = CurrentDoc();
  RunList(kL, [&](TestDialog& d) { d.Click(2); });
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 3);
    d.Click(kClear);
    d.PressClose();
    EXPECT_TRUE(d.ended());
  });
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(MemoryListTest, HelpOpensTheListTopic) {
  RunList(kL, [&](TestDialog& d) {
    d.Click(998);
    // Help leaves the dialog open, so it still has to be closed.
    EXPECT_FALSE(d.ended());
    d.PressClose();
  });
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].kind, HelpKind::kContext);
  EXPECT_EQ(ui.help_requests()[0].context, 106);
}

}  // namespace
}  // namespace corvane
