// Opening the radio data file named on the command line at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/splinter_repair.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::DocBytes;
using shelltest::InDirectory;
using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteFileBytes;
using shelltest::WriteRadioFileAt;
using Args = std::vector<std::string>;

// Checks how a start-up argument list is read and what opening the named file does to the running
// program. Plain tests pass literal lists to HasDebugSwitch, FileArgument and CommandLineFilePath.
// Fixture tests put real files in a scratch directory, run CommandLineOpen or the window's
// HandOverFile, and then read the shared state: CurrentDoc, Files, AppSettings and what the
// scripted ui recorded. The window has to exist and NewDocument has to have run before a file is
// opened, because the failure cases compare against that untitled document.
TEST(CommandLine, DebugSwitchInEitherSpelling) {
  EXPECT_TRUE(HasDebugSwitch({"--debug"}));
  EXPECT_TRUE(HasDebugSwitch({"/debug"}));
  EXPECT_TRUE(HasDebugSwitch({"radio.rdf", "--debug"}));
  EXPECT_FALSE(HasDebugSwitch({}));
  // The whole argument has to match: "/debugger" begins with the switch and the path below
  // contains the word, yet neither counts.
  EXPECT_FALSE(HasDebugSwitch({"/debugger"}));
  EXPECT_FALSE(HasDebugSwitch({"/home/op/debug/radio.rdf"}));
  // "--" ends the switches, so the "--debug" after it is a file name; FileArgument reads the same
  // marker below.
  EXPECT_FALSE(HasDebugSwitch({"--", "--debug"}));
}

TEST(CommandLine, FileIsTheFirstArgumentThatIsNoSwitch) {
  EXPECT_EQ(FileArgument({}), "");
  EXPECT_EQ(FileArgument({"--debug"}), "");
  EXPECT_EQ(FileArgument({"/debug", "-x"}), "");
  EXPECT_EQ(FileArgument({"--debug", "a.rdf", "b.rdf"}), "a.rdf");
  // A leading slash alone makes no switch, otherwise absolute paths could not be opened; "/debug"
  // is the slash form that FileArgument skips above.
  EXPECT_EQ(FileArgument({"/home/op/a"}), "/home/op/a");
  EXPECT_EQ(FileArgument({"--", "--odd name"}), "--odd name");
  EXPECT_EQ(FileArgument({"my radio.rdf"}), "my radio.rdf");
}

class CommandLineOpenTest : public ShellTest {
 protected:
  void SetUp() override {
    window = &CreateWindow();
    NewDocument();
    // Copied after NewDocument, so a test can compare whole documents to show that a refused or
    // empty open left the current one alone.
    fresh = CurrentDoc();
  }
  // The canonical form of the scratch directory (no symbolic links), as the
  // current directory reports it.
  std::string Cwd() const { return std::filesystem::current_path().string(); }

  ScratchDir dir;
  TestMainWindow* window = nullptr;
  RadioDoc fresh;
};

// What a command line names, and the file that is then opened (relative
// to the current directory).
struct OpenCase {
  Args args;
  // The file name expected after the extension is added and the path is tidied, not the text the
  // user typed.
  const char* opened;
};

class CommandLineOpens : public CommandLineOpenTest,
                         public ::testing::WithParamInterface<OpenCase> {};

TEST_P(CommandLineOpens, OpensTheNamedFile) {
  const OpenCase& c = GetParam();
  // Relative names resolve against the current directory, so the test has to be inside the scratch
  // directory before it writes or opens anything.
  InDirectory in(dir.path());
  std::filesystem::create_directories("sub/my.dir");
  // The file is stored under the expected name, not the typed one. For {"radio"} just "radio.rdf"
  // exists, so the open succeeds only if the extension is added.
  const Bytes file = WriteRadioFileAt(Cwd() + "/" + c.opened, "from the shell");

  CommandLineOpen(c.args);

  const std::string path = Cwd() + "/" + c.opened;
  // The streamed text is evaluated only when the check fails, so at(0) is not reached while the
  // message list is empty.
  EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().at(0);
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
  EXPECT_EQ(Files().FilePath, path);
  EXPECT_EQ(Files().FileTitle, std::filesystem::path(path).filename().string());
  EXPECT_FALSE(Files().UntitledFlag);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - " + Files().FileTitle);
  EXPECT_EQ(panel().ItemText(107), "from the shell");
  // The data directory follows the opened file: "sub/my.dir/radio" leaves it at "sub/my.dir" below
  // the current directory.
  EXPECT_EQ(AppSettings().DataDir,
            std::filesystem::path(path).parent_path().string());
}

// An extension already given is kept, in its own case. The dot in "sub/my.dir/radio" belongs to a
// folder and does not count as one, so ".rdf" is still added; "./sub//radio" checks that the
// stored path is normalised.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineOpens,
    ::testing::Values(OpenCase{{"radio"}, "radio.rdf"},
                      OpenCase{{"radio.rdf"}, "radio.rdf"},
                      OpenCase{{"Radio.RDF"}, "Radio.RDF"},
                      OpenCase{{"radio.dat"}, "radio.dat"},
                      OpenCase{{"--debug", "radio"}, "radio.rdf"},
                      OpenCase{{"/debug", "radio"}, "radio.rdf"},
                      OpenCase{{"sub/radio"}, "sub/radio.rdf"},
                      OpenCase{{"./sub//radio"}, "sub/radio.rdf"},
                      OpenCase{{"sub/my.dir/radio"}, "sub/my.dir/radio.rdf"},
                      OpenCase{{"my radio"}, "my radio.rdf"}));

TEST_F(CommandLineOpenTest, AbsoluteNameWithoutExtension) {
  const Bytes file = WriteRadioFileAt(dir.File("abs.rdf"), "");
  CommandLineOpen({dir.File("abs")});
  EXPECT_EQ(Files().FilePath, dir.File("abs.rdf"));
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
}

TEST_F(CommandLineOpenTest, OnlySwitchesOpenNothingAndShowNothing) {
  for (const Args& args : {Args{}, Args{"--debug"}, Args{"/debug"},
                           Args{"--debug", "-style=fusion"}, Args{""}}) {
    CommandLineOpen(args);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(CurrentDoc(), fresh);
    EXPECT_TRUE(Files().UntitledFlag);
  }
  // Checked after the loop, so it covers all the argument lists: none of them may store a setting.
  EXPECT_TRUE(ui.settings().writes().empty());
}

// The name is resolved before the open is tried, so the message shows the full path with ".rdf"
// although "missing" was typed.
TEST_F(CommandLineOpenTest, MissingFileShowsItsAbsolutePathAndKeepsTheNewDoc) {
  InDirectory in(dir.path());
  CommandLineOpen({"--debug", "missing"});
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Cannot open file:\n" + Cwd() +
                "/missing.rdf\nNo such file or directory");
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kError);
  EXPECT_EQ(ui.messages()[0].owner, window);
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_EQ(Files().FileTitle, "NONAME.RDF");
  EXPECT_EQ(window->Title(), "Corvane - NONAME.RDF");
}

TEST_F(CommandLineOpenTest, DataDirIsWrittenOnlyWhenItChanges) {
  WriteRadioFileAt(dir.File("a.rdf"), "");
  // Already the folder of a.rdf, so the first open has nothing new to store. The second open finds
  // another value and writes once.
  AppSettings().DataDir = dir.path();
  CommandLineOpen({dir.File("a.rdf")});
  EXPECT_TRUE(ui.settings().writes().empty());

  AppSettings().DataDir = "/elsewhere";
  CommandLineOpen({dir.File("a.rdf")});
  ASSERT_EQ(ui.settings().writes().size(), 1u);
  EXPECT_EQ(ui.settings().writes()[0].key, "DataDir");
  EXPECT_EQ(ui.settings().writes()[0].value, dir.path());
}

TEST_F(CommandLineOpenTest, DoesNotRepairSplinterFlags) {
  AppSettings().AutoSplinterFix = true;
  RadioDoc doc;
  InitRadioDoc(doc);
  std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, 1);
  // 14651250 stands for 146.5125 MHz, counted in steps of 10 Hz. Flag 0 contradicts that fraction
  // of a kHz, which is what File > Open would correct with AutoSplinterFix on; the command line
  // has to load the bytes unchanged.
  SetRxFrequency(record, 14651250);
  SetSplinterFlag(record, 0);
  WriteFileBytes(dir.File("old.rdf"), DocBytes(doc));

  CommandLineOpen({dir.File("old.rdf")});
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// A file opened from the desktop while Corvane runs comes from a second
// start: the running window asks to save its changes first, then opens the
// file as the command line would.
TEST_F(CommandLineOpenTest, HandedOverFileOpensAfterTheSavePrompt) {
  const Bytes file = WriteRadioFileAt(dir.File("club.rdf"), "club");
  panel().Click(118);  // an unsaved change: "Keypad beep"
  // Queued before the hand-over, because the prompt is shown and answered inside that call.
  ui.Answer(Answer::kNo);

  window->HandOverFile(dir.File("club.rdf"));

  // The save prompt is the sole message, so the open that followed reported no error.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "NONAME.RDF has been changed.\nSave file before closing?");
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
  EXPECT_EQ(Files().FilePath, dir.File("club.rdf"));
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - club.rdf");
}

TEST_F(CommandLineOpenTest, HandedOverFileIsNotOpenedWhenThePromptIsCancelled) {
  WriteRadioFileAt(dir.File("club.rdf"), "club");
  panel().Click(118);
  ui.Answer(Answer::kCancel);

  window->HandOverFile(dir.File("club.rdf"));

  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - NONAME.RDF");
}

// Nothing was changed, so no save prompt comes first and the single message is the open error.
TEST_F(CommandLineOpenTest, HandedOverFileThatCannotBeReadKeepsTheDocument) {
  window->HandOverFile(dir.File("missing.rdf"));
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, "Cannot open file:\n" +
                                       dir.File("missing.rdf") +
                                       "\nNo such file or directory");
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_TRUE(Files().UntitledFlag);
}

// Pure name work: no file is created here. Without a file argument the result is empty, and a bare
// name is joined to the current directory.
TEST(CommandLine, FilePathIsAbsoluteWithTheRadioExtension) {
  EXPECT_EQ(CommandLineFilePath({"--debug"}), "");
  EXPECT_EQ(CommandLineFilePath({"/home/op/club"}), "/home/op/club.rdf");
  EXPECT_EQ(CommandLineFilePath({"/home/op/club.dat"}), "/home/op/club.dat");
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(CommandLineFilePath({"club"}), cwd + "/club.rdf");
}

}  // namespace
}  // namespace corvane
