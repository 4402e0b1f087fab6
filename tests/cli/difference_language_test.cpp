// The lines of a difference in the operator's language, with the catalogs
// this build compiled: what a German or Japanese operator reads in the
// Compare window and from corvane-cli diff. Frequencies, tones, channel
// numbers and offsets keep the radio's form.
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli_process.h"
#include "document/rdf_file.h"
#include "locale_environment.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/clone_image_layout.h"
#include "model/document_difference.h"
#include "model/general_settings.h"
#include "model/new_document.h"
#include "platform/testing/scratch_folder.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Left 12 at 146.520 with tone 88.5 encode, named RPTR; Right 3 programmed.
RadioDoc Base() {
  // Frequencies go in as counts of 10 Hz: 14652000 is 146.520 MHz, which the expected lines show
  // as "146.520". The calls below fill the fields that the cases later change, so each expected
  // line has a known value on the left of its arrow.
  RadioDoc doc;
  InitRadioDoc(doc);
  SetChannelProgrammed(doc, Side::kLeft, 12, true);
  std::uint8_t* r = ChannelRecordAt(doc, Side::kLeft, 12);
  SetRxFrequency(r, 14652000);
  SetToneMode(r, ToneMode::kEncode);
  // An index into the tone list, not a frequency: the expected lines show index 8 as 88.5.
  SetToneIndex(r, 8);
  SetAlphaText(doc, ChannelIndex(Side::kLeft, 12), "RPTR");
  WriteAlphaTag(doc, Side::kLeft, 12, "RPTR");
  SetHasAlphaTag(r, true);
  // The second channel is here for the case that clears Right 3; without it that case would have
  // no programmed channel to turn free.
  SetChannelProgrammed(doc, Side::kRight, 3, true);
  SetRxFrequency(ChannelRecordAt(doc, Side::kRight, 3), 44600000);
  RefreshOperatingChannels(doc);
  return doc;
}

// Left 12 moved to 146.540 with its tone off.
void RetuneLeft12(RadioDoc& doc) {
  std::uint8_t* r = ChannelRecordAt(doc, Side::kLeft, 12);
  SetRxFrequency(r, 14654000);
  // The tone index stays at 8, yet the expected line ends in a plain "kein": with the mode off,
  // the stored tone is not shown.
  SetToneMode(r, ToneMode::kNone);
}

void FlipFreeBytes(RadioDoc& doc) {
  // Flipping a bit makes each byte differ from whatever the new document holds there, where a
  // fixed value might happen to match. A second call on the same document would undo the first.
  for (int offset : {0xB19, 0xB1A, 0xD60}) ImageByte(doc, offset) ^= 0x10;
}

// One change and what it reads as in two languages. The lists are compared whole, so an extra,
// missing or reordered line fails the case.
struct LanguageCase {
  const char* what;
  // A plain function pointer takes both the named functions above and the lambdas in the table, as
  // long as these capture nothing.
  void (*change)(RadioDoc&);
  std::vector<std::string> german;
  std::vector<std::string> japanese;
};

// Each change is applied to its own copy of Base(), so the order of the rows does not matter and
// no row sees the change of another. The last row pins that equal documents give one line saying
// so, not an empty list.
const LanguageCase kCases[] = {
    {"a channel's fields",
     RetuneLeft12,
     {"Kanal 12 links: Empfang 146.520 → 146.540; Ton 88.5 Encoder → kein"},
     {"左チャンネル 12: 受信 146.520 → 146.540; トーン 88.5 エンコード → "
      "なし"}},
    {"a channel's list and check box values",
     [](RadioDoc& d) {
       std::uint8_t* r = ChannelRecordAt(d, Side::kLeft, 12);
       SetPageMode(r, 3);
       SetAmReceive(r, true);
     },
     {"Kanal 12 links: Paging Keine → Code; AM-Empfang aus → ein"},
     {"左チャンネル 12: ページ なし → コード; AM 受信 オフ → オン"}},
    {"a channel cleared",
     [](RadioDoc& d) { ClearChannel(d, Side::kRight, 3); },
     {"Kanal 3 rechts: programmiert → frei"},
     {"右チャンネル 3: 登録済み → 空き"}},
    {"a list setting, by the panel's label",
     [](RadioDoc& d) { SetImageField(d, kBatterySaverBits, 6); },
     {"Batteriesparfunktion: Automatisch → 1 Sekunde"},
     {"バッテリーセーブ: 自動 → 1 秒"}},
    {"a check box of a group, by the group's and the box's labels",
     [](RadioDoc& d) { SetImageField(d, kLockPttBit, 1); },
     {"Sperrschalter – PL - Sendetaste: aus → ein"},
     {"ロックスイッチの対象 (PL - PTT スイッチ): オフ → オン"}},
    {"one byte outside the fields",
     [](RadioDoc& d) { ImageByte(d, 0xB19) ^= 0x10; },
     {"1 Byte außerhalb der bearbeiteten Felder weicht ab: 0xB19"},
     {"編集したフィールドの外で 1 バイトが異なります: 0xB19"}},
    {"three bytes outside the fields",
     FlipFreeBytes,
     {"3 Bytes außerhalb der bearbeiteten Felder weichen ab: 0xB19, 0xB1A, "
      "0xD60"},
     {"編集したフィールドの外で 3 バイトが異なります: 0xB19, 0xB1A, 0xD60"}},
    {"nothing",
     [](RadioDoc&) {},
     {"Die beiden Dokumente sind gleich."},
     {"2 つのドキュメントは同じです。"}},
};

// The catalogs of this build, in the language a test chooses.
class DifferenceInLanguage : public ::testing::Test {
 protected:
  void Use(const char* language) {
    // LANGUAGE is in place before the translations start. With GNU gettext it names the languages
    // to look for, ahead of the locale's own.
    env_ = std::make_unique<Environment>(
        std::map<std::string, std::string>{{"LANGUAGE", language}});
    StartTranslations(CORVANE_BUILD_LOCALE_DIR);
  }
  void TearDown() override {
    // Locale and catalog binding belong to the whole process and outlive the fixture. In the "C"
    // locale gettext returns the source strings, and the folder bound below holds no catalog, so a
    // later test in this process reads English again.
    env_.reset();
    std::setlocale(LC_MESSAGES, "C");
    bindtextdomain(kTextDomain, "/nonexistent");
  }

  // Each case's change described in the language in use: its `lines`.
  void ExpectLines(std::vector<std::string> LanguageCase::*lines) {
    // The pointer to member picks the language column, so one loop serves both tests. The base is
    // passed first and the changed document second, which puts the old value left of the arrow.
    const RadioDoc base = Base();
    for (const LanguageCase& c : kCases) {
      SCOPED_TRACE(c.what);
      RadioDoc changed = base;
      c.change(changed);
      EXPECT_EQ(DescribeDifference(base, changed, CompareScope::kDocument),
                c.*lines);
    }
  }

  // Made in Use(), once the language is known, and held until TearDown() so that the setting lasts
  // through the test body.
  std::unique_ptr<Environment> env_;
};

TEST_F(DifferenceInLanguage, GermanLines) {
  Use("de");
  ExpectLines(&LanguageCase::german);
}

TEST_F(DifferenceInLanguage, JapaneseLines) {
  Use("ja");
  ExpectLines(&LanguageCase::japanese);
}

// The same lines in English, as every English test reads them.
TEST_F(DifferenceInLanguage, EnglishWithoutACatalogOfTheLanguage) {
  // Translations are started here too, so this covers a lookup that finds no catalog and falls
  // back to the source strings. With both changes made, it also pins the order: channel lines come
  // before the bytes outside the fields.
  Use("fr");
  const RadioDoc base = Base();
  RadioDoc changed = base;
  RetuneLeft12(changed);
  FlipFreeBytes(changed);
  EXPECT_EQ(DescribeDifference(base, changed, CompareScope::kDocument),
            (std::vector<std::string>{
                "Left 12: Receive 146.520 → 146.540; Tone 88.5 "
                "encode → none",
                "3 bytes outside the edited fields differ: 0xB19, 0xB1A, "
                "0xD60"}));
}

TEST_F(DifferenceInLanguage, TerminalDiffSpeaksGerman) {
  ScratchFolder folder("corvane-cli");
  // Takes the document by value: the summary is rebuilt in the copy that is written, and the
  // caller's document stays as it was.
  auto save = [&](RadioDoc doc, const char* name) {
    BuildChannelSummary(doc);
    const std::string path = folder.File(name);
    EXPECT_TRUE(WriteRdfFile(doc, path).ok());
    return path;
  };
  const RadioDoc base = Base();
  RadioDoc changed = base;
  RetuneLeft12(changed);
  FlipFreeBytes(changed);
  const std::string a = save(base, "a.rdf");
  const std::string b = save(changed, "b.rdf");
  Use("de");
  // No argument names a language: the German output rests on Use("de") alone.
  const cli_test::CliResult cli =
      cli_test::RunCli({"diff", a, b}, folder.path());
  // The exit status tells a script the result without reading the text: 5 when the files differ, 0
  // when they are the same, as the second run below shows.
  EXPECT_EQ(cli.status, 5) << cli.err;
  EXPECT_EQ(cli.out,
            "Kanal 12 links: Empfang 146.520 → 146.540; Ton 88.5 "
            "Encoder → kein\n"
            "3 Bytes außerhalb der bearbeiteten Felder weichen ab: 0xB19, "
            "0xB1A, 0xD60\n");
  EXPECT_TRUE(cli.err.empty()) << cli.err;
  const cli_test::CliResult same =
      cli_test::RunCli({"diff", a, a}, folder.path());
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "Die beiden Dokumente sind gleich.\n");
}

}  // namespace
}  // namespace corvane
