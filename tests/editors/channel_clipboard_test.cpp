// Copy, cut and paste of memory channels in the list, the range dialog, and
// the clipboard that outlives the list.
#include "editors/channel_clipboard.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "model/display_text.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

constexpr const char* kCopyMany = "DlgCopyMany";

class ChannelClipboardTest : public ChannelEditingTest {
 protected:
  void SetUp() override {
    ChannelEditingTest::SetUp();
    testsupport::SetAlphaMode(CurrentDoc(), false);  // 59 channels
  }

  // Channels 1 to `last` of `side` programmed, each with its own values.
  void ProgramChannels(Side side, int first, int last) {
    // Frequency, tag and comment all depend on the channel number, so an entry taken from the
    // wrong channel shows in whichever part is compared.
    for (int ch = first; ch <= last; ++ch)
      Program(CurrentDoc(), side, ch, RxOf(ch), CarriedBitsRecord(),
              "N" + std::to_string(ch), "c" + std::to_string(ch));
  }

  // Answers the range dialog with the given fields.
  void AnswerRange(const std::string& start, const std::string& end, bool skip,
                   bool cut) {
    // Only registers the answer, so it must be called before RunList opens the dialog. The lambda
    // captures by value because it runs after this function has returned and its arguments may be
    // gone.
    ui.OnDialog(kCopyMany, [=](TestDialog& d) {
      d.Type(101, start);
      d.Type(102, end);
      // A click toggles the box, so it is clicked only when its state differs from the wanted one.
      // Box 103 may open already checked, as its state is remembered from the last confirmed
      // dialog.
      if (d.IsChecked(103) != skip) d.Click(103);
      if (d.IsChecked(104) != cut) d.Click(104);
      d.Click(1);
    });
  }
};

TEST_F(ChannelClipboardTest, CopyOneTakesOnlyAProgrammedChannel) {
  ProgramChannels(kL, 1, 3);
  RunList(kL, [&](TestDialog& d) {
    d.Click(kCopyOne);  // nothing selected
    // List positions count from 0 and channels from 1, so position 4 is channel 5, past the three
    // programmed ones.
    d.Choose(kLines, 4);
    d.Click(kCopyOne);  // channel 5 is free
    // Both refused copies beep and leave the clipboard empty, which keeps Paste disabled until the
    // first successful copy.
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(ChannelClipboard().count, 0);
    EXPECT_FALSE(d.IsEnabled(kPaste));
    d.Choose(kLines, 1);
    d.Click(kCopyOne);
    EXPECT_TRUE(d.IsEnabled(kPaste));
    d.PressClose();
  });
  ASSERT_EQ(ChannelClipboard().count, 1);
  const ChannelClipboardEntry& e = ChannelClipboard().entries[0];
  EXPECT_TRUE(e.programmed);
  EXPECT_EQ(e.record, RecordOf(CurrentDoc(), kL, 2));
  EXPECT_STREQ(e.alpha.data(), "N2");
  EXPECT_STREQ(e.comment.data(), "c2");
}

// Two handlers are registered for the two times the range dialog opens. The first confirms a cut
// of channels 4 to 5 with both boxes checked; the second looks at what was remembered and leaves
// with Escape, so the clipboard still holds two entries at the end.
TEST_F(ChannelClipboardTest, RangeDialogOpensOnTheSelectedChannel) {
  ProgramChannels(kL, 1, 5);
  ui.OnDialog(kCopyMany, [](TestDialog& d) {
    EXPECT_TRUE(d.centred());
    EXPECT_EQ(d.ItemText(101), "4");
    EXPECT_EQ(d.ItemText(102), "4");
    EXPECT_EQ(d.focus(), 102);
    EXPECT_FALSE(d.IsChecked(103));  // unchecked at first
    EXPECT_FALSE(d.IsChecked(104));
    d.Click(103);
    d.Click(104);
    // Asks for help without closing the dialog; the request is checked after the list has closed.
    d.Click(998);
    d.Type(102, "5");
    d.Click(1);
  });
  ui.OnDialog(kCopyMany, [](TestDialog& d) {
    EXPECT_TRUE(d.IsChecked(103));   // remembered
    EXPECT_FALSE(d.IsChecked(104));  // never remembered
    d.PressEscape();
  });
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 3);
    d.Click(kCopyRange);
    // A free channel's line is its number alone, without the tab-separated columns of a programmed
    // one.
    EXPECT_EQ(d.EntryText(kLines, 3), "4");  // cut at once
    EXPECT_EQ(d.EntryText(kLines, 4), "5");
    d.Click(kCopyRange);
    d.PressClose();
  });
  EXPECT_EQ(ChannelClipboard().count, 2);
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].context, 112);
}

// One range typed into the dialog and the clipboard expected from it. The entries are expected to
// be consecutive channels counted from first_channel.
struct RangeCase {
  const char* name;
  const char* start;
  const char* end;
  bool skip;
  int entries;        // 0: beep, clipboard kept
  int first_channel;  // channel of the first entry
};

// The range is clipped to the 59 channels: 50 to 70 gives 59 - 50 + 1 = 10 entries, and 0 to 3
// gives channels 1, 2 and 3. Text that is not a number, or is negative, reads as 0 and so starts
// at channel 1 too. A backwards range, or one with only free channels when those are skipped,
// copies nothing.
TEST_F(ChannelClipboardTest, CopyRangeKeepsToChannelsOneToN) {
  const RangeCase cases[] = {
      {"SkipUnused", "1", "10", true, 5, 1},
      {"WithUnused", "1", "10", false, 10, 1},
      {"BackwardsRange", "10", "5", false, 0, 0},
      {"OnlyFreeChannels", "6", "9", true, 0, 0},
      {"PastTheEnd", "50", "70", false, 10, 50},
      {"ChannelZeroIgnored", "0", "3", false, 3, 1},
      {"NotANumberReadsZero", "abc", "2", false, 2, 1},
      {"NegativeReadsZero", "-4", "2", false, 2, 1},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share one test, so the document is set up again to keep one case's channels out of the
    // next.
    SetUp();
    ProgramChannels(kL, 1, 5);
    ProgramChannels(kL, 59, 59);
    // Something already copied stays when the range finds nothing.
    ChannelClipboard().count = 1;
    // A marker byte that shows whether a refused copy left the earlier entry untouched.
    ChannelClipboard().entries[0].record[0] = 0x77;
    // Compared as a difference, so beeps counted before this case do not matter.
    const int beeps = ui.beeps();
    AnswerRange(c.start, c.end, c.skip, false);
    RunList(kL, [&](TestDialog& d) {
      d.Choose(kLines, 0);
      d.Click(kCopyRange);
      d.PressClose();
    });
    const ChannelClipboardContents& clip = ChannelClipboard();
    if (c.entries == 0) {
      EXPECT_EQ(ui.beeps(), beeps + 1);
      EXPECT_EQ(clip.count, 1);
      EXPECT_EQ(clip.entries[0].record[0], 0x77);
      continue;
    }
    EXPECT_EQ(ui.beeps(), beeps);
    ASSERT_EQ(clip.count, c.entries);
    for (int i = 0; i < clip.count; ++i) {
      // Holds for the skipping case as well, because its programmed channels 1 to 5 have no gap
      // between them.
      const int ch = c.first_channel + i;
      EXPECT_EQ(clip.entries[i].programmed,
                IsChannelProgrammed(CurrentDoc(), kL, ch))
          << ch;
      EXPECT_EQ(clip.entries[i].record, RecordOf(CurrentDoc(), kL, ch)) << ch;
    }
  }
}

TEST_F(ChannelClipboardTest, CutThenPasteMovesChannels) {
  ProgramChannels(kL, 1, 5);
  // Channel 4 gets the skip flag so that it can be followed as the middle one of the three entries
  // moved.
  Record skipped = CarriedBitsRecord();
  SetSkipScan(skipped.data(), true);
  Program(CurrentDoc(), kL, 4, RxOf(4), skipped, "SKIP", "skipped one");
  const RadioDoc before = CurrentDoc();
  AnswerRange("3", "5", true, true);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 2);
    d.Click(kCopyRange);
    // Positions 2 to 4 are channels 3 to 5, already shown as free before anything is pasted.
    for (int pos = 2; pos <= 4; ++pos)
      EXPECT_EQ(d.EntryText(kLines, pos), std::to_string(pos + 1));
    EXPECT_EQ(d.Selection(kLines), 2);
    EXPECT_TRUE(d.redraw_on(kLines));
    d.Choose(kLines, 19);
    d.Click(kPaste);
    EXPECT_EQ(d.Selection(kLines), 19);
    // Channel 21 receives the second entry, old channel 4, so its line shows that channel's
    // 144.100 and the S of a skipped channel.
    EXPECT_EQ(d.EntryText(kLines, 20), "21\t144.100\t\t\tS\t");
    d.Click(kOk);
  });
  const RadioDoc& doc = CurrentDoc();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(IsChannelProgrammed(doc, kL, 3 + k));
    EXPECT_TRUE(IsChannelProgrammed(doc, kL, 20 + k));
    EXPECT_EQ(RecordOf(doc, kL, 20 + k), RecordOf(before, kL, 3 + k));
    EXPECT_EQ(testsupport::AlphaTextOf(doc, kL, 20 + k),
              testsupport::AlphaTextOf(before, kL, 3 + k));
    EXPECT_EQ(testsupport::CommentOf(doc, kL, 20 + k),
              testsupport::CommentOf(before, kL, 3 + k));
  }
  // The skip flag travels with its channel: set at 21, not spread to its neighbour 20, and gone
  // from the emptied channel 4.
  EXPECT_TRUE(IsChannelSkipped(doc, kL, 21));
  EXPECT_FALSE(IsChannelSkipped(doc, kL, 20));
  EXPECT_FALSE(IsChannelSkipped(doc, kL, 4));
}

// With free channels included, the ten entries are five programmed ones followed by five free
// ones. Pasted over the programmed channels 20 to 29, they leave 20 to 24 programmed and free 25
// to 29.
TEST_F(ChannelClipboardTest, PastedFreeEntriesFreeTheirTargets) {
  ProgramChannels(kL, 1, 5);
  ProgramChannels(kL, 20, 29);
  AnswerRange("1", "10", false, false);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 0);
    d.Click(kCopyRange);
    d.Choose(kLines, 19);
    d.Click(kPaste);
    d.Click(kOk);
  });
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(IsChannelProgrammed(CurrentDoc(), kL, 20 + k), k < 5) << k;
  // An eleventh entry does not exist, so channel 30 must stay as it was.
  EXPECT_FALSE(IsChannelProgrammed(CurrentDoc(), kL, 30));
}

// Five entries pasted from channel 57 would reach channel 61, but the list ends at 59. Entries 1
// to 3 are written to 57 to 59 and the last two are dropped, without the list growing.
TEST_F(ChannelClipboardTest, PasteNearTheEndDropsWhatDoesNotFit) {
  ProgramChannels(kL, 1, 5);
  const RadioDoc before = CurrentDoc();
  AnswerRange("1", "5", true, false);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 0);
    d.Click(kCopyRange);
    d.Choose(kLines, 56);  // channel 57, U1
    d.Click(kPaste);
    EXPECT_EQ(d.EntryText(kLines, 56), "U1\t144.025\t\t\t\t");
    EXPECT_EQ(d.EntryText(kLines, 58), "U2\t144.075\t\t\t\t");
    EXPECT_EQ(d.EntryCount(kLines), 59);
    d.Click(kOk);
  });
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(RecordOf(CurrentDoc(), kL, 57 + k), RecordOf(before, kL, 1 + k));
  EXPECT_EQ(RecordOf(CurrentDoc(), kL, 56), RecordOf(before, kL, 56));
  EXPECT_EQ(ChannelClipboard().count, 5);  // a paste keeps the clipboard
}

// One copy is pasted first on the left, at channel 3, then on the right, at channel 5. The left
// paste shows that the flag was copied, so its absence on the right comes from pasting there.
TEST_F(ChannelClipboardTest, AmReceiveIsClearedOnlyWhenPastedOnTheRight) {
  Record am = CarriedBitsRecord();
  SetAmReceive(am.data(), true);
  Program(CurrentDoc(), kL, 2, RxOf(2), am);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 1);
    d.Click(kCopyOne);
    d.Choose(kLines, 2);
    d.Click(kPaste);
    d.Click(kOtherSide);
    EXPECT_TRUE(d.IsEnabled(kPaste));
    d.Choose(kLines, 4);
    d.Click(kPaste);
    d.Click(kOk);
  });
  const Record left = RecordOf(CurrentDoc(), kL, 3);
  const Record right = RecordOf(CurrentDoc(), kR, 5);
  EXPECT_TRUE(AmReceive(left.data()));
  EXPECT_FALSE(AmReceive(right.data()));
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), kR, 5));
  // The expected record is built from the original one, with the frequency channel 2 was given and
  // only the AM flag taken away, so a paste that disturbs another bit fails.
  Record expected = am;
  SetRxFrequency(expected.data(), RxOf(2));
  SetAmReceive(expected.data(), false);
  EXPECT_EQ(right, expected);  // every other bit as copied
  EXPECT_EQ(CarriedBits(right.data()), CarriedBits(am.data()));
}

TEST_F(ChannelClipboardTest, PasteInAlphaModeWritesTheTags) {
  testsupport::SetAlphaMode(CurrentDoc(), true);
  Program(CurrentDoc(), kL, 2, RxOf(2), CarriedBitsRecord(), "abcdefgh");
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 1);
    d.Click(kCopyOne);
    d.Choose(kLines, 6);
    d.Click(kPaste);
    d.Click(kOk);
  });
  // In alpha mode a paste fills two places: the tag in upper case and the text as it was typed.
  EXPECT_EQ(ReadAlphaTag(CurrentDoc(), kL, 7), "ABCDEFGH");
  EXPECT_EQ(testsupport::AlphaTextOf(CurrentDoc(), kL, 7), "abcdefgh");
}

TEST_F(ChannelClipboardTest, PasteNeedsASelectionAndSomethingCopied) {
  ProgramChannels(kL, 1, 2);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 1);
    // Paste is disabled with an empty clipboard; a command still beeps.
    d.Enable(kPaste, true);
    d.Click(kPaste);
    EXPECT_EQ(ui.beeps(), 1);
    d.Click(kCopyOne);
    d.Select(kLines, -1);
    d.Click(kPaste);
    EXPECT_EQ(ui.beeps(), 2);
    // Neither refused paste may touch the scratch document that the list edits.
    EXPECT_TRUE(ScratchDoc() == CurrentDoc());
    d.PressClose();
  });
}

TEST_F(ChannelClipboardTest, CancelledRangeDialogKeepsTheClipboard) {
  ProgramChannels(kL, 1, 5);
  ui.OnDialog(kCopyMany, [](TestDialog& d) {
    d.Type(102, "5");
    // The cut box is checked before cancelling, so a dialog that acted on its boxes in spite of
    // the cancel would empty the line checked below.
    d.Click(104);
    d.Click(2);
  });
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 0);
    d.Click(kCopyOne);
    d.Choose(kLines, 2);
    d.Click(kCopyRange);
    EXPECT_EQ(d.EntryText(kLines, 3), "4\t144.100\t\t\t\t");  // not cut
    d.Click(kOk);
  });
  // Still the single entry copied from channel 1, not the range 3 to 5 that was cancelled.
  ASSERT_EQ(ChannelClipboard().count, 1);
  EXPECT_EQ(ChannelClipboard().entries[0].record,
            RecordOf(CurrentDoc(), kL, 1));
  // Copying alone changes no document, so closing with OK does not mark the file as modified.
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(ChannelClipboardTest, ClipboardOutlivesACancelledList) {
  ProgramChannels(kL, 1, 3);
  const RadioDoc before = CurrentDoc();
  AnswerRange("1", "3", true, true);
  // Answers the question that comes up when a changed list is cancelled; here yes lets the changes
  // go.
  ui.Answer(Answer::kYes);
  RunList(kL, [&](TestDialog& d) {
    d.Choose(kLines, 0);
    d.Click(kCopyRange);
    d.Click(2);
  });
  EXPECT_TRUE(CurrentDoc() == before);  // the cut was discarded
  EXPECT_EQ(ChannelClipboard().count, 3);

  // A second list, opened on the other side, starts with Paste enabled because the clipboard
  // belongs to neither the list nor its scratch document.
  RunList(kR, [&](TestDialog& d) {
    EXPECT_TRUE(d.IsEnabled(kPaste));
    d.Choose(kLines, 9);
    d.Click(kPaste);
    d.Click(kOk);
  });
  // The entries still hold the cut channels 1 to 3 and go to right channels 10 to 12, as position
  // 9 is channel 10.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(RecordOf(CurrentDoc(), kR, 10 + k), RecordOf(before, kL, 1 + k));
    EXPECT_EQ(testsupport::AlphaTextOf(CurrentDoc(), kR, 10 + k),
              "N" + std::to_string(1 + k));
  }
  EXPECT_TRUE(Files().ModifiedFlag);
}

}  // namespace
}  // namespace corvane
