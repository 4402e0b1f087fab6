// The Radio commands keep a backup of every image that passed through the
// cable: the document as received, the image as sent; nothing for a
// transfer that did not complete; and the first read offered as the
// template.
#include "link/transfer_backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "link/clone_commands.h"
#include "link/template_fields.h"
#include "link_fixture.h"
#include "model/channel_summary.h"
#include "model/clone_image_layout.h"
#include "platform/testing/scratch_folder.h"
#include "session/documents.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PatternImage;
namespace fs = std::filesystem;

// The backup's path and a full stop complete this sentence, so the wording here has to match the
// command's text exactly.
constexpr const char* kOfferStart =
    "Use this radio's image as the template for sending? It is kept as ";

Bytes ReadFile(const std::string& path) { return ReadFileBytes(path); }

// Takes the document by value, because building the summary changes it and the caller's document
// must stay as it was for later comparisons.
Bytes DocFileBytes(RadioDoc doc) {
  BuildChannelSummary(doc);  // as every radio data file carries it
  return Bytes(doc.bytes.begin(), doc.bytes.end());
}

// Runs the whole Get and Send commands and then looks at the folder under the scripted data home.
// The template path set here only has to be non-empty to hold back the offer; tests that want the
// offer clear it.
class TransferBackupsTest : public linktest::LinkFixture {
 protected:
  TransferBackupsTest() {
    AppSettings().Backups = true;
    AppSettings().TemplateFile = "/radio/template.rdf";  // no offer
  }

  std::string Dir() const { return ui_.data_home() + "/corvane/backups"; }
  std::vector<std::string> Backups() const {
    std::vector<std::string> paths;
    // A missing folder counts as no backups; iterating over it would throw.
    if (!fs::exists(Dir())) return paths;
    for (const auto& entry : fs::directory_iterator(Dir()))
      paths.push_back(entry.path().string());
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  static bool EndsWith(const std::string& text, const std::string& end) {
    // The length is tested first because the unsigned subtraction would wrap around for a text
    // shorter than its ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  void GetData(const Bytes& stream) {
    ui_.OnDialog("DlgReadFT51",
                 [this, stream](TestDialog& d) { RadioSends(d, stream); });
    GetDataCommand();
  }
  void SendData() {
    ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
      d.Click(kIdOk);
      TicksUntilEnd(d, 400);
    });
    // This second dialog follows a completed send only, so a test that cancels a send queues its
    // own handler for the first dialog alone.
    ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
    SendDataCommand();
  }
};

TEST_F(TransferBackupsTest, AReceiveKeepsTheDocumentAsReceived) {
  const Bytes image = PatternImage(31);
  GetData(CloneStream(image));
  const std::vector<std::string> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_TRUE(EndsWith(backups[0], "_read.rdf")) << backups[0];
  EXPECT_EQ(ReadFile(backups[0]), DocFileBytes(CurrentDoc()));
  // The check above would also pass if document and backup were wrong in the same way; this one
  // ties the file to the bytes the radio sent.
  EXPECT_TRUE(std::equal(image.begin(), image.end(),
                         ReadFile(backups[0]).begin() + kCloneImageOffset));
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(TransferBackupsTest, ASendKeepsTheImageAsSentWithAndWithoutTemplate) {
  for (const bool use_template : {false, true}) {
    SCOPED_TRACE(use_template);
    const Bytes image = PatternImage(use_template ? 41 : 42);
    std::copy(image.begin(), image.end(), CurrentDoc().Image());
    const RadioDoc before = CurrentDoc();
    RadioDoc template_doc;
    InitRadioDoc(template_doc);
    // The cast keeps the low eight bits, so the template varies from byte to byte: offset 0 gives
    // 7, offset 8 gives 255, and offset 9 gives 286, stored as 30.
    for (int i = 0; i < kCloneImageSize; ++i)
      template_doc.Image()[i] = static_cast<std::uint8_t>(i * 31 + 7);
    const std::string template_path = ui_.data_home() + "/template.rdf";
    WriteFileBytes(template_path, Bytes(template_doc.data(),
                                        template_doc.data() + kRadioDocSize));
    AppSettings().UseTemplate = use_template;
    AppSettings().TemplateFile = template_path;
    // The backup of the previous round must go, or the count of one below would fail in the second
    // round.
    fs::remove_all(Dir());
    // The driver's record grows over both rounds, so this mark separates the bytes of the coming
    // send from earlier ones.
    const std::size_t written_before = serial_.written().size();

    SendData();
    RadioDoc sent = before;
    // The expected image is built apart from the command: a copy of the document, overlaid with
    // the template only when the setting is on.
    if (use_template) ApplyTemplate(sent.Image(), template_doc.Image());
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(EndsWith(backups[0], "_sent.rdf")) << backups[0];
    const Bytes file = ReadFile(backups[0]);
    EXPECT_EQ(file, DocFileBytes(sent));
    // The image in the file is what went down the cable, checksum aside.
    const Bytes all = serial_.written();
    const Bytes written(all.begin() + written_before, all.end());
    // The image is followed by one checksum byte, which the file does not hold; hence the end() -
    // 1 below.
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kCloneImageSize + 1));
    EXPECT_TRUE(std::equal(written.begin(), written.end() - 1,
                           file.begin() + kCloneImageOffset));
    EXPECT_EQ(CurrentDoc(), before);  // the document itself is unchanged
  }
}

TEST_F(TransferBackupsTest, ATransferThatDidNotCompleteKeepsNothing) {
  // Three ways to fall short follow: a Get cancelled after 600 bytes, a full Get with a wrong
  // checksum, and a Send cancelled after 20 ticks.
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    RadioSends(d, linktest::Slice(PatternImage(3), 0, 600));
    d.Click(kIdCancel);
  });
  GetDataCommand();
  // A checksum that does not match, then Cancel.
  Bytes bad = CloneStream(PatternImage(4));
  // The last byte is the checksum; flipping all its bits makes sure that it differs from the right
  // one.
  bad.back() ^= 0xFF;
  ui_.Answer(Answer::kCancel);
  GetData(bad);
  AppSettings().UseTemplate = false;
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    ui_.Advance(kTransferTickMs * 20);
    d.Click(kIdCancel);
  });
  SendDataCommand();
  EXPECT_TRUE(Backups().empty());
  // The folder is made with the first backup, so not even an empty one may be there.
  EXPECT_FALSE(fs::exists(Dir()));
}

TEST_F(TransferBackupsTest, BackupsSwitchedOffKeepNothing) {
  AppSettings().Backups = false;
  AppSettings().TemplateFile.clear();  // and so no template offer either
  GetData(CloneStream(PatternImage(5)));
  AppSettings().UseTemplate = false;
  SendData();
  EXPECT_FALSE(fs::exists(Dir()));
  // The offer names the backup as the template, so without a backup there is nothing to offer,
  // even though no template is set.
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(TransferBackupsTest,
       ABackupThatCannotBeWrittenIsToldOnceAndTheGetStands) {
  fs::create_directories(ui_.data_home() + "/corvane");
  // A plain file under the folder's name makes creating the folder fail whatever rights the tests
  // run with. Its parent has to exist first for this file to be written.
  WriteFileText(Dir(), "a file in the way");
  AppSettings().TemplateFile.clear();
  const Bytes image = PatternImage(6);
  GetData(CloneStream(image));
  // The failed backup must not undo the Get: the document holds the new image and still counts as
  // modified.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), CurrentDoc().Image()));
  EXPECT_TRUE(Files().ModifiedFlag);
  ASSERT_EQ(ui_.messages().size(), 1u);  // no template offer without a file
  const auto& message = ui_.messages()[0];
  EXPECT_EQ(message.caption, "Corvane");
  EXPECT_EQ(message.icon, Icon::kWarning);
  EXPECT_EQ(message.buttons, Buttons::kOk);
  EXPECT_NE(message.text.find("backup could not be written"),
            std::string::npos);
  EXPECT_NE(message.text.find(Dir()), std::string::npos) << message.text;
}

TEST_F(TransferBackupsTest, TheFirstReadIsOfferedAsTemplateWhileNoneIsSet) {
  AppSettings().TemplateFile.clear();
  ui_.Answer(Answer::kYes);
  GetData(CloneStream(PatternImage(7)));
  const std::vector<std::string> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  ASSERT_EQ(ui_.messages().size(), 1u);
  const auto& offer = ui_.messages()[0];
  // The text already holds the path, so the backup has to be written before the question is put.
  EXPECT_EQ(offer.text, kOfferStart + backups[0] + ".");
  EXPECT_EQ(offer.caption, "Corvane");
  EXPECT_EQ(offer.icon, Icon::kQuestion);
  EXPECT_EQ(offer.buttons, Buttons::kYesNo);
  EXPECT_EQ(AppSettings().TemplateFile, backups[0]);
  // Yes sets the path in memory and stores it with a single write, so both have to agree with the
  // backup's path.
  ASSERT_EQ(ui_.settings().writes().size(), 1u);
  EXPECT_EQ(ui_.settings().writes()[0].key, "TemplateFile");
  EXPECT_EQ(ui_.settings().writes()[0].value, backups[0]);

  // The template is set now: the next Get asks nothing (the document it
  // replaces counts as saved here).
  Files().ModifiedFlag = false;
  GetData(CloneStream(PatternImage(8)));
  EXPECT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(TransferBackupsTest, NoLeavesTheTemplateUnsetAndOffIsNeverAsked) {
  AppSettings().TemplateFile.clear();
  ui_.Answer(Answer::kNo);
  GetData(CloneStream(PatternImage(9)));
  EXPECT_EQ(ui_.messages().size(), 1u);
  EXPECT_TRUE(AppSettings().TemplateFile.empty());
  // No is not stored anywhere; with the path still empty, a later Get could ask again.
  EXPECT_TRUE(ui_.settings().writes().empty());

  // The template path is still empty here, so it is this switch alone that keeps the second Get
  // from asking.
  AppSettings().UseTemplate = false;
  Files().ModifiedFlag = false;  // no save question before the next Get
  GetData(CloneStream(PatternImage(10)));
  EXPECT_EQ(ui_.messages().size(), 1u);
  EXPECT_TRUE(AppSettings().TemplateFile.empty());
}

}  // namespace
}  // namespace corvane
