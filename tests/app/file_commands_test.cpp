// The File commands through the menu of a scripted main window: the save
// prompt, Open, Save, Save As, the caption and the data directory.
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::DocBytes;
using shelltest::ReadFileBytes;
using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteFileBytes;
using shelltest::WriteRadioFileAt;

// Drives New, Open, Save, Save As and Exit through the main window and checks what each leaves in
// CurrentDoc, Files, AppSettings, the caption and the files on disk. The scripted ui plays the
// user: Answer, NextOpenFile and NextSaveFile set a reply that must be in place before the command
// that asks for it, while messages() and file_requests() record what was shown. Tests that compare
// documents after a panel edit call StoreMainPanel first, so that their copy includes the edit.
// Many checks concern what must not change when a step is cancelled or fails.
constexpr const char* kQuestion =
    "NONAME.RDF has been changed.\nSave file before closing?";

class FileCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    // Set before NewDocument, which builds the path of the untitled document from it. The
    // assignment itself is not a settings write, so DataDirWrites() starts at 0.
    AppSettings().DataDir = dir.path();
    window = &CreateWindow();
    // Leaves exactly one entry in the window's titles(), from which later tests count.
    NewDocument();
  }

  // A change made through the panel, as the user would make it.
  void ChangeSomething() { panel().Click(118); }  // "Keypad beep"

  // Counts the stored changes of DataDir and ignores writes of other keys. The const_cast removes
  // the const that this method puts on ui, so that settings() can be called; nothing is modified.
  int DataDirWrites() const {
    int count = 0;
    for (const auto& w : const_cast<ScriptedUi&>(ui).settings().writes())
      if (w.key == "DataDir") ++count;
    return count;
  }

  ScratchDir dir;
  TestMainWindow* window = nullptr;
};

TEST_F(FileCommandsTest, NewDocumentIsUntitledInTheDataDirectory) {
  EXPECT_EQ(Files().FileTitle, "NONAME.RDF");
  EXPECT_EQ(Files().FilePath, dir.path() + "/NONAME.RDF");
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - NONAME.RDF");
  RadioDoc fresh;
  InitRadioDoc(fresh);
  EXPECT_EQ(CurrentDoc(), fresh);
}

TEST_F(FileCommandsTest, WithoutDataDirectoryNewDocumentIsNamedInTheCwd) {
  AppSettings().DataDir.clear();
  // Has to be in force before NewDocument, which falls back to the current directory when DataDir
  // is empty. The expected path is also taken from current_path(), as that may spell the scratch
  // directory differently from dir.path().
  shelltest::InDirectory in(dir.path());
  NewDocument();
  EXPECT_EQ(Files().FilePath,
            std::filesystem::current_path().string() + "/NONAME.RDF");
}

TEST_F(FileCommandsTest, NewOnAnUnchangedDocumentAsksNothing) {
  window->Command(kCmdNew);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(FileCommandsTest, CancelAtThePromptKeepsTheDocument) {
  ChangeSomething();
  // The panel is stored before the copy is taken, so that the copy holds the click; otherwise the
  // comparison after the cancelled command could differ for that reason alone.
  const RadioDoc before = [] {
    StoreMainPanel();
    return CurrentDoc();
  }();
  ui.Answer(Answer::kCancel);
  window->Command(kCmdNew);

  ASSERT_EQ(ui.messages().size(), 1u);
  const auto& box = ui.messages()[0];
  EXPECT_EQ(box.text, kQuestion);
  EXPECT_EQ(box.caption, "Corvane");
  EXPECT_EQ(box.icon, Icon::kQuestion);
  EXPECT_EQ(box.buttons, Buttons::kYesNoCancel);
  EXPECT_EQ(box.owner, window);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(Files().ModifiedFlag);
  // Item 118 is checked in a new document, so one click clears it; unchecked means that the edit
  // survived.
  EXPECT_FALSE(panel().IsChecked(118));  // the change is still shown
}

TEST_F(FileCommandsTest, NoAtThePromptDiscardsTheChanges) {
  ChangeSomething();
  ui.Answer(Answer::kNo);
  window->Command(kCmdNew);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_TRUE(panel().IsChecked(118));  // back to the new document's state
  // No means discard, so no save dialog may appear on the way to the new document.
  EXPECT_TRUE(ui.file_requests().empty());
}

TEST_F(FileCommandsTest, YesOnAnUntitledDocumentOpensSaveAsAndCancelKeepsIt) {
  ChangeSomething();
  ui.Answer(Answer::kYes);
  // An empty optional is a cancelled dialog. Saving was asked for and did not happen, so New has
  // to stop as well, or the edit would be lost.
  ui.NextSaveFile(std::nullopt);
  window->Command(kCmdNew);

  ASSERT_EQ(ui.file_requests().size(), 1u);
  EXPECT_EQ(ui.file_dialog_kinds()[0], ScriptedUi::FileDialogKind::kSave);
  EXPECT_EQ(ui.file_requests()[0].title, "Save Radio File");
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_FALSE(panel().IsChecked(118));
}

// Saving comes first and New second: the file must be written before the document is replaced, and
// the name just chosen must not stay on the new document.
TEST_F(FileCommandsTest, YesSavesAndThenTheNewDocumentFollows) {
  ChangeSomething();
  ui.Answer(Answer::kYes);
  ui.NextSaveFile(dir.File("mine.rdf"));
  window->Command(kCmdNew);

  const Bytes saved = ReadFileBytes(dir.File("mine.rdf"));
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kRadioDocSize));
  // The saved file holds the change; the window holds a new document.
  RadioDoc fresh;
  InitRadioDoc(fresh);
  EXPECT_NE(saved, DocBytes(fresh));
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_EQ(window->Title(), "Corvane - NONAME.RDF");
  EXPECT_TRUE(Files().UntitledFlag);
}

// A text edit in the panel has to reach the change check without any other item being touched; the
// prompt is the proof.
TEST_F(FileCommandsTest, EditingOnlyTheCommentCountsAsAChange) {
  panel().Type(107, "Field day 2026");
  ui.Answer(Answer::kCancel);
  window->Command(kCmdNew);
  ASSERT_EQ(ui.message_texts(), std::vector<std::string>{kQuestion});
}

TEST_F(FileCommandsTest, SaveOnAnUntitledDocumentBehavesAsSaveAs) {
  // Given without an extension on purpose: the file is expected at "first.rdf", and title and path
  // have to carry the completed name too.
  ui.NextSaveFile(dir.File("first"));
  window->Command(kCmdSave);

  ASSERT_EQ(ui.file_requests().size(), 1u);
  const FileDialogRequest& request = ui.file_requests()[0];
  EXPECT_EQ(request.title, "Save Radio File");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Radio Files (*.rdf)");
  EXPECT_EQ(request.filters[0].pattern, "*.rdf");
  EXPECT_EQ(request.filters[1].description, "All files (*.*)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.default_ext, "rdf");
  EXPECT_EQ(request.initial_dir, dir.path());
  EXPECT_EQ(request.initial_name, "NONAME.RDF");
  EXPECT_TRUE(request.confirm_overwrite);

  // Compared with the document as it stands after the save, because saving may rebuild the channel
  // summary inside CurrentDoc.
  EXPECT_EQ(ReadFileBytes(dir.File("first.rdf")), DocBytes(CurrentDoc()));
  EXPECT_EQ(Files().FileTitle, "first.rdf");
  EXPECT_EQ(Files().FilePath, dir.File("first.rdf"));
  EXPECT_FALSE(Files().UntitledFlag);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - first.rdf");
}

TEST_F(FileCommandsTest, SaveOfATitledDocumentWritesWithoutDialogOrCaption) {
  ui.NextSaveFile(dir.File("radio.rdf"));
  window->Command(kCmdSaveAs);
  // Counted after Save As has set its caption, so that a plain Save can be shown to add none.
  const std::size_t titles = window->titles().size();

  ChangeSomething();
  window->Command(kCmdSave);
  EXPECT_EQ(ui.file_requests().size(), 1u);  // only the Save As
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_EQ(ReadFileBytes(dir.File("radio.rdf")), DocBytes(CurrentDoc()));
  EXPECT_EQ(window->titles().size(), titles);
}

// The summary is built before the dialog is answered, so even a cancelled Save As alters
// CurrentDoc. That must not mark the document as modified.
TEST_F(FileCommandsTest, SaveAsBuildsTheChannelSummaryEvenWhenCancelled) {
  RadioDoc expected = CurrentDoc();
  BuildChannelSummary(expected);
  // Guards the test itself: if the summary were already up to date, the comparison below would
  // pass without anything having been built.
  ASSERT_NE(expected, CurrentDoc()) << "the summary should be new";
  ui.NextSaveFile(std::nullopt);
  window->Command(kCmdSaveAs);
  EXPECT_EQ(CurrentDoc(), expected);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
}

TEST_F(FileCommandsTest, AFailedSaveLeavesTheFileStateAlone) {
  ChangeSomething();
  // The folders do not exist and a save does not create them, so the write fails. The name, flags,
  // caption and data directory may change only after a successful save.
  ui.NextSaveFile(dir.path() + "/no/such/dir/radio.rdf");
  window->Command(kCmdSaveAs);

  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Cannot create file:\n" + dir.path() +
                "/no/such/dir/radio.rdf\nNo such file or directory");
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_EQ(Files().FileTitle, "NONAME.RDF");
  EXPECT_EQ(window->Title(), "Corvane - NONAME.RDF");
  EXPECT_EQ(DataDirWrites(), 0);
}

TEST_F(FileCommandsTest, AFailedSaveFromTheCloseRequestKeepsTheWindowOpen) {
  ui.NextSaveFile(dir.File("radio.rdf"));
  window->Command(kCmdSaveAs);
  ChangeSomething();
  std::filesystem::remove(dir.File("radio.rdf"));
  // A directory under the file's name makes the save fail although the document is titled and no
  // dialog is shown.
  std::filesystem::create_directory(dir.File("radio.rdf"));  // in the way

  ui.Answer(Answer::kYes);
  window->Close();
  EXPECT_FALSE(window->destroyed());
  EXPECT_TRUE(ui.help_requests().empty());
  EXPECT_TRUE(Files().ModifiedFlag);
  // The first message is the save prompt, the second the error. After a failed save the close has
  // to be abandoned, or the edit would go with the window.
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(
      ui.messages()[1].text,
      "Cannot create file:\n" + dir.File("radio.rdf") + "\nIs a directory");
}

TEST_F(FileCommandsTest, CloseRequestDestroysTheWindowOnceAllowed) {
  ChangeSomething();
  ui.Answer(Answer::kNo);
  // Exit passes through the same prompt as a close request. No lets it continue, and help is told
  // to quit once, which the cancelled and failed closes must not do.
  window->Command(kCmdExit);
  EXPECT_TRUE(window->destroyed());
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].kind, HelpKind::kQuit);
}

TEST_F(FileCommandsTest, CancelAtTheCloseRequestKeepsTheWindow) {
  ChangeSomething();
  ui.Answer(Answer::kCancel);
  window->Close();
  EXPECT_FALSE(window->destroyed());
  EXPECT_TRUE(ui.help_requests().empty());
}

TEST_F(FileCommandsTest, OpenReplacesTheDocumentAndNamesIt) {
  const Bytes file = WriteRadioFileAt(dir.File("field.rdf"), "Field day");
  ui.NextOpenFile(dir.File("field.rdf"));
  window->Command(kCmdOpen);

  // at(0) throws if no dialog was requested, so the test fails there instead of reading past the
  // end.
  const FileDialogRequest& request = ui.file_requests().at(0);
  EXPECT_EQ(ui.file_dialog_kinds()[0], ScriptedUi::FileDialogKind::kOpen);
  EXPECT_EQ(request.title, "Open Radio File");
  EXPECT_EQ(request.initial_name, "");
  EXPECT_EQ(request.initial_dir, dir.path());
  EXPECT_EQ(request.default_ext, "rdf");
  EXPECT_TRUE(request.must_exist);
  EXPECT_EQ(request.filters.size(), 2u);

  // Compares the entire document with the file's bytes, so opening may not alter anything on the
  // way in.
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
  EXPECT_EQ(Files().FileTitle, "field.rdf");
  EXPECT_EQ(Files().FilePath, dir.File("field.rdf"));
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_FALSE(Files().UntitledFlag);
  EXPECT_EQ(window->Title(), "Corvane - field.rdf");
  EXPECT_EQ(panel().ItemText(107), "Field day");
  EXPECT_TRUE(ui.messages().empty());
}

// One file that must be refused. Empty content means that the file is not created at all, and
// message_start is just the beginning of the expected text, since a path or reason may follow.
struct BadFile {
  const char* name;
  Bytes content;
  const char* message_start;
};

TEST_F(FileCommandsTest, AFailedOpenChangesNothing) {
  Bytes wrong_size = WriteRadioFileAt(dir.File("probe"), "");
  // Keeps the start of a valid file but gives it a wrong length, so it is refused for its size and
  // not for its first bytes as text.rdf is.
  wrong_size.resize(4000);
  const std::vector<BadFile> cases = {
      {"missing.rdf", {}, "Cannot open file:\n"},
      {"text.rdf", Bytes(300, 'x'), "Not a radio data file:\n"},
      {"short.rdf", wrong_size, "Radio data file has invalid format"},
  };
  // Made once for all cases. As each open fails, the change stays unsaved and the prompt returns
  // in every round.
  ChangeSomething();
  StoreMainPanel();
  const RadioDoc before = CurrentDoc();
  const FileState state = Files();
  const std::vector<std::string> titles = window->titles();

  for (const BadFile& bad : cases) {
    if (!bad.content.empty()) WriteFileBytes(dir.File(bad.name), bad.content);
    // No permits the open without saving, but the edit may be dropped only once the new file has
    // been read; after the failure it is still there and still marked as modified.
    ui.Answer(Answer::kNo);  // do not save the change first
    ui.NextOpenFile(dir.File(bad.name));
    const std::size_t shown = ui.messages().size();
    window->Command(kCmdOpen);

    // Two more messages per round: the save prompt and then the error.
    ASSERT_EQ(ui.messages().size(), shown + 2) << bad.name;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with message_start.
    EXPECT_EQ(ui.messages().back().text.rfind(bad.message_start, 0), 0u)
        << ui.messages().back().text;
    EXPECT_EQ(CurrentDoc(), before) << bad.name;
    EXPECT_EQ(Files().FilePath, state.FilePath);
    EXPECT_EQ(Files().FileTitle, state.FileTitle);
    EXPECT_TRUE(Files().ModifiedFlag);
    EXPECT_TRUE(Files().UntitledFlag);
    EXPECT_EQ(window->titles(), titles);
    EXPECT_FALSE(panel().IsChecked(118)) << "panel still shows the change";
  }
  EXPECT_EQ(DataDirWrites(), 0);
}

TEST_F(FileCommandsTest, CancelledOpenDialogDoesNothing) {
  ui.NextOpenFile(std::nullopt);
  window->Command(kCmdOpen);
  EXPECT_TRUE(Files().UntitledFlag);
  // The one caption is that of the new document from SetUp.
  EXPECT_EQ(window->titles().size(), 1u);
}

TEST_F(FileCommandsTest, OpenAsksToSaveFirstAndCancelStopsIt) {
  ChangeSomething();
  // No file name is prepared, because Cancel has to end the command before the open dialog
  // appears.
  ui.Answer(Answer::kCancel);
  window->Command(kCmdOpen);
  EXPECT_TRUE(ui.file_requests().empty());
}

// Traces the write count: one.rdf in a gives 1, two.rdf and three.rdf in the same folder leave it
// at 1, and four.rdf in b makes it 2. Open and Save As share the rule.
TEST_F(FileCommandsTest, DataDirIsWrittenOncePerNewDirectory) {
  const std::string a = dir.Sub("a");
  const std::string b = dir.Sub("b");
  WriteRadioFileAt(a + "/one.rdf", "");
  WriteRadioFileAt(a + "/two.rdf", "");

  ui.NextOpenFile(a + "/one.rdf");
  window->Command(kCmdOpen);
  EXPECT_EQ(AppSettings().DataDir, a);
  EXPECT_EQ(ui.settings().Read(kSettingsSection, "DataDir", ""), a);
  EXPECT_EQ(DataDirWrites(), 1);

  ui.NextOpenFile(a + "/two.rdf");
  window->Command(kCmdOpen);
  EXPECT_EQ(DataDirWrites(), 1);

  ui.NextSaveFile(a + "/three.rdf");
  window->Command(kCmdSaveAs);
  EXPECT_EQ(DataDirWrites(), 1);

  ui.NextSaveFile(b + "/four.rdf");
  window->Command(kCmdSaveAs);
  EXPECT_EQ(DataDirWrites(), 2);
  EXPECT_EQ(AppSettings().DataDir, b);
  // The next dialog starts where the last file went.
  ui.NextSaveFile(std::nullopt);
  window->Command(kCmdSaveAs);
  EXPECT_EQ(ui.file_requests().back().initial_dir, b);
  EXPECT_EQ(ui.file_requests().back().initial_name, "four.rdf");
}

// The two folders differ only in case, so the file system has to tell them apart. A comparison
// that ignored case would see no change at the second open and stop at 1 write.
TEST_F(FileCommandsTest, DirectoryComparisonIsCaseSensitive) {
  const std::string upper = dir.Sub("Radio");
  const std::string lower = dir.Sub("radio");
  WriteRadioFileAt(upper + "/x.rdf", "");
  WriteRadioFileAt(lower + "/x.rdf", "");
  ui.NextOpenFile(upper + "/x.rdf");
  window->Command(kCmdOpen);
  ui.NextOpenFile(lower + "/x.rdf");
  window->Command(kCmdOpen);
  EXPECT_EQ(DataDirWrites(), 2);
  EXPECT_EQ(AppSettings().DataDir, lower);
}

// A file whose Left channel 1 is at 146.5125 MHz but marked whole-kHz, as an
// earlier software version saved it.
Bytes WriteSplinterDamagedFile(const std::string& path) {
  RadioDoc doc;
  InitRadioDoc(doc);
  std::uint8_t* record = ChannelRecordAt(doc, Side::kLeft, 1);
  // 14651250 counts steps of 10 Hz, which gives 146.5125 MHz; the flag of 0 set next does not fit
  // the half kHz.
  SetRxFrequency(record, 14651250);
  SetSplinterFlag(record, 0);
  const Bytes bytes = DocBytes(doc);
  WriteFileBytes(path, bytes);
  return bytes;
}

TEST_F(FileCommandsTest, OpenRepairsSplinterFlagsWhenAutoSplinterFixIsOn) {
  AppSettings().AutoSplinterFix = true;
  WriteSplinterDamagedFile(dir.File("old.rdf"));
  ui.NextOpenFile(dir.File("old.rdf"));
  window->Command(kCmdOpen);

  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Frequency synthesizer values corrupted by previous software "
            "version have been corrected");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kNone);
  EXPECT_EQ(ui.messages()[0].buttons, Buttons::kOk);
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].owner, window);
  // The repair replaces the stored 0 with 3 for this frequency. Memory then differs from the file,
  // which is why the document counts as modified right after being opened.
  EXPECT_EQ(SplinterFlag(ChannelRecordAt(CurrentDoc(), Side::kLeft, 1)), 3);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_EQ(window->Title(), "Corvane - old.rdf");
}

// The same damaged file with the setting off: no message, no modified mark, and bytes identical to
// those on disk.
TEST_F(FileCommandsTest, OpenLeavesSplinterFlagsWhenAutoSplinterFixIsOff) {
  AppSettings().AutoSplinterFix = false;
  const Bytes file = WriteSplinterDamagedFile(dir.File("old.rdf"));
  ui.NextOpenFile(dir.File("old.rdf"));
  window->Command(kCmdOpen);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(FileCommandsTest, CaptionFollowsEveryCommandThatNamesTheDocument) {
  WriteRadioFileAt(dir.File("a.rdf"), "");
  ui.NextOpenFile(dir.File("a.rdf"));
  window->Command(kCmdOpen);
  ui.NextSaveFile(dir.File("b.rdf"));
  window->Command(kCmdSaveAs);
  window->Command(kCmdSave);
  window->Command(kCmdNew);
  // Four captions for one setup and four commands: NewDocument in SetUp, Open, Save As and New
  // each add one, while the plain Save between the last two adds none because the name stays the
  // same.
  EXPECT_EQ(window->titles(), (std::vector<std::string>{
                                  "Corvane - NONAME.RDF", "Corvane - a.rdf",
                                  "Corvane - b.rdf", "Corvane - NONAME.RDF"}));
}

}  // namespace
}  // namespace corvane
