/*
 * Checks how channel numbers map to slots, and which bytes the operations on a document's channels
 * may touch. Side and A/N mode resolve a channel number to a slot, and the slot leads to its
 * record, its tag and its bits in the used and skip bitmaps; names and comments go by a separate
 * index built from Side and channel number. The mutating tests mostly work by building an expected
 * copy of the document, calling the function and comparing whole documents, so a stray write fails
 * too. A/N mode must be set before slots are computed.
 */
#include "model/channel_slots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/channel_record.h"
#include "model/display_text.h"
#include "model_test_support.h"

namespace corvane {
namespace {

using namespace testing_support;

const Side kBadSide = static_cast<Side>(2);

// ---------------------------------------------------------------------------
// Channel numbers, slots and labels.

struct SlotCase {
  bool alpha;
  int channel;
  int slot;  // 0 = invalid
  const char* label;
};

class ChannelSlotTest : public ::testing::TestWithParam<SlotCase> {};

// Runs each case on both Sides: the slot is the same on either, while the record offset depends on
// the Side. Regular channel n sits in slot n + 4, so channel 1 is slot 5; slots 1 to 4 belong to
// the scan limits and slot 0 to the call channel. Because no channel number maps to slot 0, it can
// serve as the invalid answer.
TEST_P(ChannelSlotTest, NumberSlotLabelAndRecordAgree) {
  const SlotCase& c = GetParam();
  RadioDoc doc = NewDoc();
  // Must precede the lookups: channel 40 is slot 44 with the mode off and invalid with it on.
  SetAlphaModeBit(doc, c.alpha);
  for (Side side : {Side::kLeft, Side::kRight}) {
    SCOPED_TRACE(SideName(side));
    EXPECT_EQ(SlotOfChannel(doc, side, c.channel), c.slot);
    EXPECT_EQ(ChannelLabel(doc, side, c.channel), c.label);
    const std::uint8_t* record = ChannelRecordAt(doc, side, c.channel);
    if (c.slot == 0) {
      EXPECT_EQ(record, nullptr);
      // 0, -1 and -2 select the call channel and the VFOs instead.
      if (c.channel > 0 || c.channel < RecordSelector::VfoB().number()) {
        EXPECT_EQ(
            EditRecordAt(doc, side, RecordSelector::FromNumber(c.channel)),
            nullptr);
      }
    } else {
      EXPECT_EQ(record, doc.data() + DocRecordOffset(side, c.slot));
      EXPECT_EQ(EditRecordAt(doc, side, RecordSelector::Channel(c.channel)),
                record);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelSlotTest,
    ::testing::Values(
        // A/N mode off: 55 regular channels, then L1 U1 L2 U2.
        SlotCase{false, 1, 5, "1"}, SlotCase{false, 40, 44, "40"},
        SlotCase{false, 55, 59, "55"}, SlotCase{false, 56, 1, "L1"},
        SlotCase{false, 57, 2, "U1"}, SlotCase{false, 58, 3, "L2"},
        SlotCase{false, 59, 4, "U2"}, SlotCase{false, 60, 0, ""},
        SlotCase{false, 0, 0, ""}, SlotCase{false, -1, 0, ""},
        // A/N mode on: 35 regular channels, then the scan limits.
        SlotCase{true, 1, 5, "1"}, SlotCase{true, 35, 39, "35"},
        SlotCase{true, 36, 1, "L1"}, SlotCase{true, 37, 2, "U1"},
        SlotCase{true, 38, 3, "L2"}, SlotCase{true, 39, 4, "U2"},
        SlotCase{true, 40, 0, ""}, SlotCase{true, 55, 0, ""},
        SlotCase{true, 0, 0, ""}, SlotCase{true, -32768, 0, ""}));

TEST(ChannelSlots, ChannelCountFollowsTheAlphaModeBit) {
  RadioDoc doc = NewDoc();
  EXPECT_TRUE(IsAlphaMode(doc));
  EXPECT_EQ(ChannelCount(doc), 39);
  SetAlphaModeBit(doc, false);
  EXPECT_FALSE(IsAlphaMode(doc));
  EXPECT_EQ(ChannelCount(doc), 59);
}

TEST(ChannelSlots, NewDocumentHasOnlyChannelOneProgrammed) {
  const RadioDoc doc = NewDoc();
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int channel = 1; channel <= 39; ++channel) {
      EXPECT_EQ(IsChannelProgrammed(doc, side, channel), channel == 1)
          << SideName(side) << " " << channel;
      EXPECT_FALSE(IsChannelSkipped(doc, side, channel));
    }
  }
}

// ---------------------------------------------------------------------------
// Invalid arguments give neutral results and change nothing.

TEST(ChannelSlots, InvalidChannelsAndSidesAreNeutral) {
  RadioDoc doc = NewDoc();
  // Make every neutral answer differ from what a valid neighbour would say.
  std::memset(doc.data() + DocImage(0x007), 0x00, 32);  // all used
  // Has to follow the clearing of the 32 bitmap bytes, which would otherwise wipe it. With used
  // bits 0 and skip bits 1, a wrongly accepted channel would read as programmed and skipped, and
  // the writes of false below would change bits.
  std::memset(doc.data() + DocImage(0x00F), 0xFF, 8);   // Left all skipped
  std::memset(doc.data() + DocImage(0x01F), 0xFF, 8);   // Right all skipped
  const RadioDoc before = doc;

  struct Case {
    Side side;
    int channel;
  };
  // Covers one below the first channel, one above the last in A/N mode, a number that names a VFO,
  // one that names nothing, and Sides outside the enumeration with otherwise valid channels.
  for (const Case& c : {Case{Side::kLeft, 0}, Case{Side::kRight, 40},
                        Case{Side::kLeft, -1}, Case{Side::kRight, -3},
                        Case{kBadSide, 1}, Case{static_cast<Side>(-1), 5}}) {
    SCOPED_TRACE(testing::Message() << SideIndex(c.side) << "/" << c.channel);
    EXPECT_EQ(SlotOfChannel(doc, c.side, c.channel), 0);
    EXPECT_EQ(ChannelRecordAt(doc, c.side, c.channel), nullptr);
    EXPECT_EQ(ChannelLabel(doc, c.side, c.channel), "");
    EXPECT_FALSE(IsChannelProgrammed(doc, c.side, c.channel));
    EXPECT_FALSE(IsChannelSkipped(doc, c.side, c.channel));
    EXPECT_EQ(AlphaTagAt(doc, c.side, c.channel), nullptr);
    char tag[9] = "xxxxxxxx";
    ReadAlphaTag(doc, c.side, c.channel, tag);
    EXPECT_STREQ(tag, "");
    EXPECT_EQ(ReadAlphaTag(doc, c.side, c.channel), "");

    SetChannelProgrammed(doc, c.side, c.channel, false);
    SetChannelSkipped(doc, c.side, c.channel, false);
    WriteAlphaTag(doc, c.side, c.channel, "NAME");
    ClearChannel(doc, c.side, c.channel);
    // The bad channel goes in both positions next to channel 2, which is valid on a real Side. A
    // function that writes before it has checked both arguments would damage channel 2.
    SwapChannels(doc, c.side, c.channel, 2);
    SwapChannels(doc, c.side, 2, c.channel);
    CopyChannel(doc, c.side, c.channel, 2);
    CopyChannel(doc, c.side, 2, c.channel);
    EXPECT_EQ(FirstDifference(doc, before), -1);
  }
  EXPECT_EQ(EditRecordAt(doc, kBadSide, RecordSelector::VfoA()), nullptr);
  EXPECT_EQ(EditRecordAt(doc, Side::kLeft, RecordSelector::FromNumber(-3)),
            nullptr);
}

// ---------------------------------------------------------------------------
// Bitmaps.

struct BitmapCase {
  Side side;
  bool alpha;
  int channel;
  int slot;
};

class ChannelBitmapTest : public ::testing::TestWithParam<BitmapCase> {};

// The two bitmaps have opposite polarity: a programmed channel has its used bit cleared, a skipped
// channel has its skip bit set. For slot 5 the mask is 1 << 5 = 0x20, so programming turns 0xFF
// into 0xDF and skipping turns 0x00 into 0x20.
TEST_P(ChannelBitmapTest, ProgrammedAndSkippedTouchOnlyTheSlotBit) {
  const BitmapCase& c = GetParam();
  RadioDoc doc = NewDoc();
  SetAlphaModeBit(doc, c.alpha);
  const int used_byte = DocUsedBitmapByte(c.side, c.slot);
  const int skip_byte = DocSkipBitmapByte(c.side, c.slot);
  const std::uint8_t mask = static_cast<std::uint8_t>(1u << (c.slot % 8));
  // Presets both bytes to the free and not skipped state, so that the first write in each bitmap
  // has a bit to flip. The copy for comparison must be taken after this.
  doc.bytes[used_byte] = 0xFF;
  doc.bytes[skip_byte] = 0x00;
  RadioDoc expected = doc;

  SetChannelProgrammed(doc, c.side, c.channel, true);
  expected.bytes[used_byte] = static_cast<std::uint8_t>(0xFF & ~mask);
  EXPECT_EQ(FirstDifference(doc, expected), -1);
  EXPECT_TRUE(IsChannelProgrammed(doc, c.side, c.channel));

  SetChannelSkipped(doc, c.side, c.channel, true);
  expected.bytes[skip_byte] = mask;
  EXPECT_EQ(FirstDifference(doc, expected), -1);
  EXPECT_TRUE(IsChannelSkipped(doc, c.side, c.channel));

  SetChannelProgrammed(doc, c.side, c.channel, false);
  SetChannelSkipped(doc, c.side, c.channel, false);
  expected.bytes[used_byte] = 0xFF;
  expected.bytes[skip_byte] = 0x00;
  EXPECT_EQ(FirstDifference(doc, expected), -1);
  EXPECT_FALSE(IsChannelProgrammed(doc, c.side, c.channel));
  EXPECT_FALSE(IsChannelSkipped(doc, c.side, c.channel));
}

// Slots 5, 39 and 59 fall in different bytes of a bitmap, as bits 5, 7 and 3. Slot 8 is bit 0 of
// the second byte, the first step past a byte boundary.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelBitmapTest,
                         ::testing::Values(
                             // Right channel 1 is bit 5 of 0x017 / 0x01F.
                             BitmapCase{Side::kRight, true, 1, 5},
                             BitmapCase{Side::kLeft, true, 1, 5},
                             BitmapCase{Side::kLeft, true, 36, 1},  // L1
                             BitmapCase{Side::kRight, true, 35, 39},
                             BitmapCase{Side::kLeft, false, 55, 59},
                             BitmapCase{Side::kRight, false, 59, 4},  // U2
                             BitmapCase{Side::kRight, false, 3, 7},
                             BitmapCase{Side::kLeft, false, 4, 8}));

TEST(ChannelBitmaps, RightChannelOneUsesTheRightSideBytes) {
  RadioDoc doc = NewDoc();
  // 0xDE has bits 0 and 5 clear: the call channel in slot 0 and channel 1 in slot 5 are in use.
  // Freeing channel 1 sets bit 5, giving 0xFE, while bit 0 stays clear.
  EXPECT_EQ(doc.bytes[DocImage(0x017)], 0xDE);
  SetChannelProgrammed(doc, Side::kRight, 1, false);
  EXPECT_EQ(doc.bytes[DocImage(0x017)], 0xFE);
  SetChannelSkipped(doc, Side::kRight, 1, true);
  EXPECT_EQ(doc.bytes[DocImage(0x01F)], 0x20);
  EXPECT_EQ(doc.bytes[DocImage(0x007)], 0xDE);
  EXPECT_EQ(doc.bytes[DocImage(0x00F)], 0x00);
}

TEST(ChannelBitmaps, CallChannelBitAndBitsAboveTheBankStay) {
  // A/N mode: slots 40-63 are not channels. Each pass presets the bits that
  // must not move to the opposite of what the pass writes.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "programmed and skipped" : "free and not skipped");
    RadioDoc doc = NewDoc();
    for (Side side : {Side::kLeft, Side::kRight}) {
      std::uint8_t* used = doc.data() + DocUsedBitmapByte(side, 0);
      std::uint8_t* skip = doc.data() + DocSkipBitmapByte(side, 0);
      std::memset(used, on ? 0xFF : 0x00, 8);
      std::memset(skip, on ? 0x00 : 0xFF, 8);
    }
    const RadioDoc before = doc;
    for (Side side : {Side::kLeft, Side::kRight}) {
      // Runs past both ends of the 39-channel bank; the numbers outside it must be ignored and not
      // reach slot 0 or slots 40 and up.
      for (int channel = -2; channel <= 61; ++channel) {
        SetChannelProgrammed(doc, side, channel, on);
        SetChannelSkipped(doc, side, channel, on);
      }
    }
    for (Side side : {Side::kLeft, Side::kRight}) {
      const std::uint8_t* used = doc.data() + DocUsedBitmapByte(side, 0);
      const std::uint8_t* skip = doc.data() + DocSkipBitmapByte(side, 0);
      // Slot 0 keeps its bit; slots 1-39 all changed; 40-63 kept theirs.
      EXPECT_EQ(used[0], on ? 0x01 : 0xFE);
      // Bit 0 keeps its preset and bits 1 to 7 take the written state: in the first pass the used
      // byte goes from 0xFF to 0x01 and the skip byte from 0x00 to 0xFE.
      EXPECT_EQ(skip[0], on ? 0xFE : 0x01);
      for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(used[i], on ? 0x00 : 0xFF) << i;
        EXPECT_EQ(skip[i], on ? 0xFF : 0x00) << i;
      }
      for (int i = 5; i < 8; ++i) {
        EXPECT_EQ(used[i], on ? 0xFF : 0x00) << i;
        EXPECT_EQ(skip[i], on ? 0x00 : 0xFF) << i;
      }
    }
    // Nothing outside the four bitmaps moved.
    for (int i = 0; i < kRadioDocSize; ++i) {
      // The four bitmaps are 8 bytes each, back to back: 0x007 and 0x00F for Left, 0x017 and 0x01F
      // for Right, ending before 0x027, where the Left records begin.
      if (i >= DocImage(0x007) && i < DocImage(0x027)) continue;
      ASSERT_EQ(doc.bytes[i], before.bytes[i]) << i;
    }
  }
}

// ---------------------------------------------------------------------------
// Alpha tags.

TEST(AlphaTags, LiveBehindTheRecordsInAlphaMode) {
  RadioDoc doc = NewDoc();
  // Tags are 8 bytes apart and indexed by slot, not by channel number: channel 1 is slot 5, 40
  // bytes in, and Right channel 36 is slot 1, 8 bytes in. The area begins right after 40 records
  // of 16 bytes, as 0x027 + 0x280 = 0x2A7.
  EXPECT_EQ(AlphaTagAt(doc, Side::kLeft, 1),
            doc.data() + DocImage(0x2A7) + 8 * 5);
  EXPECT_EQ(AlphaTagAt(doc, Side::kRight, 36),
            doc.data() + DocImage(0x687) + 8);
  EXPECT_EQ(AlphaTagAt(doc, Side::kRight, 35),
            doc.data() + DocTagOffset(Side::kRight, 39));

  WriteAlphaTag(doc, Side::kRight, 2, "qsy{");
  // Tags are stored as character codes, not ASCII. Lower case is folded to upper, the brace is
  // stored as 36, the same code as a space, and the remainder is padded with 36. Hence the text
  // read back is QSY followed by five spaces.
  const std::uint8_t expected[8] = {26, 28, 34, 36, 36, 36, 36, 36};
  EXPECT_EQ(
      std::memcmp(doc.data() + DocTagOffset(Side::kRight, 6), expected, 8), 0);
  char text[9];
  ReadAlphaTag(doc, Side::kRight, 2, text);
  EXPECT_STREQ(text, "QSY     ");
  EXPECT_EQ(ReadAlphaTag(doc, Side::kRight, 2), "QSY     ");
  EXPECT_EQ(ReadAlphaTag(doc, Side::kLeft, 2), "        ");
}

TEST(AlphaTags, AbsentWhenAlphaModeIsOff) {
  RadioDoc doc = NewDoc();
  SetAlphaModeBit(doc, false);
  // Sets the record's own tag flag, which does not bring a tag back: the document's mode decides.
  SetHasAlphaTag(ChannelRecordAt(doc, Side::kLeft, 1), true);
  const RadioDoc before = doc;
  EXPECT_EQ(AlphaTagAt(doc, Side::kLeft, 1), nullptr);
  EXPECT_EQ(AlphaTagAt(static_cast<const RadioDoc&>(doc), Side::kLeft, 1),
            nullptr);
  char text[9] = "xxxxxxxx";
  ReadAlphaTag(doc, Side::kLeft, 1, text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(ReadAlphaTag(doc, Side::kLeft, 1), "");
  // Must write nothing: with the mode off these positions hold the records of slots 40 to 59, so
  // storing a tag would corrupt another channel.
  WriteAlphaTag(doc, Side::kLeft, 1, "HOME");
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

// ---------------------------------------------------------------------------
// Indexes, edit records and document texts.

TEST(ChannelIndex, MapsSideAndChannel) {
  struct Case {
    Side side;
    int channel;
    int index;
  };
  // The Right Side adds 60 to the channel number, so Right 5 is 65. Numbers above 59 give 0,
  // because Left 60 would otherwise coincide with Right 0. A result is no proof of a usable entry:
  // channel 0 yields 0 or 60, and the text functions treat both as unused. A/N mode plays no part,
  // since the function is not given a document.
  for (const Case& c : {Case{Side::kLeft, 1, 1}, Case{Side::kRight, 5, 65},
                        Case{Side::kRight, 59, 119}, Case{Side::kLeft, 59, 59},
                        Case{Side::kLeft, 60, 0}, Case{Side::kRight, 60, 0},
                        Case{Side::kLeft, -1, 0}, Case{Side::kRight, 0, 60},
                        Case{kBadSide, 1, 0}}) {
    EXPECT_EQ(ChannelIndex(c.side, c.channel), c.index)
        << SideIndex(c.side) << "/" << c.channel;
  }
}

TEST(EditRecordAt, NamesCallChannelVfosAndChannelsOfTheGivenDocument) {
  RadioDoc doc = NewDoc();
  RadioDoc other = NewDoc();
  struct Case {
    Side side;
    RecordSelector selector;
    int doc_offset;
  };
  // The two VFOs of a Side are 24 bytes apart and the Sides 48, so Left B is 0x827 + 0x18 = 0x83F
  // and Right A is 0x827 + 0x30 = 0x857. Channel 39 in A/N mode is the scan limit U2, hence slot
  // 4.
  for (const Case& c : {
           Case{Side::kLeft, RecordSelector::Call(), DocImage(0x027)},
           Case{Side::kRight, RecordSelector::Call(), DocImage(0x407)},
           Case{Side::kLeft, RecordSelector::VfoA(), DocImage(0x827)},
           Case{Side::kLeft, RecordSelector::VfoB(), DocImage(0x83F)},
           Case{Side::kRight, RecordSelector::VfoA(), DocImage(0x857)},
           Case{Side::kRight, RecordSelector::VfoB(), DocImage(0x86F)},
           Case{Side::kRight, RecordSelector::Channel(39),
                DocRecordOffset(Side::kRight, 4)},
       }) {
    EXPECT_EQ(EditRecordAt(doc, c.side, c.selector), doc.data() + c.doc_offset)
        << SideIndex(c.side) << "/" << c.selector.number();
    EXPECT_EQ(
        EditRecordAt(static_cast<const RadioDoc&>(other), c.side, c.selector),
        other.data() + c.doc_offset);
  }
  EXPECT_EQ(EditRecordAt(doc, Side::kLeft, RecordSelector::Channel(40)),
            nullptr);
}

TEST(DocumentTexts, EntriesByChannelIndex) {
  RadioDoc doc = NewDoc();
  EXPECT_EQ(AlphaTextAt(doc, 1),
            reinterpret_cast<char*>(doc.data() + DocAlphaTextOffset(1)));
  EXPECT_EQ(AlphaTextAt(doc, 119),
            reinterpret_cast<char*>(doc.data() + DocAlphaTextOffset(119)));
  EXPECT_EQ(ChannelCommentAt(doc, 61),
            reinterpret_cast<char*>(doc.data() + DocCommentOffset(61)));
  // 0 and 60 are the indexes of channel 0 on each Side, and 120 is the first one past Right 59.
  for (int unused : {0, 60, 120, -1, 1000}) {
    EXPECT_EQ(AlphaTextAt(doc, unused), nullptr) << unused;
    EXPECT_EQ(ChannelCommentAt(doc, unused), nullptr) << unused;
    EXPECT_EQ(AlphaTextAt(static_cast<const RadioDoc&>(doc), unused), nullptr);
    EXPECT_EQ(ChannelCommentAt(static_cast<const RadioDoc&>(doc), unused),
              nullptr);
  }
  const RadioDoc before = doc;
  SetAlphaText(doc, 60, "X");
  SetChannelComment(doc, 0, "X");
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

TEST(DocumentTexts, SettersCutToTheEntryAndKeepBytesAfterTheTerminator) {
  RadioDoc doc = NewDoc();
  std::memset(doc.data() + DocAlphaTextOffset(5), '#', 9);
  std::memset(doc.data() + DocCommentOffset(5), '#', 32);
  SetAlphaText(doc, 5, "ABCDEFGHIJK");
  EXPECT_STREQ(AlphaTextAt(doc, 5), "ABCDEFGH");
  SetAlphaText(doc, 5, "AB");
  // The shorter text overwrites just the first two letters and puts its terminator over the C, so
  // D to H of the earlier text remain behind it. The 9 compared bytes include the final NUL.
  EXPECT_EQ(std::memcmp(AlphaTextAt(doc, 5), "AB\0DEFGH", 9), 0);

  SetChannelComment(doc, 5, std::string(40, 'c'));
  EXPECT_EQ(std::string(ChannelCommentAt(doc, 5)), std::string(31, 'c'));
  SetChannelComment(doc, 5, "");
  EXPECT_EQ(ChannelCommentAt(doc, 5)[0], '\0');
  EXPECT_EQ(ChannelCommentAt(doc, 5)[1], 'c');
  // The neighbouring entries are untouched.
  EXPECT_EQ(doc.bytes[DocAlphaTextOffset(6)], 0);
  EXPECT_EQ(doc.bytes[DocCommentOffset(6)], 0);
}

// Names hold 8 bytes and comments 31: a character of several UTF-8 bytes
// that does not fit whole is left out, never stored in part.
TEST(DocumentTexts, SettersCutBetweenUtf8Characters) {
  const std::string c30(30, 'c');
  struct Case {
    void (*set)(RadioDoc&, int, const std::string&);
    int offset;
    int room;
    std::string text;
    std::string stored;  // what the entry holds up to its NUL
  };
  // The room includes the terminator, so 8 or 31 bytes of text fit. ABCDEFGÜ needs 7 + 2 = 9 bytes
  // and loses the Ü; three euro signs need 9 and keep two, 6 bytes; ÄÖÜÉ is exactly 8 and stays
  // whole.
  const Case cases[] = {
      {SetAlphaText, DocAlphaTextOffset(5), 9, "ABCDEFGÜ", "ABCDEFG"},
      {SetAlphaText, DocAlphaTextOffset(5), 9, "€€€", "€€"},
      {SetAlphaText, DocAlphaTextOffset(5), 9, "ÄÖÜÉ", "ÄÖÜÉ"},
      {SetAlphaText, DocAlphaTextOffset(5), 9, "ABCDEF📻", "ABCDEF"},
      {SetChannelComment, DocCommentOffset(5), 32, c30 + "é", c30},
      {SetChannelComment, DocCommentOffset(5), 32, c30 + "c€", c30 + "c"},
      {SetChannelComment, DocCommentOffset(5), 32, "c" + c30 + "é", "c" + c30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RadioDoc doc = NewDoc();
    std::memset(doc.data() + c.offset, '#', c.room);
    c.set(doc, 5, c.text);
    const char* entry = reinterpret_cast<const char*>(doc.data() + c.offset);
    EXPECT_EQ(std::string(entry), c.stored);
    // The bytes after the terminator keep what they held.
    for (int i = static_cast<int>(c.stored.size()) + 1; i < c.room; ++i)
      EXPECT_EQ(entry[i], '#') << i;
  }
}

// ---------------------------------------------------------------------------
// Swap, copy and clear carry everything a channel owns.

// Gives channel `channel` distinct record bytes (carried bits included), a
// tag, texts and bitmap states.
void DressChannel(RadioDoc& doc, Side side, int channel, int seed,
                  bool programmed, bool skipped) {
  const int slot = SlotOfChannel(doc, side, channel);
  Stamp(doc, DocRecordOffset(side, slot), 16, seed);
  // Tag positions exist for slots 0 to 39. With A/N mode off the bytes written here belong to
  // records of higher slots, so a move that carried tags in that mode would show up as a
  // difference.
  if (slot < 40) Stamp(doc, DocTagOffset(side, slot), 8, seed + 100);
  // Computed by hand instead of through ChannelIndex, so a mistake there cannot cancel out in
  // these tests.
  const int index = channel + 60 * SideIndex(side);
  PutText(doc, DocAlphaTextOffset(index), seed % 2 ? "ALPHA" : "BRAVO12");
  PutText(doc, DocCommentOffset(index),
          seed % 2 ? "first comment" : "the second, longer comment");
  SetChannelProgrammed(doc, side, channel, programmed);
  SetChannelSkipped(doc, side, channel, skipped);
}

// Copies what `from` owns onto `to` in `expected`, the way a test expects.
void CopyOwnedBytes(RadioDoc& expected, const RadioDoc& source, Side side,
                    int to_channel, int from_channel, bool with_tag) {
  const int to = SlotOfChannel(source, side, to_channel);
  const int from = SlotOfChannel(source, side, from_channel);
  // Reads from source and writes to expected, which lets the result of a swap be built from two
  // calls on one unchanged snapshot.
  auto copy = [&](int to_offset, int from_offset, int size) {
    std::memcpy(expected.data() + to_offset, source.data() + from_offset, size);
  };
  copy(DocRecordOffset(side, to), DocRecordOffset(side, from), 16);
  if (with_tag) copy(DocTagOffset(side, to), DocTagOffset(side, from), 8);
  const int ti = to_channel + 60 * SideIndex(side);
  const int fi = from_channel + 60 * SideIndex(side);
  copy(DocAlphaTextOffset(ti), DocAlphaTextOffset(fi), 9);
  copy(DocCommentOffset(ti), DocCommentOffset(fi), 32);
  // Moves the raw bit, so the opposite polarity of the two bitmaps does not matter. Source and
  // target bits may differ in position: copying slot 39 to slot 2 reads mask 0x80 and writes mask
  // 0x04.
  for (auto bitmap_byte : {DocUsedBitmapByte, DocSkipBitmapByte}) {
    const std::uint8_t to_mask = static_cast<std::uint8_t>(1u << (to % 8));
    const bool on = source.bytes[bitmap_byte(side, from)] & (1u << (from % 8));
    std::uint8_t& byte = expected.bytes[bitmap_byte(side, to)];
    byte = static_cast<std::uint8_t>(on ? (byte | to_mask) : (byte & ~to_mask));
  }
}

struct OwnedCase {
  Side side;
  bool alpha;
  int a;
  int b;
};

class ChannelMoveTest : public ::testing::TestWithParam<OwnedCase> {
 protected:
  // The A/N mode has to be set first, as the slots that get filled depend on it. The two channels
  // receive opposite programmed and skipped states, so a swap or copy that forgets a bitmap leaves
  // a visible difference.
  void SetUp() override {
    const OwnedCase& c = GetParam();
    doc_ = NewDoc();
    SetAlphaModeBit(doc_, c.alpha);
    DressChannel(doc_, c.side, c.a, 3, true, false);
    DressChannel(doc_, c.side, c.b, 8, false, true);
    // The other Side holds the same channels, which must not move.
    DressChannel(doc_, OtherSide(c.side), c.a, 5, true, true);
    DressChannel(doc_, OtherSide(c.side), c.b, 6, true, false);
  }
  RadioDoc doc_;
};

TEST_P(ChannelMoveTest, SwapExchangesEverythingTheChannelsOwn) {
  const OwnedCase& c = GetParam();
  const RadioDoc before = doc_;
  RadioDoc expected = doc_;
  CopyOwnedBytes(expected, before, c.side, c.a, c.b, c.alpha);
  CopyOwnedBytes(expected, before, c.side, c.b, c.a, c.alpha);

  SwapChannels(doc_, c.side, c.a, c.b);
  EXPECT_EQ(FirstDifference(doc_, expected), -1);
  EXPECT_FALSE(IsChannelProgrammed(doc_, c.side, c.a));
  EXPECT_TRUE(IsChannelSkipped(doc_, c.side, c.a));
  SwapChannels(doc_, c.side, c.b, c.a);
  EXPECT_EQ(FirstDifference(doc_, before), -1);
}

TEST_P(ChannelMoveTest, CopyMakesTheDestinationATwinAndKeepsTheSource) {
  const OwnedCase& c = GetParam();
  RadioDoc expected = doc_;
  CopyOwnedBytes(expected, doc_, c.side, c.a, c.b, c.alpha);
  // The first channel is the destination and the second the source, the same order as in
  // CopyOwnedBytes.
  CopyChannel(doc_, c.side, c.a, c.b);
  EXPECT_EQ(FirstDifference(doc_, expected), -1);
  EXPECT_EQ(std::memcmp(ChannelRecordAt(doc_, c.side, c.a),
                        ChannelRecordAt(doc_, c.side, c.b), 16),
            0);
}

TEST_P(ChannelMoveTest, ClearFreesTheChannelButKeepsRecordAndTag) {
  const OwnedCase& c = GetParam();
  // SetUp left this channel not skipped; without this line, the clearing of the skip bit would go
  // untested.
  SetChannelSkipped(doc_, c.side, c.a, true);
  RadioDoc expected = doc_;
  const int slot = SlotOfChannel(doc_, c.side, c.a);
  const int index = c.a + 60 * SideIndex(c.side);
  // Freeing a channel sets its used bit. The name and comment are emptied by a NUL in their first
  // byte, and the rest of their text stays in place.
  expected.bytes[DocUsedBitmapByte(c.side, slot)] |= 1u << (slot % 8);
  expected.bytes[DocSkipBitmapByte(c.side, slot)] &= ~(1u << (slot % 8));
  expected.bytes[DocAlphaTextOffset(index)] = 0;
  expected.bytes[DocCommentOffset(index)] = 0;

  ClearChannel(doc_, c.side, c.a);
  EXPECT_EQ(FirstDifference(doc_, expected), -1);
  EXPECT_FALSE(IsChannelProgrammed(doc_, c.side, c.a));
  EXPECT_FALSE(IsChannelSkipped(doc_, c.side, c.a));
  EXPECT_STREQ(AlphaTextAt(doc_, index), "");

  // The old record bytes travel with the free state.
  const RadioDoc cleared = doc_;
  RadioDoc copied = doc_;
  CopyOwnedBytes(copied, cleared, c.side, c.b, c.a, c.alpha);
  // Copying from a cleared channel must carry its free state and the kept record, not treat a free
  // source as nothing to copy.
  CopyChannel(doc_, c.side, c.b, c.a);
  EXPECT_EQ(FirstDifference(doc_, copied), -1);
  EXPECT_FALSE(IsChannelProgrammed(doc_, c.side, c.b));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelMoveTest,
                         ::testing::Values(
                             // Regular neighbours, as Move Up / Down use.
                             OwnedCase{Side::kLeft, true, 2, 3},
                             // A scan-limit channel and a regular one.
                             OwnedCase{Side::kRight, true, 35, 37},
                             // A/N off: the tag area holds records, no tags.
                             OwnedCase{Side::kLeft, false, 55, 56},
                             OwnedCase{Side::kRight, false, 1, 30}));

// The same channel given twice must leave record, tag, texts and both bits as they are. An
// implementation that clears the destination before reading the source would fail here.
TEST(ChannelMoves, SwapAndCopyOfAChannelWithItselfChangeNothing) {
  RadioDoc doc = NewDoc();
  DressChannel(doc, Side::kLeft, 4, 9, true, true);
  const RadioDoc before = doc;
  SwapChannels(doc, Side::kLeft, 4, 4);
  CopyChannel(doc, Side::kLeft, 4, 4);
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

// ---------------------------------------------------------------------------
// Operating channel refresh.

struct RefreshCase {
  const char* name;
  bool alpha;
  std::uint8_t mode;
  std::uint8_t slot;
  // Bit 0 alone picks the VFO: 0xFF selects B and 0xFE selects A.
  std::uint8_t vfo_select;
  int free_channel;  // a channel marked free first, 0 for none
  std::uint8_t expected_mode;
  std::uint8_t expected_slot;
  // Source of the operating channel: 's' slot record + slot tag position,
  // 'a' VFO A, 'b' VFO B.
  char source;
  int source_slot;
};

class RefreshTest : public ::testing::TestWithParam<RefreshCase> {};

// The mode bytes of the Sides are two apart, 0x9E5 and 0x9E7, and the byte after each one must
// survive a refresh.
int SideModeByte(Side side) { return DocImage(0x9E5 + 2 * SideIndex(side)); }
int MemorySlotByte(Side side) { return DocImage(0x9EC + SideIndex(side)); }
int VfoSelectByte(Side side) { return DocImage(0x825 + SideIndex(side)); }
// A VFO entry is 24 bytes, a 16-byte record followed by 8 bytes of tag. The operating channel has
// the same shape, so a VFO can be compared with it in one piece.
int VfoOffset(Side side, bool b) {
  return DocImage(0x827 + 48 * SideIndex(side) + (b ? 24 : 0));
}
int OperatingOffset(Side side) {
  return DocImage(0x7EF + 24 * SideIndex(side));
}

TEST_P(RefreshTest, RebuildsTheOperatingChannelOfEachSide) {
  const RefreshCase& c = GetParam();
  for (Side side : {Side::kLeft, Side::kRight}) {
    SCOPED_TRACE(SideName(side));
    RadioDoc doc = NewDoc();
    SetAlphaModeBit(doc, c.alpha);
    const int count = c.alpha ? 39 : 59;
    for (int channel = 1; channel <= count; ++channel) {
      // With the whole bank programmed, a fallback to slot 5 can come from the slot number or from
      // the one channel freed next, and not from a channel that happened to be free.
      SetChannelProgrammed(doc, side, channel, true);
    }
    if (c.free_channel != 0) {
      SetChannelProgrammed(doc, side, c.free_channel, false);
    }
    // Tag positions are filled with A/N mode off too, because the refresh copies them even then:
    // slot 4 takes the 8 bytes at 0x2A7 + 32 = 0x2C7, which in that mode lie in the record of slot
    // 42.
    for (int slot = 0; slot < 40; ++slot) {
      Stamp(doc, DocRecordOffset(side, slot), 16, slot);
      Stamp(doc, DocTagOffset(side, slot), 8, 200 + slot);
    }
    Stamp(doc, VfoOffset(side, false), 24, 77);
    Stamp(doc, VfoOffset(side, true), 24, 88);
    doc.bytes[SideModeByte(side)] = c.mode;
    doc.bytes[SideModeByte(side) + 1] = 0xA5;  // the byte after SideMode
    doc.bytes[MemorySlotByte(side)] = c.slot;
    doc.bytes[VfoSelectByte(side)] = c.vfo_select;
    const RadioDoc before = doc;

    RefreshOperatingChannels(doc);

    EXPECT_EQ(doc.bytes[SideModeByte(side)], c.expected_mode);
    EXPECT_EQ(doc.bytes[MemorySlotByte(side)], c.expected_slot);
    std::uint8_t expected_operating[24];
    if (c.source == 's') {
      std::memcpy(expected_operating,
                  before.data() + DocRecordOffset(side, c.source_slot), 16);
      std::memcpy(expected_operating + 16,
                  before.data() + DocTagOffset(side, c.source_slot), 8);
    } else {
      std::memcpy(expected_operating,
                  before.data() + VfoOffset(side, c.source == 'b'), 24);
    }
    EXPECT_EQ(
        std::memcmp(doc.data() + OperatingOffset(side), expected_operating, 24),
        0);

    // Nothing else of this Side changed; the other Side in a new document
    // is in VFO mode on VFO A, whose copy is already its operating channel.
    RadioDoc expected = before;
    expected.bytes[SideModeByte(side)] = c.expected_mode;
    expected.bytes[MemorySlotByte(side)] = c.expected_slot;
    std::memcpy(expected.data() + OperatingOffset(side), expected_operating,
                24);
    EXPECT_EQ(FirstDifference(doc, expected), -1);
  }
}

// The cases spell out the decision. Call mode holds when bit 0x01 is set and the slot is 0; bit
// 0x04 is then cleared. Otherwise 0x01 is dropped, and 0x04 selects memory, or a VFO if it is
// clear. Memory mode keeps slots 1 to 4 if programmed; other slots become 5, even when channel 1
// is free. VFO mode also stores slot 5. Bit 0x02 is cleared and the upper five bits carry over:
// 0xFA with slot 0 becomes 0xF8.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefreshTest,
    ::testing::Values(RefreshCase{"MemoryHighSlotFallsBackToChannelOne", true,
                                  0x04, 17, 0, 0, 0x04, 5, 's', 5},
                      RefreshCase{"MemoryOnProgrammedL2Stays", true, 0x04, 3, 0,
                                  0, 0x04, 3, 's', 3},
                      RefreshCase{"MemoryOnFreeL2FallsBack", true, 0x04, 3, 0,
                                  38, 0x04, 5, 's', 5},
                      RefreshCase{"ScanLimitSlotWithAlphaModeOff", false, 0x04,
                                  4, 0, 0, 0x04, 4, 's', 4},
                      RefreshCase{"FreeU2WithAlphaModeOff", false, 0x04, 4, 0,
                                  59, 0x04, 5, 's', 5},
                      RefreshCase{"ChannelOneFreeStillSlotFive", true, 0x04, 5,
                                  0, 1, 0x04, 5, 's', 5},
                      RefreshCase{"CallChannelStaysWithSlotZero", true, 0x01, 0,
                                  1, 0, 0x01, 0, 's', 0},
                      RefreshCase{"CallChannelClearsMemoryBit", true, 0x07, 0,
                                  0, 0, 0x01, 0, 's', 0},
                      RefreshCase{"CallBitWithSlotFallsToMemory", true, 0x05, 7,
                                  0, 0, 0x04, 5, 's', 5},
                      RefreshCase{"CallBitWithSlotFallsToVfo", true, 0x01, 7, 0,
                                  0, 0x00, 5, 'a', 0},
                      RefreshCase{"CallBitWithScanLimitSlot", true, 0x05, 2, 0,
                                  0, 0x04, 2, 's', 2},
                      RefreshCase{"VfoA", true, 0x00, 5, 0, 0, 0x00, 5, 'a', 0},
                      RefreshCase{"VfoBWhenSelectBitSet", true, 0x02, 9, 0xFF,
                                  0, 0x00, 5, 'b', 0},
                      RefreshCase{"VfoSelectUpperBitsIgnored", true, 0x00, 5,
                                  0xFE, 0, 0x00, 5, 'a', 0},
                      RefreshCase{"OtherModeBitsCarried", true, 0xFA, 0, 0, 0,
                                  0xF8, 5, 'a', 0},
                      RefreshCase{"SlotZeroWithoutCallBitBecomesFive", true,
                                  0x04, 0, 0, 0, 0x04, 5, 's', 5}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) {
      return std::string(info.param.name);
    });

TEST(Refresh, NewDocumentIsAlreadyRefreshed) {
  RadioDoc doc = NewDoc();
  const RadioDoc before = doc;
  // A new document starts in VFO mode on VFO A with slot 5 stored and a matching operating copy,
  // so the refresh has nothing to rewrite.
  RefreshOperatingChannels(doc);
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

}  // namespace
}  // namespace corvane
