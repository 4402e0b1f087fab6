// The channel editor's rules without a dialog: reading a record into field
// values, the frequency fields following the shift, and OK's validation
// returning its messages instead of showing them.
#include "editors/channel_rules.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// Reads channel records into text fields and stores edited fields back with no dialog open,
// working on the fixture's own copy of the current document. A typical test programs a channel,
// reads it, changes fields directly or through the shift choice, and stores them. A store either
// refuses, giving a message and the field at fault and leaving the document as it was, or returns
// a result with a list of warnings. Frequencies in records count in steps of 10 Hz, so 14652000 is
// 146.520 MHz.
class ChannelRulesTest : public ChannelEditingTest {
 protected:
  void SetUp() override {
    ChannelEditingTest::SetUp();
    doc = CurrentDoc();
  }
  ChannelFields Read(int channel) {
    ChannelFields fields;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(
        ReadChannelFields(doc, kL, RecordSelector::Channel(channel), fields));
    return fields;
  }
  ChannelStoreResult Store(int channel, ChannelFields& fields) {
    return StoreChannelFields(doc, kL, RecordSelector::Channel(channel),
                              fields);
  }
  RadioDoc doc;
};

TEST_F(ChannelRulesTest, AFreeChannelReadsAsTheBandDefaults) {
  // Both defaults are set before the read: a free channel has no frequency to tell its band, so
  // the last band used decides which defaults appear.
  BandDefaults().last_band = kBandUhf;
  BandDefaults().band[kBandUhf].power = 2;
  const ChannelFields fields = Read(2);
  EXPECT_EQ(fields.receive, "");
  EXPECT_EQ(fields.shift, FormatShift(BandDefaults().band[kBandUhf].shift));
  EXPECT_EQ(fields.power, 2);
  EXPECT_FALSE(fields.texts_shown);
}

TEST_F(ChannelRulesTest, AProgrammedChannelReadsItsRecordAndTexts) {
  Program(doc, kL, 3, 14652000, CarriedBitsRecord(), "rptr", "Club net");
  std::uint8_t* r = ChannelRecordAt(doc, kL, 3);
  SetShiftMode(r, kShiftMinus);
  SetOffsetOrTx(r, 60000);
  const ChannelFields fields = Read(3);
  EXPECT_EQ(fields.receive, "146.520");
  EXPECT_EQ(fields.shift_mode, kShiftMinus);
  EXPECT_EQ(fields.transmit, "145.920");
  EXPECT_FALSE(fields.transmit_enabled);
  EXPECT_EQ(fields.comment, "Club net");
  EXPECT_TRUE(fields.texts_shown);
}

TEST_F(ChannelRulesTest, ChoosingASeparateTransmitOpensTheTransmitField) {
  Program(doc, kL, 3, 14652000);
  ChannelFields fields = Read(3);
  ChooseShiftMode(fields, kShiftSeparateTx);
  EXPECT_TRUE(fields.transmit_enabled);
  EXPECT_EQ(fields.transmit, "146.520");
  fields.transmit = "147.000";
  ChooseShiftMode(fields, kShiftPlus);
  // The offset counts from the receive frequency, 146.520 + 0.600, so the 147.000 typed before is
  // dropped.
  EXPECT_EQ(fields.transmit, "147.120");  // 600 kHz above
}

TEST_F(ChannelRulesTest, ARefusedReceiveLeavesTheDocumentAndNamesTheField) {
  Program(doc, kL, 3, 14652000);
  const RadioDoc before = doc;
  // A number outside the bands, no number at all, and a number with a letter behind it, which must
  // not pass as 146.5.
  for (const char* typed : {"12.5", "abc", "146.5x"}) {
    SCOPED_TRACE(typed);
    ChannelFields fields = Read(3);
    fields.receive = typed;
    const ChannelStoreResult result = Store(3, fields);
    ASSERT_NE(result.refused, nullptr);
    EXPECT_STREQ(result.refused, kNeedReceive);
    EXPECT_EQ(result.refused_field, RefusedField::kReceive);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_TRUE(doc == before);
  }
}

TEST_F(ChannelRulesTest, ATransmitOutsideTheBandsIsRefused) {
  Program(doc, kL, 3, 14652000);
  const RadioDoc before = doc;
  ChannelFields fields = Read(3);
  ChooseShiftMode(fields, kShiftSeparateTx);
  fields.transmit = "999.000";
  const ChannelStoreResult result = Store(3, fields);
  EXPECT_STREQ(result.refused, kNeedTransmit);
  EXPECT_EQ(result.refused_field, RefusedField::kTransmit);
  EXPECT_TRUE(doc == before);
}

TEST_F(ChannelRulesTest, AnOffsetBeyondTheRadiosReachIsStoredWithAWarning) {
  Program(doc, kL, 3, 14652000);
  ChannelFields fields = Read(3);
  ChooseShiftMode(fields, kShiftSeparateTx);
  // Within a band, unlike 999.000 in the test before, but 299.48 MHz away from the receive
  // frequency: that earns a warning, not a refusal.
  fields.transmit = "446.000";
  const ChannelStoreResult result = Store(3, fields);
  EXPECT_EQ(result.refused, nullptr);
  EXPECT_EQ(result.result, 1);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_STREQ(result.messages[0].text, kOffsetWarning);
  EXPECT_EQ(result.messages[0].icon, Icon::kInformation);
  // With a separate transmit this value is the frequency itself, 446.000 MHz, where a plus or
  // minus shift keeps a distance such as 60000.
  EXPECT_EQ(OffsetOrTx(ChannelRecordAt(doc, kL, 3)), 44600000);
}

TEST_F(ChannelRulesTest, ANameTheRadioCannotShowIsStoredWithAWarning) {
  Program(doc, kL, 3, 14652000);
  ChannelFields fields = Read(3);
  fields.alpha = "a{b";
  const ChannelStoreResult result = Store(3, fields);
  EXPECT_EQ(result.result, 1);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_STREQ(result.messages[0].text, kAlphaWarning);
  // The error icon does not stand for a refusal here: the result is 1 and the name is stored, in
  // capitals.
  EXPECT_EQ(result.messages[0].icon, Icon::kError);
  EXPECT_EQ(AlphaTextOf(doc, kL, 3), "A{B");
}

TEST_F(ChannelRulesTest,
       AnEmptyReceiveFreesTheChannelAndAnOffGridOneSplinters) {
  Program(doc, kL, 3, 14652000);
  ChannelFields fields = Read(3);
  // Empty text is a request to free the channel, so it is not refused as unreadable text is.
  fields.receive = "";
  EXPECT_EQ(Store(3, fields).result, 1);
  EXPECT_FALSE(IsChannelProgrammed(doc, kL, 3));

  fields = Read(4);
  fields.receive = "146.5205";
  EXPECT_EQ(Store(4, fields).result, 1);
  const std::uint8_t* r = ChannelRecordAt(doc, kL, 4);
  EXPECT_EQ(RxFrequency(r), 14652050);
  EXPECT_EQ(SplinterFlag(r), kSplinterOffGrid);
  // Leaving it as it is changes nothing.
  fields = Read(4);
  // A result of 0 means no change, so 146.5205 must come through the text form with its last 500
  // Hz intact.
  EXPECT_EQ(Store(4, fields).result, 0);
}

}  // namespace
}  // namespace corvane
