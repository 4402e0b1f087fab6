// RepairSplinterFlags: the flag of every record in use follows whether its
// receive frequency is whole kilohertz.
#include "model/splinter_repair.h"

#include <gtest/gtest.h>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "model_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testing_support;

// Runs RepairSplinterFlags on whole documents and compares every byte with an expected copy, so a
// stray write anywhere fails the test. A table of frequencies and flags is crossed with both Sides
// and a list of records; further tests cover records the repair must skip, documents it was not
// given, and a new document. The setters from the model build both the input and the expected
// result.
struct RepairCase {
  std::int32_t rx;
  int flag_before;
  int flag_after;
};

// The frequencies fit a unit of 10 Hz, where whole kilohertz means divisible by 100: 14652000
// leaves 0, while 14651250 leaves 50 and 14651210 leaves 10. Only 0 and 3 are swapped for each
// other; a flag of 1 or 2 stays as it is at either kind of frequency.
constexpr RepairCase kRepairCases[] = {
    {14651250, 0, 3},  // splinter channel missing its flag
    {14652000, 3, 0},  // whole kHz wrongly flagged
    {14652000, 1, 1}, {14652000, 2, 2}, {14652000, 0, 0}, {14651250, 1, 1},
    {14651250, 2, 2}, {14651250, 3, 3}, {14651210, 0, 3},
};

// Every record the repair looks at on a Side of an A/N-mode document.
struct Target {
  const char* name;
  RecordSelector selector;
};
constexpr Target kTargets[] = {
    {"VFO B", RecordSelector::VfoB()},
    {"VFO A", RecordSelector::VfoA()},
    {"call channel", RecordSelector::Call()},
    {"channel 1", RecordSelector::Channel(1)},
    {"channel 35", RecordSelector::Channel(35)},
    {"U2", RecordSelector::Channel(39)},
};

TEST(RepairSplinterFlags, CorrectsOnlyTheFlagOfEachRecordInUse) {
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (const Target& target : kTargets) {
      for (const RepairCase& c : kRepairCases) {
        SCOPED_TRACE(testing::Message()
                     << SideName(side) << " " << target.name << " rx " << c.rx
                     << " flag " << c.flag_before);
        RadioDoc doc = NewDoc();
        // A channel has to be marked as programmed first, since the repair passes over free ones.
        // The VFOs and the call channel need no such mark.
        if (target.selector.IsChannel()) {
          SetChannelProgrammed(doc, side, target.selector.channel(), true);
        }
        std::uint8_t* record = EditRecordAt(doc, side, target.selector);
        SetRxFrequency(record, c.rx);
        SetSplinterFlag(record, c.flag_before);
        // Set before the expected copy is taken, so a repair that rewrote the whole byte instead
        // of the flag would show up as a difference.
        record[12] |= 0xC8;  // carried bits around the flag
        RadioDoc expected = doc;
        SetSplinterFlag(EditRecordAt(expected, side, target.selector),
                        c.flag_after);

        // The result tells whether anything changed. It can be judged by this one record because
        // the rest of a new document needs no repair.
        EXPECT_EQ(RepairSplinterFlags(doc), c.flag_before != c.flag_after);
        EXPECT_EQ(FirstDifference(doc, expected), -1);
      }
    }
  }
}

TEST(RepairSplinterFlags, LooksOnlyAtTheReceiveFrequency) {
  RadioDoc doc = NewDoc();
  std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, 1);
  // As a receive frequency this value would call for flag 3; held as the separate transmit
  // frequency it must not.
  SetOffsetOrTx(record, 14651250);
  SetShiftMode(record, kShiftSeparateTx);
  const RadioDoc before = doc;
  EXPECT_FALSE(RepairSplinterFlags(doc));
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

TEST(RepairSplinterFlags, FreeChannelsAreNeverTouched) {
  for (bool alpha : {true, false}) {
    RadioDoc doc = NewDoc();
    SetAlphaModeBit(doc, alpha);
    // Read after the mode bit is set, so the loop runs over the channels of that mode.
    const int count = ChannelCount(doc);
    for (Side side : {Side::kLeft, Side::kRight}) {
      for (int channel = 2; channel <= count; ++channel) {
        std::uint8_t* record = ChannelRecordAt(doc, side, channel);
        // Both wrong pairings occur: odd channels lack a needed flag (0 would become 3) and even
        // ones carry a needless one (3 would become 0). In a programmed channel each would be
        // repaired.
        SetRxFrequency(record, channel % 2 ? 14651250 : 14652000);
        SetSplinterFlag(record, channel % 2 ? 0 : 3);
      }
    }
    const RadioDoc before = doc;
    EXPECT_FALSE(RepairSplinterFlags(doc)) << alpha;
    EXPECT_EQ(FirstDifference(doc, before), -1) << alpha;
  }
}

TEST(RepairSplinterFlags, ChangesOnlyTheDocumentItIsGiven) {
  CurrentDoc() = NewDoc();
  ScratchDoc() = NewDoc();
  ReferenceDoc() = NewDoc();
  RadioDoc doc = NewDoc();
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (RecordSelector selector :
         {RecordSelector::VfoB(), RecordSelector::VfoA(),
          RecordSelector::Call()}) {
      SetRxFrequency(EditRecordAt(doc, side, selector), 14651250);
      // The current document gets the same wrong records, so a repair that reached for it instead
      // of its argument would alter it and be caught below.
      SetRxFrequency(EditRecordAt(CurrentDoc(), side, selector), 14651250);
    }
  }
  const RadioDoc current = CurrentDoc();
  const RadioDoc scratch = ScratchDoc();
  const RadioDoc reference = ReferenceDoc();

  EXPECT_TRUE(RepairSplinterFlags(doc));
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (RecordSelector selector :
         {RecordSelector::VfoB(), RecordSelector::VfoA(),
          RecordSelector::Call()}) {
      EXPECT_EQ(SplinterFlag(EditRecordAt(doc, side, selector)), 3)
          << SideName(side) << " " << selector.number();
    }
  }
  EXPECT_EQ(FirstDifference(CurrentDoc(), current), -1);
  EXPECT_EQ(FirstDifference(ScratchDoc(), scratch), -1);
  EXPECT_EQ(FirstDifference(ReferenceDoc(), reference), -1);
}

// The other tests lean on this: their expected results count only the records they set up
// themselves.
TEST(RepairSplinterFlags, NewDocumentNeedsNoRepair) {
  RadioDoc doc = NewDoc();
  const RadioDoc before = doc;
  EXPECT_FALSE(RepairSplinterFlags(doc));
  EXPECT_EQ(FirstDifference(doc, before), -1);
}

}  // namespace
}  // namespace corvane
