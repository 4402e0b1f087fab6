// Edit > Undo and Redo through the menu, as a user works: every kind of
// change taken back and made again byte for byte, the step names in the
// menu, the panel's pending change, New and Open starting afresh, and the
// modified state following the file on disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "editors/channel_table_dialog.h"
#include "link/link_fixture.h"
#include "link/serial_port.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/clone_image_layout.h"
#include "session/document_history.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteRadioFileAt;

// Controls the tests use.
constexpr int kUserHelpBox = 124;  // panel: "User help messages"
constexpr int kCommentField = 107;
constexpr int kAlphaBox = 127;
constexpr int kListLines = 101;  // memory list
constexpr int kListEdit = 1;
constexpr int kListOk = 106;
constexpr int kListCopyOne = 108;
constexpr int kListPaste = 110;
constexpr int kListDelete = 102;
constexpr int kEditorReceive = 105;  // channel editor
constexpr int kEditorOk = 1;

class UndoRedoTest : public ShellTest {
 protected:
  void SetUp() override {
    window = &CreateWindow();
    NewDocument();
  }

  std::string UndoItem() { return window->MenuItemText(kCmdUndo); }
  std::string RedoItem() { return window->MenuItemText(kCmdRedo); }
  bool UndoOffered() { return window->IsMenuItemEnabled(kCmdUndo); }
  bool RedoOffered() { return window->IsMenuItemEnabled(kCmdRedo); }

  // Opens the Left bank, does what `steps` does with its lines (each pair
  // selects line `first` and clicks button `second`), and presses OK.
  void VisitLeftBank(std::vector<std::pair<int, int>> steps) {
    ui.OnDialog("DlgListMemory", [steps](TestDialog& d) {
      for (const auto& [line, button] : steps) {
        d.Choose(kListLines, line);
        d.Click(button);
      }
      d.Click(kListOk);
    });
    window->Command(kCmdLeftBank);
  }

  // Opens the Left bank, edits channel `ch` to `mhz` and confirms both.
  void EditLeftChannel(int ch, const std::string& mhz) {
    ui.OnDialog("DlgEditMemory", [mhz](TestDialog& d) {
      d.Type(kEditorReceive, mhz);
      d.Click(kEditorOk);
    });
    VisitLeftBank({{ch - 1, kListEdit}});
  }

  // Undoes, checks the document before, redoes, checks the one after.
  void ExpectUndoRedo(const RadioDoc& before, const RadioDoc& after) {
    window->Command(kCmdUndo);
    EXPECT_EQ(CurrentDoc(), before);
    window->Command(kCmdRedo);
    EXPECT_EQ(CurrentDoc(), after);
  }

  TestMainWindow* window = nullptr;
};

TEST_F(UndoRedoTest, NothingToUndoOnANewDocument) {
  EXPECT_EQ(UndoItem(), "&Undo");
  EXPECT_EQ(RedoItem(), "&Redo");
  EXPECT_FALSE(UndoOffered());
  EXPECT_FALSE(RedoOffered());
}

TEST_F(UndoRedoTest, AChannelEditIsUndoneAndRedoneByteForByte) {
  const RadioDoc before = CurrentDoc();
  EditLeftChannel(2, "146.520");
  const RadioDoc after = CurrentDoc();
  ASSERT_NE(after, before);
  EXPECT_EQ(UndoItem(), "&Undo Edit Left Memory Channel 2");
  EXPECT_TRUE(UndoOffered());
  EXPECT_FALSE(RedoOffered());

  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(RedoItem(), "&Redo Edit Left Memory Channel 2");
  EXPECT_TRUE(RedoOffered());
  EXPECT_FALSE(UndoOffered());
  EXPECT_FALSE(Files().ModifiedFlag);  // back at the new document
  window->Command(kCmdRedo);
  EXPECT_EQ(CurrentDoc(), after);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_EQ(UndoItem(), "&Undo Edit Left Memory Channel 2");
  EXPECT_EQ(RedoItem(), "&Redo");
}

TEST_F(UndoRedoTest, APasteIsOneStepNamedAfterWhereItWent) {
  EditLeftChannel(3, "145.500");
  const RadioDoc before = CurrentDoc();
  VisitLeftBank({{2, kListCopyOne}, {6, kListPaste}});
  const RadioDoc after = CurrentDoc();
  ASSERT_NE(after, before);
  EXPECT_EQ(UndoItem(), "&Undo Paste Left Memory Channel 7");
  ExpectUndoRedo(before, after);
  window->Command(kCmdUndo);
  window->Command(kCmdUndo);  // and the edit before it
  EXPECT_EQ(UndoItem(), "&Undo");
}

TEST_F(UndoRedoTest, SeveralListCommandsInOneVisitAreOneStep) {
  EditLeftChannel(3, "145.500");
  EditLeftChannel(4, "145.525");
  const RadioDoc before = CurrentDoc();
  VisitLeftBank({{2, kListDelete}, {0, kListCopyOne}, {9, kListPaste}});
  EXPECT_EQ(UndoItem(), "&Undo Memory Channels");
  ExpectUndoRedo(before, CurrentDoc());
}

TEST_F(UndoRedoTest, EveryEditOfAChannelTableVisitIsOneStep) {
  EditLeftChannel(3, "145.500");
  const RadioDoc before = CurrentDoc();
  ui.OnDialog("DlgChannelTable", [](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnReceive}, "147.000");
    d.EditCell(kTableGrid, {2, kColumnPower}, "Economy");
    d.EditCell(kTableGrid, {5, kColumnReceive}, "146.400");
    d.Click(kIdOk);
  });
  window->Command(kCmdChannelTable);
  const RadioDoc after = CurrentDoc();
  ASSERT_NE(after, before);
  EXPECT_TRUE(IsChannelProgrammed(after, Side::kLeft, 6));
  EXPECT_EQ(UndoItem(), "&Undo Channel Table");
  ExpectUndoRedo(before, after);
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(UndoItem(), "&Undo Edit Left Memory Channel 3");
}

TEST_F(UndoRedoTest, AChannelTableCancelledLeavesNoStep) {
  const RadioDoc before = CurrentDoc();
  ui.OnDialog("DlgChannelTable", [](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnReceive}, "147.000");
    d.Click(kIdCancel);
  });
  window->Command(kCmdChannelTable);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(UndoOffered());
}

TEST_F(UndoRedoTest, AVfoEditIsNamedAfterItsRecord) {
  const RadioDoc before = CurrentDoc();
  ui.OnDialog("DlgEditVfo", [](TestDialog& d) {
    d.Type(kEditorReceive, "147.000");
    d.Click(kEditorOk);
  });
  window->Command(kCmdVfoRightB);
  EXPECT_EQ(UndoItem(), "&Undo Edit Right VFO B");
  ExpectUndoRedo(before, CurrentDoc());
}

TEST_F(UndoRedoTest, APanelChangeIsAStepOnceUndoIsChosen) {
  const RadioDoc before = CurrentDoc();
  panel().Click(kUserHelpBox);
  // Nothing stored yet, but the menu already offers to take it back.
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(UndoItem(), "&Undo Settings");
  EXPECT_TRUE(UndoOffered());
  EXPECT_FALSE(RedoOffered());

  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(panel().IsChecked(kUserHelpBox));  // the panel shows it again
  EXPECT_EQ(RedoItem(), "&Redo Settings");
  window->Command(kCmdRedo);
  EXPECT_FALSE(panel().IsChecked(kUserHelpBox));
  EXPECT_EQ(CurrentDoc().Image()[0x7E9] & 0x80, 0);
  RadioDoc after = before;
  after.Image()[0x7E9] &= 0x7F;
  EXPECT_EQ(CurrentDoc(), after);
}

TEST_F(UndoRedoTest, APanelChangeIsAStepOfItsOwnWhenTheNextCommandStoresIt) {
  const RadioDoc before = CurrentDoc();
  panel().Type(kCommentField, "club net");
  EditLeftChannel(2, "146.520");
  const RadioDoc edited = CurrentDoc();
  EXPECT_EQ(UndoItem(), "&Undo Edit Left Memory Channel 2");
  window->Command(kCmdUndo);
  EXPECT_EQ(UndoItem(), "&Undo Settings");
  EXPECT_EQ(panel().ItemText(kCommentField), "club net");
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(panel().ItemText(kCommentField), "");
  window->Command(kCmdRedo);
  window->Command(kCmdRedo);
  EXPECT_EQ(CurrentDoc(), edited);
}

TEST_F(UndoRedoTest, APendingPanelChangeAfterAnUndoDropsTheRedoSteps) {
  EditLeftChannel(2, "146.520");
  window->Command(kCmdUndo);
  ASSERT_TRUE(RedoOffered());
  panel().Click(kUserHelpBox);
  // Once stored the change would end the redo steps: Redo is not offered.
  EXPECT_FALSE(RedoOffered());
  EXPECT_EQ(RedoItem(), "&Redo");
  // Clicking the box back leaves nothing pending, and Redo returns.
  panel().Click(kUserHelpBox);
  EXPECT_TRUE(RedoOffered());
  panel().Click(kUserHelpBox);
  window->Command(kCmdUndo);  // stores the click, then takes it back
  EXPECT_EQ(RedoItem(), "&Redo Settings");
  EXPECT_EQ(UndoItem(), "&Undo");  // the edit's redo step is gone
}

TEST_F(UndoRedoTest, ANewChangeAfterAnUndoDropsTheRedoSteps) {
  EditLeftChannel(2, "146.520");
  EditLeftChannel(3, "146.540");
  window->Command(kCmdUndo);
  ASSERT_EQ(RedoItem(), "&Redo Edit Left Memory Channel 3");
  EditLeftChannel(5, "146.560");
  EXPECT_FALSE(RedoOffered());
  EXPECT_EQ(RedoItem(), "&Redo");
  window->Command(kCmdUndo);
  window->Command(kCmdUndo);
  EXPECT_EQ(UndoItem(), "&Undo");
  EXPECT_EQ(RedoItem(), "&Redo Edit Left Memory Channel 2");
}

TEST_F(UndoRedoTest, AMergeWritingTheDocumentDirectlyIsOneStep) {
  ScratchDir dir;
  RadioDoc source;
  InitRadioDoc(source);
  for (int ch : {1, 2, 3}) {
    SetRxFrequency(ChannelRecordAt(source, Side::kLeft, ch),
                   14600000 + 2500 * ch);
    SetChannelProgrammed(source, Side::kLeft, ch, true);
  }
  BuildChannelSummary(source);
  const std::string path = dir.File("club.rdf");
  shelltest::WriteFileBytes(path, shelltest::DocBytes(source));

  const RadioDoc before = CurrentDoc();
  ui.NextOpenFile(path);
  ui.OnDialog("DlgMergeMem", [](TestDialog& d) { d.Click(kIdOk); });
  window->Command(kCmdMerge);
  const RadioDoc after = CurrentDoc();
  ASSERT_NE(after, before);
  EXPECT_EQ(UndoItem(), "&Undo Merge");
  // Each is said on the status line, which a screen reader hears.
  EXPECT_EQ(window->status(),
            "Merged 4 channels into the Left Side from channel 2");
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(RedoItem(), "&Redo Merge");
  EXPECT_EQ(window->status(), "Undone: Merge");
  window->Command(kCmdRedo);
  EXPECT_EQ(CurrentDoc(), after);
  EXPECT_EQ(window->status(), "Redone: Merge");
}

TEST_F(UndoRedoTest, TheAlphaNumericSwitchIsOneStep) {
  const RadioDoc before = CurrentDoc();
  ASSERT_TRUE(panel().IsChecked(kAlphaBox));
  panel().Click(kAlphaBox);  // off: 59 channels a Side
  const RadioDoc after = CurrentDoc();
  ASSERT_NE(after, before);
  EXPECT_EQ(UndoItem(), "&Undo A/N Mode");
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(panel().IsChecked(kAlphaBox));
  window->Command(kCmdRedo);
  EXPECT_EQ(CurrentDoc(), after);
  EXPECT_FALSE(panel().IsChecked(kAlphaBox));
}

TEST_F(UndoRedoTest, KeepsAHundredStepsThroughTheMenu) {
  // 101 panel changes, each stored by a command that changes nothing else.
  RadioDoc first_after;
  for (int i = 0; i < 101; ++i) {
    panel().Type(kCommentField, "comment " + std::to_string(i));
    ui.OnDialog("DlgEditVfo", [](TestDialog& d) { d.PressEscape(); });
    window->Command(kCmdVfoLeftA);
    if (i == 0) first_after = CurrentDoc();
  }
  EXPECT_EQ(DocumentHistory().UndoCount(), 100u);
  while (UndoOffered()) window->Command(kCmdUndo);
  // The first change can no longer be taken back.
  EXPECT_EQ(CurrentDoc(), first_after);
  EXPECT_TRUE(Files().ModifiedFlag);
}

TEST_F(UndoRedoTest, NewAndOpenStartWithoutSteps) {
  ScratchDir dir;
  const std::string path = dir.File("club.rdf");
  WriteRadioFileAt(path, "club");

  EditLeftChannel(2, "146.520");
  ui.Answer(Answer::kNo);  // discard the change
  window->Command(kCmdNew);
  EXPECT_FALSE(UndoOffered());
  EXPECT_EQ(UndoItem(), "&Undo");

  EditLeftChannel(2, "146.520");
  window->Command(kCmdUndo);
  ASSERT_TRUE(RedoOffered());
  ui.NextOpenFile(path);
  window->Command(kCmdOpen);
  EXPECT_FALSE(UndoOffered());
  EXPECT_FALSE(RedoOffered());
}

TEST_F(UndoRedoTest, UndoingBackToTheSavedFileLeavesNothingToSave) {
  ScratchDir dir;
  const std::string path = dir.File("club.rdf");
  WriteRadioFileAt(path, "club");
  ui.NextOpenFile(path);
  window->Command(kCmdOpen);
  const RadioDoc opened = CurrentDoc();

  EditLeftChannel(2, "146.520");
  EditLeftChannel(3, "146.540");
  window->Command(kCmdSave);  // Save keeps the history
  ASSERT_FALSE(Files().ModifiedFlag);
  window->Command(kCmdUndo);
  EXPECT_TRUE(Files().ModifiedFlag);  // differs from the file now
  window->Command(kCmdRedo);
  EXPECT_FALSE(Files().ModifiedFlag);  // the file's content again
  window->Command(kCmdUndo);
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), opened);
  EXPECT_TRUE(Files().ModifiedFlag);  // the file holds both edits

  EXPECT_EQ(window->Title(), "Corvane - club.rdf");
  window->Command(kCmdRedo);
  window->Command(kCmdRedo);
  // Exit asks nothing: the document is the one on disk.
  window->Command(kCmdExit);
  EXPECT_TRUE(window->destroyed());
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(UndoRedoTest, UndoingAnEditOfAnOpenedFileClearsTheModifiedState) {
  ScratchDir dir;
  const std::string path = dir.File("club.rdf");
  WriteRadioFileAt(path, "club");
  ui.NextOpenFile(path);
  window->Command(kCmdOpen);
  panel().Click(kUserHelpBox);
  EditLeftChannel(2, "146.520");
  ASSERT_TRUE(Files().ModifiedFlag);
  window->Command(kCmdUndo);
  window->Command(kCmdUndo);
  EXPECT_FALSE(Files().ModifiedFlag);
  window->Close();
  EXPECT_TRUE(window->destroyed());
  EXPECT_TRUE(ui.messages().empty());
}

// A radio on COM1 for the Get command.
class UndoReceiveTest : public UndoRedoTest {
 protected:
  UndoReceiveTest() : serial([this] { return ui.now_ms(); }) {}
  void SetUp() override {
    UndoRedoTest::SetUp();
    AppSettings().Com = 1;
    AppSettings().Backups = false;
    ui.settings().Preset("Ports", "COM1", "/dev/ttyUSB0");
    ASSERT_TRUE(OpenPort(nullptr, kCloneLineSettings));
  }
  void TearDown() override { ClosePort(); }

  void RadioSends(TestDialog& d, const linktest::Bytes& stream) {
    for (std::size_t at = 0; at < stream.size() && !d.ended();
         at += linktest::kBytesPerTick) {
      serial.FeedAndNotify(
          linktest::Slice(stream, at, linktest::kBytesPerTick));
      if (!d.ended()) ui.Advance(kTransferTickMs);
    }
  }

  ScriptedSerialDriver serial;
};

TEST_F(UndoReceiveTest, AReceivedImageIsUndoneToTheNewDocument) {
  EditLeftChannel(2, "146.520");  // discarded by the Get below
  ui.Answer(Answer::kNo);
  const linktest::Bytes image = linktest::PatternImage(5);
  ui.OnDialog("DlgReadFT51", [&](TestDialog& d) {
    RadioSends(d, linktest::CloneStream(image));
  });
  window->Command(kCmdGetData);
  const RadioDoc received = CurrentDoc();
  ASSERT_TRUE(std::equal(image.begin(), image.end(), received.Image()));
  EXPECT_EQ(UndoItem(), "&Undo Get Data");

  RadioDoc fresh;
  InitRadioDoc(fresh);
  window->Command(kCmdUndo);
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_FALSE(UndoOffered());  // the edit before the Get went with it
  window->Command(kCmdRedo);
  EXPECT_EQ(CurrentDoc(), received);
  EXPECT_TRUE(Files().ModifiedFlag);
}

// A Get that does not succeed changes nothing: stopped at the save
// question, in Setup Port, in Read FT-51, or failed in the receive, it
// leaves the document, its file name and path, the modified state, the
// caption and Undo exactly as they were.
TEST_F(UndoReceiveTest, AGetThatDoesNotSucceedKeepsTheOpenDocument) {
  ScratchDir dir;
  const std::string path = dir.File("club.rdf");
  WriteRadioFileAt(path, "club");
  const linktest::Bytes bad_sum = [] {
    linktest::Bytes stream = linktest::CloneStream(linktest::PatternImage(6));
    stream.back() ^= 0xFF;
    return stream;
  }();
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"Cancel at the save question", [&] { ui.Answer(Answer::kCancel); }},
      {"No, then Cancel in Setup Port",
       [&] {
         ui.Answer(Answer::kNo);
         ClosePort();
         ui.OnDialog("DlgSetupPort", [](TestDialog& d) { d.Click(kIdCancel); });
       }},
      {"No, then Cancel in Read FT-51",
       [&] {
         ui.Answer(Answer::kNo);
         ui.OnDialog("DlgReadFT51", [&](TestDialog& d) {
           RadioSends(d, linktest::Slice(linktest::PatternImage(), 0, 400));
           d.Click(kIdCancel);
         });
       }},
      {"No, then a receive that fails",
       [&] {
         ui.Answer(Answer::kNo);
         ui.Answer(Answer::kCancel);  // "Receive Checksum Failed"
         ui.OnDialog("DlgReadFT51",
                     [&](TestDialog& d) { RadioSends(d, bad_sum); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!IsPortOpen()) {
      ASSERT_TRUE(OpenPort(nullptr, kCloneLineSettings));
    }
    if (Files().ModifiedFlag) ui.Answer(Answer::kNo);  // the last case's edit
    ui.NextOpenFile(path);
    window->Command(kCmdOpen);
    EditLeftChannel(2, "146.520");
    const RadioDoc edited = CurrentDoc();
    const FileState files = Files();
    const std::string title = window->Title();
    ASSERT_TRUE(files.ModifiedFlag);
    ASSERT_EQ(files.FileTitle, "club.rdf");
    ASSERT_TRUE(UndoOffered());
    const std::string undo = UndoItem();

    c.arrange();
    window->Command(kCmdGetData);

    EXPECT_EQ(CurrentDoc(), edited);
    EXPECT_EQ(Files().FileTitle, files.FileTitle);
    EXPECT_EQ(Files().FilePath, files.FilePath);
    EXPECT_EQ(Files().FilePath, path);
    EXPECT_TRUE(Files().ModifiedFlag);
    EXPECT_FALSE(Files().UntitledFlag);
    EXPECT_EQ(window->Title(), title);
    EXPECT_EQ(UndoItem(), undo);
    window->Command(kCmdUndo);  // the edit is still the step to take back
    EXPECT_FALSE(SameDocumentContent(CurrentDoc(), edited));
    EXPECT_FALSE(Files().ModifiedFlag);  // back to the file as opened
    window->Command(kCmdRedo);
    EXPECT_EQ(CurrentDoc(), edited);
  }
}

}  // namespace
}  // namespace corvane
