// Reading the "Corvane" settings section at start-up: defaults, parsing,
// the AllowAnyFrequency write-back and the band limits.
#include "session/app_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell_fixture.h"
#include "session/band_limits.h"

namespace corvane {
namespace {

using shelltest::ShellTest;

// Tests preset the stored texts first and call ReadAppSettings afterwards, because they check the
// settings and band limits as that reading leaves them.
class AppSettingsTest : public ShellTest {
 protected:
  void Preset(const std::string& key, const std::string& value) {
    ui.settings().Preset(kSettingsSection, key, value);
  }
};

// An absent AllowAnyFrequency is written back as "0", and it is the only write. A key that is
// present but empty is treated differently: the last test of this file expects no write for it.
TEST_F(AppSettingsTest, EmptySectionGivesDefaultsAndWritesAllowAnyFrequency) {
  ReadAppSettings();
  const AppSettingsState& s = AppSettings();
  EXPECT_EQ(s.Com, 0);
  EXPECT_EQ(s.DataDir, "");
  EXPECT_EQ(s.TemplateFile, "");
  EXPECT_TRUE(s.UseTemplate);
  EXPECT_FALSE(s.AllowAnyFrequency);
  EXPECT_TRUE(s.AutoSplinterFix);
  EXPECT_EQ(BandLimits().vhf_low, 100000);
  EXPECT_EQ(BandLimits().uhf_high, 470000);

  ASSERT_EQ(ui.settings().writes().size(), 1u);
  EXPECT_EQ(ui.settings().writes()[0].section, "Corvane");
  EXPECT_EQ(ui.settings().writes()[0].key, "AllowAnyFrequency");
  EXPECT_EQ(ui.settings().writes()[0].value, "0");
}

// The texts are 209 and 222 characters long, so a length limit like the 19 characters of Com would
// show here.
TEST_F(AppSettingsTest, TextsAreKeptWhole) {
  const std::string long_dir = "/home/op/" + std::string(200, 'd');
  Preset("DataDir", long_dir);
  Preset("TemplateFile", long_dir + "/template.rdf");
  ReadAppSettings();
  EXPECT_EQ(AppSettings().DataDir, long_dir);
  EXPECT_EQ(AppSettings().TemplateFile, long_dir + "/template.rdf");
}

struct ComCase {
  const char* text;
  int expected;
};

class ComSetting : public AppSettingsTest,
                   public ::testing::WithParamInterface<ComCase> {};

// Digits count up to the first other character, so "4ttyUSB" gives 4, while "COM1" starts with a
// letter and gives 0. A negative number becomes 0 and does not lose its sign: "-3" is 0, not 3.
TEST_P(ComSetting, ReadsLeadingNumberAndNeverNegative) {
  Preset("Com", GetParam().text);
  ReadAppSettings();
  EXPECT_EQ(AppSettings().Com, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComSetting,
    ::testing::Values(ComCase{"0", 0}, ComCase{"3", 3}, ComCase{"-3", 0},
                      ComCase{"12", 12}, ComCase{"4ttyUSB", 4},
                      ComCase{"COM1", 0}, ComCase{"", 0},
                      // Only the first 19 characters are read.
                      ComCase{"0000000000000000002", 2},
                      ComCase{"00000000000000000002", 0}));

// One key, the text it holds (nullopt: absent) and the resulting switch.
struct FlagCase {
  const char* key;
  // Absent and empty are separate cases: AutoSplinterFix is on when the key is absent but off when
  // its text is empty.
  std::optional<std::string> text;
  bool expected;
};

// The last return serves AutoSplinterFix and also any key not named above. A new switch in the
// table needs its own line here, or its cases would check the wrong field.
bool FlagValue(const std::string& key) {
  const AppSettingsState& s = AppSettings();
  if (key == "UseTemplate") return s.UseTemplate;
  if (key == "AllowAnyFrequency") return s.AllowAnyFrequency;
  if (key == "Backups") return s.Backups;
  return s.AutoSplinterFix;
}

class FlagSetting : public AppSettingsTest,
                    public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagSetting, ReadsAsTheTextSays) {
  if (GetParam().text) Preset(GetParam().key, *GetParam().text);
  ReadAppSettings();
  EXPECT_EQ(FlagValue(GetParam().key), GetParam().expected);
}

// The same text can mean different things under different keys: an empty one leaves UseTemplate on
// but turns AllowAnyFrequency and AutoSplinterFix off. Words are not understood either, so "off"
// keeps UseTemplate on, and "on" reads as the number 0 and switches AutoSplinterFix off.
INSTANTIATE_TEST_SUITE_P(Texts, FlagSetting,
                         ::testing::Values(
                             // On unless the text begins with '0'.
                             FlagCase{"UseTemplate", std::nullopt, true},
                             FlagCase{"UseTemplate", "0", false},
                             FlagCase{"UseTemplate", "0n", false},
                             FlagCase{"UseTemplate", "", true},
                             FlagCase{"UseTemplate", "1", true},
                             FlagCase{"UseTemplate", "off", true},
                             // On only when the text begins with '1'.
                             FlagCase{"AllowAnyFrequency", std::nullopt, false},
                             FlagCase{"AllowAnyFrequency", "1", true},
                             FlagCase{"AllowAnyFrequency", "1yes", true},
                             FlagCase{"AllowAnyFrequency", "0", false},
                             FlagCase{"AllowAnyFrequency", "", false},
                             FlagCase{"AllowAnyFrequency", "X", false},
                             FlagCase{"AllowAnyFrequency", "yes", false},
                             // A number: on when not zero.
                             FlagCase{"AutoSplinterFix", std::nullopt, true},
                             FlagCase{"AutoSplinterFix", "1", true},
                             FlagCase{"AutoSplinterFix", "007", true},
                             FlagCase{"AutoSplinterFix", "0", false},
                             FlagCase{"AutoSplinterFix", "000", false},
                             FlagCase{"AutoSplinterFix", "", false},
                             FlagCase{"AutoSplinterFix", "on", false},
                             // On unless the text begins with '0'.
                             FlagCase{"Backups", std::nullopt, true},
                             FlagCase{"Backups", "0", false},
                             FlagCase{"Backups", "1", true},
                             FlagCase{"Backups", "no", true}));

// The first reading has no BackupDays key and gives 365. After that a leading blank is skipped and
// the number ends at the first other character, so " 90 days" gives 90. "-5" is raised to 0, and
// "many" holds no number and also gives 0, so a mistyped text keeps all backups instead of
// removing some.
TEST_F(AppSettingsTest, BackupDaysIsADayCountWhereZeroOrLessKeepsAll) {
  ReadAppSettings();
  EXPECT_EQ(AppSettings().BackupDays, 365);
  for (const auto& [text, days] : std::vector<std::pair<std::string, int>>{
           {"30", 30}, {" 90 days", 90}, {"0", 0}, {"-5", 0}, {"many", 0}}) {
    Preset("BackupDays", text);
    ReadAppSettings();
    EXPECT_EQ(AppSettings().BackupDays, days) << text;
  }
}

// The widened bands meet without a gap, VHF ending at 299999 and UHF starting at 300000. A text
// that is already "1" is not written back.
TEST_F(AppSettingsTest, AllowAnyFrequencyWidensTheBandLimits) {
  Preset("AllowAnyFrequency", "1");
  ReadAppSettings();
  EXPECT_EQ(BandLimits().vhf_low, 60000);
  EXPECT_EQ(BandLimits().vhf_high, 299999);
  EXPECT_EQ(BandLimits().uhf_low, 300000);
  EXPECT_EQ(BandLimits().uhf_high, 999999);
  EXPECT_TRUE(ui.settings().writes().empty());
}

TEST_F(AppSettingsTest, OtherAllowAnyFrequencyTextsRestoreTheDefaultLimits) {
  // Starting from the wide limits shows that the reading sets the defaults again; if it merely
  // left the limits alone, the checks below would fail.
  BandLimits() = kAnyFrequencyBandLimits;  // from an earlier reading
  Preset("AllowAnyFrequency", "2");
  ReadAppSettings();
  EXPECT_EQ(BandLimits().vhf_low, 100000);
  EXPECT_EQ(BandLimits().vhf_high, 180000);
  EXPECT_EQ(BandLimits().uhf_low, 420000);
  EXPECT_EQ(BandLimits().uhf_high, 470000);
}

// The match is on a capital X in first place, so "Xmas" is rewritten and "x" is not.
TEST_F(AppSettingsTest, AllowAnyFrequencyIsRewrittenOnlyWhenItBeginsWithX) {
  for (const char* text : {"X", "Xmas", "x", "0", ""}) {
    // A new backend for each text starts with an empty list of writes, so the count below belongs
    // to this pass alone.
    ScriptedUi local_ui;
    local_ui.settings().Preset(kSettingsSection, "AllowAnyFrequency", text);
    ReadAppSettings();
    // For the empty text this reads the terminating zero, which is not 'X', so no write is
    // expected.
    const bool expect_write = text[0] == 'X';
    ASSERT_EQ(local_ui.settings().writes().size(), expect_write ? 1u : 0u)
        << "text \"" << text << "\"";
    if (expect_write) {
      EXPECT_EQ(local_ui.settings().writes()[0].value, "0");
      EXPECT_EQ(
          local_ui.settings().Read(kSettingsSection, "AllowAnyFrequency", ""),
          "0");
    }
  }
}

}  // namespace
}  // namespace corvane
