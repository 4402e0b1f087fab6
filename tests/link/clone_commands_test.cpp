// The Radio menu's Get data and Send data commands, end to end over the
// scripted line: what happens to CurrentDoc and the file state.
#include "link/clone_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "app/file_commands.h"
#include "app/main_menu.h"
#include "editors/main_panel_dialog.h"
#include "link/send_dialog.h"
#include "link_fixture.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "platform/main_owner.h"
#include "session/documents.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PatternImage;

class CloneCommandsTest : public linktest::LinkFixture {
 protected:
  // A radio image in alpha-numeric mode with names on a few channels.
  static Bytes NamedRadioImage(bool alpha_mode) {
    RadioDoc radio;
    InitRadioDoc(radio);
    std::uint8_t& mode = radio.Image()[kAlphaModeByte];
    mode = static_cast<std::uint8_t>(alpha_mode ? (mode | kAlphaModeMask)
                                                : (mode & ~kAlphaModeMask));
    if (alpha_mode) {
      WriteAlphaTag(radio, Side::kLeft, 1, "REPEATER");
      WriteAlphaTag(radio, Side::kLeft, 2, "W1AW");
      WriteAlphaTag(radio, Side::kRight, kChannelCountAlpha, "SIMPLEX");
      AlphaTagAt(radio, Side::kRight, 1)[3] = 63;  // not a display code
    }
    radio.Image()[0x100] = 0x5A;  // something the new document lacks
    return Bytes(radio.Image(), radio.Image() + kCloneImageSize);
  }

  // Get data while the radio sends `stream`.
  void GetData(const Bytes& stream) {
    ui_.OnDialog("DlgReadFT51",
                 [this, stream](TestDialog& d) { RadioSends(d, stream); });
    GetDataCommand();
  }
};

std::string AlphaText(Side side, int channel) {
  const char* text = AlphaTextAt(CurrentDoc(), ChannelIndex(side, channel));
  return text == nullptr ? "<none>" : std::string(text);
}

TEST_F(CloneCommandsTest, GetDataReplacesTheDocumentAndDecodesNames) {
  Files().FileTitle = "OLD.RDF";
  Files().UntitledFlag = false;
  SetAlphaText(CurrentDoc(), ChannelIndex(Side::kLeft, 5), "STALE");
  const Bytes image = NamedRadioImage(true);
  GetData(CloneStream(image));

  EXPECT_EQ(Bytes(CurrentDoc().Image(), CurrentDoc().Image() + kCloneImageSize),
            image);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_EQ(Files().FileTitle, "NONAME.RDF");
  EXPECT_EQ(AlphaText(Side::kLeft, 1), "REPEATER");
  EXPECT_EQ(AlphaText(Side::kLeft, 2), "W1AW    ");
  EXPECT_EQ(AlphaText(Side::kLeft, 5), "        ");  // from the radio
  EXPECT_EQ(AlphaText(Side::kRight, kChannelCountAlpha), "SIMPLEX ");
  EXPECT_EQ(AlphaText(Side::kRight, 1).substr(0, 4), "   ?");
  EXPECT_TRUE(ui_.messages().empty());

  // Leaving now asks to save the new, unnamed document.
  ui_.Answer(Answer::kCancel);
  EXPECT_FALSE(PromptSaveChanges(nullptr));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_NE(ui_.messages()[0].text.find("NONAME.RDF"), std::string::npos);
}

// A completed Get says on the main window's status line that the radio's
// contents are a new, unsaved document; a document of its own clears it.
TEST_F(CloneCommandsTest, ACompletedGetSaysSoOnTheStatusLine) {
  struct NoCommands : MainWindowProc {
    void OnCommand(int) override {}
    void OnCloseRequest() override {}
    void OnOpenFileRequest(const std::string&) override {}
  } window_proc;
  ui_.CreateMainWindow(MainMenu(), DlgMain(), MainPanelProc(), window_proc);
  SetMainOwner(ui_.main_window());
  ConnectMainWindow();  // the status line follows the document
  RefreshMainPanel();   // the panel shows the document: nothing to save
  GetData(CloneStream(NamedRadioImage(true)));
  EXPECT_EQ(ui_.main_window()->status(), kReceivedStatus);
  NewDocument();
  EXPECT_EQ(ui_.main_window()->status(), "");
  DetachMainPanel();
  SetMainOwner(nullptr);
}

// A Get given up before the radio sent a byte says on the status line where
// to look for the cause; one given up part-way says nothing of the kind.
TEST_F(CloneCommandsTest, AGetThatHeardNothingPointsToCheckConnection) {
  struct NoCommands : MainWindowProc {
    void OnCommand(int) override {}
    void OnCloseRequest() override {}
    void OnOpenFileRequest(const std::string&) override {}
  } window_proc;
  ui_.CreateMainWindow(MainMenu(), DlgMain(), MainPanelProc(), window_proc);
  SetMainOwner(ui_.main_window());
  RefreshMainPanel();
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    TicksUntilEnd(d, 50);  // three seconds of silence
    d.Click(kIdCancel);
  });
  GetDataCommand();
  EXPECT_EQ(ui_.main_window()->status(), kNothingHeardStatus);
  EXPECT_TRUE(ui_.messages().empty());  // no message box for a cancel

  ui_.main_window()->SetStatus("");
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    RadioSends(d, linktest::Slice(PatternImage(), 0, 400));
    d.Click(kIdCancel);
  });
  GetDataCommand();
  EXPECT_EQ(ui_.main_window()->status(), "");
  DetachMainPanel();
  SetMainOwner(nullptr);
}

TEST_F(CloneCommandsTest, GetDataWithoutAlphaModeLeavesNamesEmpty) {
  SetAlphaText(CurrentDoc(), ChannelIndex(Side::kLeft, 1), "STALE");
  GetData(CloneStream(NamedRadioImage(false)));
  EXPECT_TRUE(Files().ModifiedFlag);
  for (Side side : {Side::kLeft, Side::kRight})
    for (int channel = 1; channel <= kChannelCountPlain; ++channel)
      ASSERT_EQ(AlphaText(side, channel), "") << channel;
}

TEST_F(CloneCommandsTest, CancelInTheSavePromptChangesNothing) {
  const Bytes image = PatternImage(21);
  std::copy(image.begin(), image.end(), CurrentDoc().Image());
  Files().ModifiedFlag = true;
  const RadioDoc before = CurrentDoc();
  ui_.Answer(Answer::kCancel);
  GetDataCommand();
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(ui_.dialogs_opened().empty());
}

TEST_F(CloneCommandsTest, FailedOrCancelledReceiveKeepsTheDocument) {
  struct Case {
    bool port_open;  // else the port setup is shown and cancelled
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.port_open);
    const Bytes image = PatternImage(22);
    std::copy(image.begin(), image.end(), CurrentDoc().Image());
    Files().FileTitle = "CLUB.RDF";
    Files().FilePath = "/radios/CLUB.RDF";
    Files().ModifiedFlag = false;
    Files().UntitledFlag = false;
    const RadioDoc before = CurrentDoc();
    if (c.port_open) {
      ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
        RadioSends(d, linktest::Slice(PatternImage(), 0, 400));
        d.Click(kIdCancel);
      });
    } else {
      ClosePort();
      ui_.OnDialog("DlgSetupPort", [](TestDialog& d) { d.Click(kIdCancel); });
    }
    GetDataCommand();
    EXPECT_EQ(CurrentDoc(), before);
    EXPECT_EQ(Files().FileTitle, "CLUB.RDF");
    EXPECT_EQ(Files().FilePath, "/radios/CLUB.RDF");
    EXPECT_FALSE(Files().ModifiedFlag);
    EXPECT_FALSE(Files().UntitledFlag);
  }
}

TEST_F(CloneCommandsTest, SendDataSendsACopyAndLeavesTheDocumentAlone) {
  const Bytes image = PatternImage(23);
  std::copy(image.begin(), image.end(), CurrentDoc().Image());
  AppSettings().UseTemplate = false;
  Files().ModifiedFlag = false;
  const RadioDoc before = CurrentDoc();
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    TicksUntilEnd(d, 400);
  });
  ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  SendDataCommand();
  EXPECT_EQ(serial_.written(), CloneStream(image));
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(CloneCommandsTest, SendDataWithoutAPortSendsNothing) {
  ClosePort();
  ui_.OnDialog("DlgSetupPort", [](TestDialog& d) { d.Click(kIdCancel); });
  SendDataCommand();
  EXPECT_TRUE(serial_.writes().empty());
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgSetupPort"});
}

}  // namespace
}  // namespace corvane
