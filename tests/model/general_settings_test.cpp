// The radio-wide settings rules on a document alone: the duplex audio
// levels and the A/N switch, without the panel that binds them.
#include "model/general_settings.h"

#include <gtest/gtest.h>

#include "model/channel_slots.h"
#include "model_test_support.h"

namespace corvane {
namespace {

using testing_support::DocImage;
using testing_support::NewDoc;

// Turns an image offset into a place in the file and returns a reference, so the tests can both
// set and read the byte.
std::uint8_t& Byte(RadioDoc& doc, int image_offset) {
  return doc.bytes[DocImage(image_offset)];
}

// Entering reduced audio saves both levels and cuts them to three quarters, rounded down: 0x41 is
// 65, giving 48 or 0x30. Leaving it brings back a saved level that is above the current one; a
// level raised meanwhile, 0x90 over 0x80, stays. Other changes of mode move nothing.
TEST(GeneralSettingsTest, DuplexModesMoveTheAudioLevels) {
  struct Case {
    const char* name;
    int from, to;
    std::uint8_t level1, level2, saved1, saved2;  // before
    std::uint8_t want1, want2, want_saved1, want_saved2;
  };
  const Case cases[] = {
      {"OffToReduced", 0, 2, 0x80, 0x41, 0, 0, 0x60, 0x30, 0x80, 0x41},
      {"NormalToReduced", 1, 2, 0xFF, 0x01, 0, 0, 0xBF, 0x00, 0xFF, 0x01},
      {"ReducedToOff", 2, 0, 0x60, 0x60, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
      {"ReducedToNormalRaisedMeanwhile", 2, 1, 0x90, 0x60, 0x80, 0x80, 0x90,
       0x80, 0x80, 0x80},
      {"ReducedToReducedAgain", 2, 2, 0x60, 0x60, 0x80, 0x80, 0x60, 0x60, 0x80,
       0x80},
      {"OffToNormal", 0, 1, 0x50, 0x50, 0x10, 0x10, 0x50, 0x50, 0x10, 0x10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioDoc doc = NewDoc();
    // Written straight into the field, because SetDuplexMode would already move the levels that
    // are set up next.
    SetImageField(doc, kDuplexModeBits, c.from);
    Byte(doc, 0xAEB) = c.level1;
    Byte(doc, 0xAEC) = c.level2;
    Byte(doc, 0xAED) = c.saved1;
    Byte(doc, 0xAEE) = c.saved2;
    // The mode takes the top two bits of this byte; the lower six belong to other settings and
    // must survive the change.
    const std::uint8_t others = Byte(doc, 0x9E4) & 0x3F;
    SetDuplexMode(doc, c.to);
    EXPECT_EQ(Byte(doc, 0xAEB), c.want1);
    EXPECT_EQ(Byte(doc, 0xAEC), c.want2);
    EXPECT_EQ(Byte(doc, 0xAED), c.want_saved1);
    EXPECT_EQ(Byte(doc, 0xAEE), c.want_saved2);
    EXPECT_EQ(Byte(doc, 0x9E4) >> 6, c.to);
    EXPECT_EQ(Byte(doc, 0x9E4) & 0x3F, others);
  }
}

TEST(GeneralSettingsTest, DuplexValueThreeShowsAsOff) {
  RadioDoc doc = NewDoc();
  for (int value : {0, 1, 2, 3}) {
    SCOPED_TRACE(value);
    // Two bits can hold a 3, which stands for none of the three modes, so showing it needs a rule
    // of its own.
    Byte(doc, 0x9E4) = static_cast<std::uint8_t>(value << 6);
    EXPECT_EQ(ShownDuplexMode(doc), value == 3 ? 0 : value);
  }
}

TEST(GeneralSettingsTest, AlphaModeNeedsChannels36To55FreeOnBothSides) {
  RadioDoc plain = NewDoc();
  // A new document starts in A/N mode, so it has to be switched off before switching on can be
  // tested.
  SwitchAlphaModeOff(plain);
  ASSERT_FALSE(IsAlphaMode(plain));
  EXPECT_TRUE(CanSwitchAlphaModeOn(plain));
  struct Case {
    Side side;
    int channel;
    bool allowed;
  };
  // Tries each end of the range with its outer neighbour. A channel on one side alone is enough to
  // block the switch.
  for (const Case& c :
       {Case{Side::kLeft, 35, true}, Case{Side::kLeft, 36, false},
        Case{Side::kRight, 55, false}, Case{Side::kRight, 56, true}}) {
    SCOPED_TRACE(c.channel);
    RadioDoc doc = plain;
    SetChannelProgrammed(doc, c.side, c.channel, true);
    EXPECT_EQ(CanSwitchAlphaModeOn(doc), c.allowed);
  }
}

// Without A/N the four scan limits are channels 56 to 59, with it 36 to 39. Each gets its own
// name, LIM1 to LIM4, so a limit that lands in the wrong place is noticed.
TEST(GeneralSettingsTest, TheScanLimitsMoveWithTheAlphaSwitch) {
  RadioDoc doc = NewDoc();
  SwitchAlphaModeOff(doc);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int k = 0; k < 4; ++k) {
      SetChannelProgrammed(doc, side, 56 + k, true);
      SetAlphaText(doc, ChannelIndex(side, 56 + k),
                   std::string("LIM") + static_cast<char>('1' + k));
    }
  }
  SwitchAlphaModeOn(doc);
  EXPECT_TRUE(IsAlphaMode(doc));
  EXPECT_EQ(ChannelCount(doc), 39);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(IsChannelProgrammed(doc, side, 36 + k));
      EXPECT_EQ(std::string(AlphaTextAt(doc, ChannelIndex(side, 36 + k))),
                std::string("LIM") + static_cast<char>('1' + k));
      // The tag in the image must be written during the move too, not just the document's text;
      // only its start is compared.
      EXPECT_EQ(ReadAlphaTag(doc, side, 36 + k).rfind("LIM", 0), 0u);
    }
  }
  SwitchAlphaModeOff(doc);
  EXPECT_FALSE(IsAlphaMode(doc));
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(IsChannelProgrammed(doc, side, 56 + k));
      EXPECT_EQ(std::string(AlphaTextAt(doc, ChannelIndex(side, 56 + k))),
                std::string("LIM") + static_cast<char>('1' + k));
    }
    // The limits must be moved and not copied: one left behind in 36 to 55 would block the next
    // switch to A/N mode.
    for (int ch = 36; ch <= 55; ++ch)
      EXPECT_FALSE(IsChannelProgrammed(doc, side, ch)) << ch;
  }
}

TEST(GeneralSettingsTest, NamesFromTheRadioComeFromTheTags) {
  RadioDoc doc = NewDoc();
  ASSERT_TRUE(IsAlphaMode(doc));
  WriteAlphaTag(doc, Side::kRight, 7, "REPEATER");
  SetAlphaText(doc, ChannelIndex(Side::kRight, 7), "old");
  // This channel gets no tag from the test, so its old text must give way to whatever its tag
  // reads as.
  SetAlphaText(doc, ChannelIndex(Side::kLeft, 3), "stale");
  TakeNamesFromAlphaTags(doc);
  EXPECT_EQ(std::string(AlphaTextAt(doc, ChannelIndex(Side::kRight, 7))),
            ReadAlphaTag(doc, Side::kRight, 7));
  EXPECT_EQ(std::string(AlphaTextAt(doc, ChannelIndex(Side::kLeft, 3))),
            ReadAlphaTag(doc, Side::kLeft, 3));
  EXPECT_NE(std::string(AlphaTextAt(doc, ChannelIndex(Side::kLeft, 3))),
            "stale");
}

}  // namespace
}  // namespace corvane
