// The catalog lookup: which languages the environment asks for, where the
// catalogs are found, and texts looked up, formatted, reordered and put in
// the plural a catalog gives; without a catalog every text stays English.
#include "platform/translation.h"

#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_help.h"
#include "cli/cli_options.h"
#include "document/rdf_file.h"
#include "locale_environment.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/test_catalog.h"

namespace corvane {
namespace {

struct LanguageCase {
  const char* what;
  std::map<std::string, std::string> env;
  std::vector<std::string> languages;
};

TEST(OperatorLanguages, FollowTheEnvironmentAsGettextDoes) {
  const LanguageCase cases[] = {
      {"nothing set", {}, {}},
      {"C", {{"LANG", "C"}}, {}},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {}},
      {"POSIX in LC_ALL", {{"LC_ALL", "POSIX"}}, {}},
      {"English", {{"LANG", "en_US.UTF-8"}}, {"en_US", "en"}},
      {"German from LANG", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {"LC_MESSAGES before LANG",
       {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
       {"ja_JP", "ja"}},
      {"LC_ALL before LC_MESSAGES",
       {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "de_AT.UTF-8@euro"}},
       {"de_AT", "de"}},
      {"LANGUAGE list before the locale",
       {{"LANGUAGE", "es:de"}, {"LANG", "ja_JP.UTF-8"}},
       {"es", "de", "ja_JP", "ja"}},
      {"LANGUAGE with the locale unset", {{"LANGUAGE", "de"}}, {"de"}},
      {"LANGUAGE beside C.UTF-8",
       {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}},
       {"ja"}},
      {"LANGUAGE ignored in the C locale itself",
       {{"LANGUAGE", "de"}, {"LC_ALL", "C"}},
       {}},
      {"an empty LANGUAGE counts for nothing",
       {{"LANGUAGE", ""}, {"LANG", "C.UTF-8"}},
       {}},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Environment env(c.env);
    EXPECT_EQ(OperatorLanguages(), c.languages);
  }
}

TEST(CatalogFolder, BuildFolderThenInstalledTree) {
  ScratchFolder folder("corvane-catalogs");
  // A build folder: the cache and its compiled catalogs beside the program.
  const std::string build = folder.Sub("build");
  WriteFileBytes(build + "/CMakeCache.txt", {});
  folder.Sub("build/locale");
  EXPECT_EQ(CatalogFolderFor(build + "/corvane"), build + "/locale");
  // An installed tree: bin/ beside share/locale.
  folder.Sub("usr");
  folder.Sub("usr/bin");
  folder.Sub("usr/share");
  const std::string installed = folder.Sub("usr/share/locale");
  EXPECT_EQ(CatalogFolderFor(folder.path() + "/usr/bin/corvane"), installed);
  // Neither: the folder the build was configured to install to.
  folder.Sub("elsewhere");
  EXPECT_EQ(CatalogFolderFor(folder.path() + "/elsewhere/corvane"),
            std::string(CORVANE_INSTALLED_LOCALE_DIR));
}

// Compiles the catalog `po` as language "xx" under `folder`.
void CompileCatalog(const ScratchFolder& folder, const std::string& po) {
  std::string failed_command;
  ASSERT_TRUE(CompileTestCatalog(folder, po, &failed_command))
      << failed_command;
}

// A catalog "xx" of a few texts, with two plural forms, read for the test.
class Catalog : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string po =
        "msgid \"\"\n"
        "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
        "msgid \"Undone\"\nmsgstr \"Rückgängig gemacht\"\n\n"
        "msgid \"Left\"\nmsgstr \"Links\"\n\n"
        "msgid \"Page\"\nmsgstr \"Paging\"\n\n"
        "msgctxt \"printout\"\nmsgid \"Page\"\nmsgstr \"Seite\"\n\n"
        "msgctxt \"joiner\"\nmsgid \", \"\nmsgstr \"、\"\n\n"
        "#, c-format\nmsgid \"%1$s %2$d channel into the %3$s Side from "
        "channel %4$d\"\n"
        "msgid_plural \"%1$s %2$d channels into the %3$s Side from channel "
        "%4$d\"\n"
        "msgstr[0] \"%2$d Kanal ab Kanal %4$d auf die Seite %3$s: %1$s\"\n"
        "msgstr[1] \"%2$d Kanäle ab Kanal %4$d auf die Seite %3$s: %1$s\"\n\n"
        "#, c-format\nmsgid \"Not a radio data file:\\n%s\"\n"
        "msgstr \"Keine Funkgerätedatei:\\n%1$s\"\n\n"
        "#, c-format\nmsgid \"Receive %.3f MHz\"\nmsgstr \"Empfang %.3f "
        "MHz\"\n\n"
        "msgid \"Cannot open port.\"\nmsgstr \"Port lässt sich nicht "
        "öffnen.\"\n";
    CompileCatalog(folder_, po);
    env_ = std::make_unique<Environment>(
        std::map<std::string, std::string>{{"LANGUAGE", "xx"}});
    StartTranslations(folder_.path());
  }
  void TearDown() override {
    env_.reset();
    std::setlocale(LC_MESSAGES, "C");
    bindtextdomain(kTextDomain, "/nonexistent");
  }

  ScratchFolder folder_{"corvane-catalog"};
  std::unique_ptr<Environment> env_;
};

TEST_F(Catalog, TextsAreLookedUpAndUnknownOnesStayEnglish) {
  EXPECT_STREQ(Tr("Undone"), "Rückgängig gemacht");
  EXPECT_EQ(Tr(std::string("Left")), "Links");
  EXPECT_STREQ(Tr("Redone"), "Redone");
  // The empty text is no lookup (it would give the catalog's header).
  EXPECT_STREQ(Tr(""), "");
}

// The same English text in a context of its own has a translation of its
// own; a context the catalog lacks gives the English, not the text's
// translation without context.
TEST_F(Catalog, TextsOfAContextHaveTheirOwnTranslation) {
  EXPECT_STREQ(Tr("Page"), "Paging");
  EXPECT_STREQ(TrContext("printout", "Page"), "Seite");
  EXPECT_STREQ(TrContext("paging", "Page"), "Page");
  EXPECT_STREQ(TrContext("printout", "Left"), "Left");
  EXPECT_STREQ(ListSeparator(), "、");
  EXPECT_STREQ(SentenceEnd(), ".");
  EXPECT_STREQ(TrContext("printout", ""), "");
}

TEST_F(Catalog, FormatsTakeTheirValuesInTheTranslationsOrder) {
  EXPECT_EQ(TrFormatPlural(1,
                           "%1$s %2$d channel into the %3$s Side from "
                           "channel %4$d",
                           "%1$s %2$d channels into the %3$s Side from "
                           "channel %4$d",
                           "Merged", 1, Tr("Left"), 7),
            "1 Kanal ab Kanal 7 auf die Seite Links: Merged");
  EXPECT_EQ(TrFormatPlural(3,
                           "%1$s %2$d channel into the %3$s Side from "
                           "channel %4$d",
                           "%1$s %2$d channels into the %3$s Side from "
                           "channel %4$d",
                           "Merged", 3, Tr("Left"), 7),
            "3 Kanäle ab Kanal 7 auf die Seite Links: Merged");
  // A file message names its file where the translation says, whatever the
  // name holds.
  EXPECT_EQ(TextWithArgument("Not a radio data file:\n%s", "/tmp/%d.rdf"),
            "Keine Funkgerätedatei:\n/tmp/%d.rdf");
}

TEST_F(Catalog, NumbersKeepTheRadiosForm) {
  KeepNumbersInCForm();
  EXPECT_EQ(TrFormat("Receive %.3f MHz", 146.52), "Empfang 146.520 MHz");
}

TEST_F(Catalog, LinesOfAJoinedMessageAreEachLookedUp) {
  EXPECT_EQ(TrLines("Cannot open port.\n/dev/ttyUSB0: busy\nUndone"),
            "Port lässt sich nicht öffnen.\n/dev/ttyUSB0: busy\nRückgängig "
            "gemacht");
  EXPECT_EQ(TrLines("Not a radio data file:\n%s"),
            "Keine Funkgerätedatei:\n%1$s");
}

// The tool's help is one text of the catalog, the exit statuses another.
TEST(TerminalHelp, IsLookedUp) {
  const std::string english = CliHelp(CliCommand::kNone);
  const std::size_t statuses = english.find("Exit status:");
  ASSERT_NE(statuses, std::string::npos);
  const std::string text = english.substr(0, statuses);
  ScratchFolder folder("corvane-catalog");
  CompileCatalog(folder,
                 "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                 "charset=UTF-8\\n\"\n\nmsgid " +
                     PoQuoted(text) + "\nmsgstr " +
                     PoQuoted("Aufruf: corvane-cli BEFEHL [OPTIONEN]\n") +
                     "\n");
  Environment env(std::map<std::string, std::string>{{"LANGUAGE", "xx"}});
  StartTranslations(folder.path());
  EXPECT_EQ(
      CliHelp(CliCommand::kNone),
      "Aufruf: corvane-cli BEFEHL [OPTIONEN]\n" + english.substr(statuses));
  std::setlocale(LC_MESSAGES, "C");
  bindtextdomain(kTextDomain, "/nonexistent");
}

TEST(NoCatalog, EveryTextStaysAsItIs) {
  Environment env(std::map<std::string, std::string>{{"LANG", "C.UTF-8"}});
  StartTranslations("/nonexistent");
  EXPECT_STREQ(Tr("Undone"), "Undone");
  EXPECT_EQ(TrFormat("Undone: %s", "Merge"), "Undone: Merge");
  EXPECT_STREQ(TrContext("printout", "Page"), "Page");
  EXPECT_STREQ(ListSeparator(), ", ");
  EXPECT_STREQ(SentenceEnd(), ".");
  EXPECT_EQ(TrFormatPlural(1, "%d channel", "%d channels", 1), "1 channel");
  EXPECT_EQ(TrFormatPlural(2, "%d channel", "%d channels", 2), "2 channels");
  EXPECT_EQ(TrLines("a\nb"), "a\nb");
  EXPECT_EQ(TextWithArgument("Cannot open file:\n%s", "x%sy"),
            "Cannot open file:\nx%sy");
}

}  // namespace
}  // namespace corvane
