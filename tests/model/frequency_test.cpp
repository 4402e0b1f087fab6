/*
 * Checks how frequencies and repeater shifts pass between typed text and whole numbers of 10 Hz,
 * and how those numbers are placed in a band. Text is parsed to a number, snapped to a 500 Hz grid
 * and formatted back, with tables of cases at the edges of each step. The band checks compare such
 * numbers with limits held in kHz that last for the whole run. Tests that change those limits go
 * through a fixture that puts them back, because a later test expects the defaults.
 */
#include "model/frequency.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "session/band_limits.h"
#include "session/session.h"

namespace corvane {
namespace {

// The value counts units of 10 Hz: 146.52 MHz is 14652000. The text is a std::string because some
// cases build theirs from repeated characters.
struct ParseCase {
  std::string text;
  std::int32_t value;
};

// Without a unit, 9999 is still MHz and 10000 is already kHz, that is 10 MHz or 1000000. Five
// decimals of a MHz number are kept. The length rule is tried at its edge: a "1" after 18 spaces
// is character 19 and counts as 1 MHz, while after 19 spaces it is not seen.
TEST(ParseFrequency, ReadsMegahertzKilohertzAndBareNumbers) {
  for (const ParseCase& c : {
           ParseCase{"146.52", 14652000},
           ParseCase{"146.52 MHz", 14652000},
           ParseCase{"146.52mhz", 14652000},
           ParseCase{"146.5m", 14650000},
           ParseCase{"146520", 14652000},  // large bare numbers are kHz
           ParseCase{"146520k", 14652000},
           ParseCase{"146520 kHz", 14652000},
           ParseCase{"146", 14600000},
           ParseCase{"600", 60000000},  // small ones stay MHz
           ParseCase{"9999", 999900000},
           ParseCase{"10000", 1000000},
           ParseCase{"0.6", 60000},
           ParseCase{".6", 60000},
           ParseCase{"146.5125", 14651250},
           ParseCase{"146.512567", 14651256},  // sixth decimal dropped
           ParseCase{"146.52   ", 14652000},
           ParseCase{"  146.52", 14652000},
           ParseCase{"+146.52", 14652000},
           ParseCase{"12.5 kHz", 1200},  // a kHz fraction is ignored
           ParseCase{"600 kHz", 60000},
           // The 'K' is looked for first: it means kilohertz even after 'M'.
           ParseCase{"1.5mk", 100},
           ParseCase{"", 0},
           ParseCase{"-146.52", 0},
           ParseCase{"146.-5", 0},
           ParseCase{"abc", 0},
           ParseCase{"k", 0},
           // Only the first 19 characters count.
           ParseCase{std::string(18, ' ') + "1", 100000},
           ParseCase{std::string(19, ' ') + "1", 0},
       }) {
    // Unreadable text and empty text both give 0, so a caller can't tell them apart by this
    // result.
    EXPECT_EQ(ParseFrequency(c.text), c.value) << '"' << c.text << '"';
  }
}

// The second number is 2^32. Taken as kHz it is multiplied by 100, and a product cut to 32 bits
// would be 0, which looks like empty input.
TEST(ParseFrequency, HugeNumbersStayOutsideEveryBandInsteadOfWrapping) {
  for (const char* text : {"99999999999", "4294967296", "42949672.96"}) {
    const std::int32_t value = ParseFrequency(text);
    EXPECT_GT(value, 99999999) << text;
    EXPECT_FALSE(IsVhf(value) || IsUhf(value)) << text;
    // Rounding adds to a number that may be near the top of the type, so it must not turn negative
    // either.
    EXPECT_GT(RoundToGrid(value), 0) << text;
  }
}

// Here 0 is a real answer for empty or blank text, and text that can't be read gives no value at
// all. That is the distinction ParseFrequency can't make.
TEST(ReadTypedFrequency, ReadsWholeFrequenciesAsParseFrequencyDoes) {
  for (const ParseCase& c : {
           ParseCase{"146.52", 14652000},
           ParseCase{"146,52", 14652000},  // a comma is the decimal point
           ParseCase{"146,5125", 14651250},
           ParseCase{" 146.52 MHz ", 14652000},
           ParseCase{"146.52mhz", 14652000},
           ParseCase{"146.5M", 14650000},
           ParseCase{"146520", 14652000},
           ParseCase{"146520 k", 14652000},
           ParseCase{"146520kHz", 14652000},
           ParseCase{"146.", 14600000},
           ParseCase{".6", 60000},
           ParseCase{"146.512567", 14651256},  // sixth decimal dropped
           ParseCase{"9999999", 999999900},    // read whole, outside the bands
           ParseCase{"", 0},
           ParseCase{"   ", 0},
           ParseCase{"0", 0},
       }) {
    const std::optional<std::int32_t> value = ReadTypedFrequency(c.text);
    // Stops before the value is taken out, as reading an empty optional is undefined.
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

// Stricter than ParseFrequency: "+146.52" and "1.5mk" have a value there but are refused here,
// because the whole text has to be a frequency.
TEST(ReadTypedFrequency, RefusesTextsThatAreNoFrequency) {
  for (const char* text :
       {"abc", "-146", "+146.52", "146.52.1", "146,52.1", "146 520", "146. 52",
        "146.52x", "146.52 MHz!", "146 Hz", "k", ".", "MHz", "1.5mk",
        "9999999999",  // too large to hold: not shown as 21474.836
        "99999.5", "146\t\t.5"}) {
    EXPECT_FALSE(ReadTypedFrequency(text).has_value()) << '"' << text << '"';
  }
  // The length 5 keeps the NUL and the digit after it in the string. The literal is split because
  // "\01" would be read as a single octal escape. The text must be refused, not cut to "146".
  EXPECT_FALSE(ReadTypedFrequency(std::string("146\0"
                                              "1",
                                              5))
                   .has_value());
  // ParseFrequency reads 19 characters: a longer text is not read whole.
  EXPECT_FALSE(ReadTypedFrequency("146." + std::string(16, '0')).has_value());
  // The limit from both sides: 4 + 15 = 19 characters are read, 4 + 16 = 20 are refused.
  EXPECT_TRUE(ReadTypedFrequency("146." + std::string(15, '0')).has_value());
}

// The grid is 50 units, and 25 goes up. The negative cases fit adding 25 and then dividing with
// truncation toward zero: -76 becomes -51, then -1, then -50, while -26 becomes -1 and then 0.
TEST(RoundToGrid, SnapsToFiveHundredHertzWithHalfStepsUp) {
  struct Case {
    std::int32_t value, rounded;
  };
  for (const Case& c :
       {Case{14651256, 14651250}, Case{14651275, 14651300},
        Case{14652025, 14652050}, Case{14652024, 14652000}, Case{24, 0},
        Case{25, 50}, Case{0, 0}, Case{-24, 0}, Case{-26, 0}, Case{-76, -50}}) {
    EXPECT_EQ(RoundToGrid(c.value), c.rounded) << c.value;
  }
  // Adding half a step to the largest value would overflow. The result has to be the last multiple
  // of 50 that fits, 2147483600.
  const std::int32_t top =
      RoundToGrid(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(top % 50, 0);
  EXPECT_GT(top, std::numeric_limits<std::int32_t>::max() - 50);
}

// The fourth decimal appears only when it isn't zero, and further digits are cut, not rounded:
// 14651256 gives 146.5125.
TEST(FormatFrequency, ThreeOrFourDecimals) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  for (const Case& c :
       {Case{14652000, "146.520"}, Case{14651250, "146.5125"},
        Case{14651256, "146.5125"}, Case{4300000, "43.000"}, Case{0, "0.000"},
        Case{60000, "0.600"}, Case{99999999, "999.9999"},
        Case{99999900, "999.999"}}) {
    EXPECT_EQ(FormatFrequency(c.value), c.text) << c.value;
  }
}

// The smallest 32-bit value has no positive counterpart in its type, so a plain change of sign
// would overflow.
TEST(FormatFrequency, NegativeAndExtremeValuesGiveText) {
  for (std::int32_t value :
       {-14652000, -1, -50, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()}) {
    const std::string text = FormatFrequency(value);
    EXPECT_FALSE(text.empty()) << value;
    EXPECT_NE(text.find('.'), std::string::npos) << value;
  }
  EXPECT_EQ(FormatFrequency(-14652000).substr(0, 5), "-146.");
}

// Bare numbers turn to kHz at 100 here, not at 10000: "600" is 600 kHz, while "99.9" is still MHz.
// In the grid case 0.60025 MHz is 60025 units, and its half step goes up to 60050.
TEST(ParseShift, BareLargeNumbersAreKilohertz) {
  for (const ParseCase& c : {
           ParseCase{"600 kHz", 60000},
           ParseCase{"1 MHz", 100000},
           ParseCase{"5 MHz", 500000},
           ParseCase{"600", 60000},
           ParseCase{"100", 10000},
           ParseCase{"99.9", 9990000},
           ParseCase{"5", 500000},
           ParseCase{"1.6", 160000},
           ParseCase{"12.5 kHz", 1200},
           ParseCase{"0.60025", 60050},  // snapped to the grid first
           ParseCase{"", 0},
       }) {
    EXPECT_EQ(ParseShift(c.text), c.value) << '"' << c.text << '"';
  }
}

// Whole kHz below 1 MHz are written as kHz. 99950 is 999.5 kHz, which has no whole form, so it
// falls back to MHz with four decimals. Whole MHz lose their decimals.
TEST(FormatShift, KilohertzBelowOneMegahertz) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  for (const Case& c :
       {Case{60000, "600 kHz"}, Case{99900, "999 kHz"}, Case{100000, "1 MHz"},
        Case{160000, "1.600 MHz"}, Case{99950, "0.9995 MHz"}, Case{0, "0 kHz"},
        Case{500000, "5 MHz"}, Case{1200, "12 kHz"},
        Case{9990000, "99.900 MHz"}, Case{100050, "1.0005 MHz"}}) {
    EXPECT_EQ(FormatShift(c.value), c.text) << c.value;
  }
}

TEST(FormatShift, EditorShiftListTextsRoundTrip) {
  for (std::int32_t value : {60000, 100000, 500000}) {
    EXPECT_EQ(ParseShift(FormatShift(value)), value);
  }
}

// Keeps the run-long band limits as they were for the other tests.
class BandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the reset, so that whatever the reset does to the limits is undone too.
    saved_ = BandLimits();
    ResetSession();
  }
  void TearDown() override { BandLimits() = saved_; }
  // A copy by value; a reference would follow the very changes it has to undo.
  BandLimitSet saved_;
};

struct BandCase {
  std::int32_t value;
  bool vhf;
  bool uhf;
};

// Limits are in kHz and values in 10 Hz, so the upper VHF limit 180000 is 18000000. Both ends
// belong to the band, and one unit beyond is outside.
TEST_F(BandTest, DefaultLimits) {
  BandLimits() = kDefaultBandLimits;
  for (const BandCase& c :
       {BandCase{18000000, true, false}, BandCase{18000001, false, false},
        BandCase{10000000, true, false}, BandCase{9999999, false, false},
        BandCase{14652000, true, false}, BandCase{42000000, false, true},
        BandCase{41999950, false, false}, BandCase{47000000, false, true},
        BandCase{47000001, false, false}, BandCase{0, false, false},
        BandCase{-14652000, false, false}}) {
    EXPECT_EQ(IsVhf(c.value), c.vhf) << c.value;
    EXPECT_EQ(IsUhf(c.value), c.uhf) << c.value;
  }
}

// The two bands meet at 300 MHz, which counts as UHF. 18000001, just outside the default limits,
// is inside VHF here.
TEST_F(BandTest, AnyFrequencyLimits) {
  BandLimits() = kAnyFrequencyBandLimits;
  for (const BandCase& c :
       {BandCase{29999900, true, false}, BandCase{30000000, false, true},
        BandCase{6000000, true, false}, BandCase{5999999, false, false},
        BandCase{99999900, false, true}, BandCase{99999901, false, false},
        BandCase{18000001, true, false}}) {
    EXPECT_EQ(IsVhf(c.value), c.vhf) << c.value;
    EXPECT_EQ(IsUhf(c.value), c.uhf) << c.value;
  }
}

// Uses no fixture and sets nothing, so it passes only while every earlier test has put the limits
// back.
TEST(BandState, RunLongValuesStartAtTheirDefaults) {
  // Equal addresses show that each call hands out the same object, so a change made through one
  // call is seen by the next.
  EXPECT_EQ(&BandLimits(), &BandLimits());
  EXPECT_EQ(&BandDefaults(), &BandDefaults());
  const BandLimitSet& limits = BandLimits();
  EXPECT_EQ(limits.vhf_low, 100000);
  EXPECT_EQ(limits.vhf_high, 180000);
  EXPECT_EQ(limits.uhf_low, 420000);
  EXPECT_EQ(limits.uhf_high, 470000);

  const BandDefaultSet& defaults = BandDefaults();
  EXPECT_EQ(defaults.last_band, kBandVhf);
  // Shifts count 10 Hz units, unlike the limits above: 60000 is 600 kHz and 500000 is 5 MHz.
  EXPECT_EQ(defaults.band[kBandVhf].shift, 60000);
  EXPECT_EQ(defaults.band[kBandVhf].step, 0);
  EXPECT_EQ(defaults.band[kBandVhf].tone, 0);
  EXPECT_EQ(defaults.band[kBandVhf].power, 0);
  EXPECT_EQ(defaults.band[kBandUhf].shift, 500000);
  EXPECT_EQ(defaults.band[kBandUhf].step, 5);
  EXPECT_EQ(defaults.band[kBandUhf].tone, 0);
  EXPECT_EQ(defaults.band[kBandUhf].power, 0);
}

}  // namespace
}  // namespace corvane
