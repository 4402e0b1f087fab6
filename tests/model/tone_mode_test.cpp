// ToneMode: what each value of the field means, and the value an encode and
// a decode choice give.
#include "model/tone_mode.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ToneMode, EachValueSaysWhetherTheToneIsSentAndDecoded) {
  struct Case {
    int value;
    bool encodes, decodes;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false},
                        Case{2, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.value);
    const ToneMode mode = static_cast<ToneMode>(c.value);
    EXPECT_EQ(EncodesTone(mode), c.encodes);
    EXPECT_EQ(DecodesTone(mode), c.decodes);
  }
}

TEST(ToneMode, DecodingImpliesEncoding) {
  EXPECT_EQ(ToneModeFor(false, false), ToneMode::kNone);
  EXPECT_EQ(ToneModeFor(true, false), ToneMode::kEncode);
  EXPECT_EQ(ToneModeFor(true, true), ToneMode::kEncodeDecode);
  EXPECT_EQ(ToneModeFor(false, true), ToneMode::kEncodeDecode);
}

}  // namespace
}  // namespace corvane
