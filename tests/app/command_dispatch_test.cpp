// Menu commands reach their features, and the panel is written into the
// document first exactly for the commands that read it.
#include "app/command_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "model/clone_image_layout.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::ShellTest;

// Clicking this box changes one bit of the image. The bit is set in a new document, so a cleared
// bit means the click has reached CurrentDoc.
constexpr int kKeypadBeepBox = 118;
constexpr int kKeypadBeepByte = 0x7E8;
constexpr std::uint8_t kKeypadBeepMask = 0x08;

class CommandDispatchTest : public ShellTest {
 protected:
  // The click comes last, because a new document is shown in the panel and would replace a change
  // made before it.
  void SetUp() override {
    window = &CreateWindow();
    NewDocument();
    panel().Click(kKeypadBeepBox);  // a change only the panel knows so far
  }
  bool PanelChangeStored() {
    return (ImageByte(CurrentDoc(), kKeypadBeepByte) & kKeypadBeepMask) == 0;
  }

  TestMainWindow* window = nullptr;
};

struct EditorCase {
  int command;
  const char* dialog;
};

class EditorCommand : public CommandDispatchTest,
                      public ::testing::WithParamInterface<EditorCase> {};

// Escape leaves the editor without a commit, so the modified flag can only come from storing the
// panel's click.
TEST_P(EditorCommand, StoresThePanelAndOpensItsEditor) {
  ui.OnDialog(GetParam().dialog, [](TestDialog& d) { d.PressEscape(); });
  window->Command(GetParam().command);
  EXPECT_EQ(ui.dialogs_opened(), std::vector<std::string>{GetParam().dialog});
  EXPECT_TRUE(PanelChangeStored());
  EXPECT_TRUE(Files().ModifiedFlag);
}

// Left and right commands share a dialog name, so these cases prove which editor opens, not which
// side it works on.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorCommand,
    ::testing::Values(EditorCase{kCmdLeftBank, "DlgListMemory"},
                      EditorCase{kCmdRightBank, "DlgListMemory"},
                      EditorCase{kCmdVfoLeftA, "DlgEditVfo"},
                      EditorCase{kCmdVfoLeftB, "DlgEditVfo"},
                      EditorCase{kCmdVfoRightA, "DlgEditVfo"},
                      EditorCase{kCmdVfoRightB, "DlgEditVfo"},
                      EditorCase{kCmdCallLeft, "DlgEditVfo"},
                      EditorCase{kCmdCallRight, "DlgEditVfo"},
                      EditorCase{kCmdPageCodesLeft, "DlgPageCodes"},
                      EditorCase{kCmdPageCodesRight, "DlgPageCodes"},
                      EditorCase{kCmdTxMessages, "DlgTxMsg"},
                      EditorCase{kCmdPagingOptions, "DlgPageOptions"},
                      EditorCase{kCmdAutodial, "DlgAutoDial"}));

// The click stays pending in the panel, and the document does not count as modified until
// something stores it.
TEST_F(CommandDispatchTest, HelpAndAboutLeaveThePanelUnstored) {
  ui.OnDialog("DlgAbout", [](TestDialog& d) { d.Click(1); });
  window->Command(kCmdAbout);
  window->Command(kCmdHelpContents);
  EXPECT_FALSE(PanelChangeStored());
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(CommandDispatchTest, PortSetupOpensItsDialogWithoutStoringThePanel) {
  ui.OnDialog("DlgSetupPort", [](TestDialog& d) { d.PressEscape(); });
  window->Command(kCmdPortSetup);
  EXPECT_EQ(ui.dialogs_opened(), std::vector<std::string>{"DlgSetupPort"});
  EXPECT_FALSE(PanelChangeStored());
}

// The question appears although nothing was saved or stored beforehand, so the command has to take
// in the panel's click before it checks for changes. Cancel then stops it before a transfer dialog
// opens.
TEST_F(CommandDispatchTest, GetDataAsksToSaveThePanelChangeFirst) {
  ui.Answer(Answer::kCancel);
  window->Command(kCmdGetData);
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{
                "NONAME.RDF has been changed.\nSave file before closing?"});
  EXPECT_TRUE(ui.dialogs_opened().empty());
}

// Comparing the documents also shows that the pending click was not stored, since an unknown
// number must not touch the panel either.
TEST_F(CommandDispatchTest, UnknownCommandsDoNothing) {
  const RadioDoc before = CurrentDoc();
  DispatchCommand(0);
  DispatchCommand(999);
  EXPECT_FALSE(IsCommandAvailable(0));
  EXPECT_FALSE(IsCommandAvailable(999));
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace corvane
