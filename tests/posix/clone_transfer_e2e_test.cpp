// Whole transfers through a real pseudo-terminal: the termios driver on the
// program's side, the simulated FT-51 on the cable's side, both at the real
// 9600-baud pace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "clone_e2e_fixture.h"
#include "document/radio_doc.h"
#include "link/clone_commands.h"
#include "link/clone_receiver.h"
#include "link/receive_dialog.h"
#include "link/send_dialog.h"
#include "link/template_fields.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

using e2e::Bytes;
using e2e::CloneTransferE2eTest;
using e2e::ImageOf;
using e2e::kReceiveTimeoutMs;
using e2e::kSendTimeoutMs;
using e2e::LoggedBytes;
using e2e::ReadFile;
using e2e::WriteFile;

TEST_F(CloneTransferE2eTest, GetDataReceivesTheRadiosImage) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  GetDataCommand();

  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(ImageOf(CurrentDoc()), ImageOf(radio));
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_STREQ(AlphaTextAt(CurrentDoc(), ChannelIndex(Side::kLeft, 1)),
               "REPEATER");
  EXPECT_STREQ(AlphaTextAt(CurrentDoc(), ChannelIndex(Side::kRight, 3)),
               "APRS    ");
}

TEST_F(CloneTransferE2eTest, AGetKeepsTheRadiosImageAsABackup) {
  AppSettings().Backups = true;
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  ui_.Answer(Answer::kYes);  // the first read becomes the template
  GetDataCommand();

  const std::string dir = ui_.data_home() + "/corvane/backups";
  std::vector<std::string> backups;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    backups.push_back(entry.path().string());
  ASSERT_EQ(backups.size(), 1u);
  const Bytes file = ReadFile(backups[0]);
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kRadioDocSize));
  EXPECT_EQ(Bytes(file.begin() + kCloneImageOffset,
                  file.begin() + kCloneImageOffset + kCloneImageSize),
            ImageOf(radio));
  EXPECT_EQ(AppSettings().TemplateFile, backups[0]);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kQuestion);
}

// One whole send at the real pace (about 10 s): the template merge, the
// pacing and the checksum as the radio gets them. A send without the
// template is the same path and is covered by the scripted tests.
TEST_F(CloneTransferE2eTest, SendDeliversTheMergedImageAndChecksum) {
  const RadioDoc doc = NamedRadio();
  CurrentDoc() = doc;
  RadioDoc template_doc;
  InitRadioDoc(template_doc);
  for (int i = 0; i < kCloneImageSize; ++i)
    template_doc.Image()[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
  WriteFile(Path("template.rdf"), template_doc.data(), kRadioDocSize);
  AppSettings().TemplateFile = Path("template.rdf");
  AppSettings().UseTemplate = true;
  Bytes expected = ImageOf(doc);
  ApplyTemplate(expected.data(), template_doc.Image());
  ASSERT_NE(expected, ImageOf(doc));
  const std::string received = Path("received.img");
  const std::string log = Path("in.log");
  StartRadio({"in", received, "--log", log});

  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
  });
  ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  SendDataCommand();

  // The simulator exits once it has the image and the checksum byte, and
  // says whether the checksum matched the bytes it got.
  EXPECT_EQ(sim_->Wait(5000), 0);
  EXPECT_NE(sim_->Output().find("checksum ok"), std::string::npos);
  EXPECT_EQ(ReadFile(received), expected);
  EXPECT_EQ(LoggedBytes(log), kCloneImageSize + 1);
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CloneTransferE2eTest, CancelledSendDeliversLessAndShowsNoCompletion) {
  const std::string log = Path("in.log");
  AppSettings().UseTemplate = false;
  StartRadio({"in", Path("received.img"), "--log", log});
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    ui_.RunUntil([] { return false; }, 1500);
    d.Click(kIdCancel);
  });
  ScratchDoc() = CurrentDoc();
  EXPECT_FALSE(SendImage(nullptr, ScratchDoc().Image()));
  EXPECT_EQ(sim_->Stop(), 2);  // cut short
  const long delivered = LoggedBytes(log);
  EXPECT_GT(delivered, 0);
  EXPECT_LT(delivered, kCloneImageSize + 1);
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
  EXPECT_TRUE(ui_.messages().empty());
}

// The cable is pulled in the middle of a transfer: the operator is told why
// at once, and the document is left as it was.
TEST_F(CloneTransferE2eTest, ReceiveCutByTheCableIsReported) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "300",
              "--hangup-after", "1500"});
  RadioDoc fresh;
  InitRadioDoc(fresh);
  ui_.Answer(Answer::kOk);
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  GetDataCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  const std::string text = ui_.messages()[0].text;
  EXPECT_TRUE(text.rfind(kReceiveHangUpText, 0) == 0 ||
              text.rfind(kReceiveReadErrorText, 0) == 0)
      << text;
  // 1500 bytes came before the cable went: the box says how many.
  EXPECT_NE(text.find("\nThe image was not received completely: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" of 3870 bytes."), std::string::npos) << text;
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(CloneTransferE2eTest, SendCutByTheCableIsReported) {
  const RadioDoc doc = NamedRadio();
  CurrentDoc() = doc;
  AppSettings().UseTemplate = false;
  StartRadio({"in", Path("received.img"), "--hangup-after", "200"});
  ui_.Answer(Answer::kOk);
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
  });
  SendDataCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
  EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kOk);
  EXPECT_EQ(CurrentDoc(), doc);
  // No completion dialog: the scripted backend fails one without a script.
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
  EXPECT_EQ(sim_->Wait(3000), 2);
}

}  // namespace
}  // namespace corvane
