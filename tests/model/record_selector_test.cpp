// RecordSelector: the one number that names a channel, the call channel or
// a VFO, and what a bad channel number selects.
#include "model/record_selector.h"

#include <gtest/gtest.h>

#include "model/channel_slots.h"
#include "model_test_support.h"

namespace corvane {
namespace {

using namespace testing_support;

// Pins the numbering in both directions: each factory must yield the expected number, and
// FromNumber on that number must yield an equal selector. The predicates are read for each case
// too, and IsVfoOrCall must hold just where one of call, VFO A or VFO B does. A second test covers
// channel numbers below one.
TEST(RecordSelector, NumbersAreTheRadiosOwn) {
  struct Case {
    RecordSelector selector;
    int number;
    bool channel, call, vfo_a, vfo_b;
  };
  for (const Case& c :
       {Case{RecordSelector::VfoB(), -2, false, false, false, true},
        Case{RecordSelector::VfoA(), -1, false, false, true, false},
        Case{RecordSelector::Call(), 0, false, true, false, false},
        Case{RecordSelector::Channel(1), 1, true, false, false, false},
        Case{RecordSelector::Channel(59), 59, true, false, false, false}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.selector.number(), c.number);
    EXPECT_EQ(c.selector, RecordSelector::FromNumber(c.number));
    EXPECT_EQ(c.selector.IsChannel(), c.channel);
    EXPECT_EQ(c.selector.IsCall(), c.call);
    EXPECT_EQ(c.selector.IsVfoA(), c.vfo_a);
    EXPECT_EQ(c.selector.IsVfoB(), c.vfo_b);
    EXPECT_EQ(c.selector.IsVfoOrCall(), c.call || c.vfo_a || c.vfo_b);
  }
}

// 0, -1 and -2 are also the numbers of the call channel, VFO A and VFO B, so a bad channel number
// passed through unchanged would edit one of those records.
TEST(RecordSelector, AChannelBelowOneSelectsNoRecord) {
  RadioDoc doc = NewDoc();
  for (int channel : {0, -1, -2, -3}) {
    SCOPED_TRACE(channel);
    const RecordSelector selector = RecordSelector::Channel(channel);
    EXPECT_FALSE(selector.IsChannel());
    EXPECT_FALSE(selector.IsVfoOrCall());
    EXPECT_EQ(EditRecordAt(doc, Side::kLeft, selector), nullptr);
  }
}

}  // namespace
}  // namespace corvane
