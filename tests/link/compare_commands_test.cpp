// File > Compare With..., Radio > Compare with Last Read and Radio > Verify
// Radio... over the scripted line and a backups folder of the test's own:
// what the Compare window lists, and that the open document stays as it
// is.
#include "link/compare_commands.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "document/rdf_file.h"
#include "link/clone_commands.h"
#include "link/compare_dialog.h"
#include "link/image_backups.h"
#include "link_fixture.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/document_difference.h"
#include "model/new_document.h"
#include "session/app_settings.h"
#include "session/file_state.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;

// Filled by the handler that CatchComparison registers. The handler keeps a reference, so a Shown
// must outlive the command that opens the window.
struct Shown {
  std::string heading;
  std::vector<std::string> lines;
};

class CompareCommandsTest : public linktest::LinkFixture {
 protected:
  // Last Read and Verify work from kept backups, and several tests count the files left behind, so
  // keeping them is switched on for each test.
  CompareCommandsTest() { AppSettings().Backups = true; }

  // The radio as it was read: the new document with a few channels.
  static RadioDoc RadioAsRead() {
    RadioDoc doc;
    InitRadioDoc(doc);
    SetChannelProgrammed(doc, Side::kLeft, 12, true);
    // Frequencies are stored in units of 10 Hz: 14652000 is 146.520 MHz, the text the Compare
    // window shows.
    SetRxFrequency(ChannelRecordAt(doc, Side::kLeft, 12), 14652000);
    ImageByte(doc, 0xB19) = 0x42;  // the radio's own, in a template field
    return doc;
  }

  // Stands in for an earlier read or send by writing its backup directly, without a dialog or the
  // serial line. A failed write is reported but does not stop the test.
  std::string KeepBackup(const RadioDoc& doc, BackupKind kind) {
    const BackupResult kept =
        WriteBackup(doc, kind, BackupDirectory(), std::time(nullptr));
    EXPECT_TRUE(kept.ok()) << kept.message;
    return kept.path;
  }

  std::string SaveFile(const RadioDoc& doc, const std::string& name) {
    const std::string path = ui_.data_home() + "/" + name;
    EXPECT_TRUE(WriteRdfFile(doc, path).ok());
    return path;
  }

  // What the Compare window shows when it opens next; it is then closed.
  void CatchComparison(Shown& shown) {
    // The handler must be registered before the command runs, since the command opens the window
    // itself. Cancel comes last, after the heading and the lines have been copied out.
    ui_.OnDialog(kCompareDialog, [&shown](TestDialog& d) {
      shown.heading = d.ItemText(kCompareHeadingId);
      for (int i = 0; i < d.EntryCount(kCompareLinesId); ++i)
        shown.lines.push_back(d.EntryText(kCompareLinesId, i));
      d.Click(kIdCancel);
    });
  }

  // Sends CurrentDoc without the template; the bytes the radio got.
  Bytes Send() {
    // With the template off, the document's own bytes go out, so the result can be used as the
    // image the radio now holds.
    AppSettings().UseTemplate = false;
    ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
      d.Click(kIdOk);
      TicksUntilEnd(d, 400);
    });
    ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
    // The scripted line keeps adding to one record of written bytes. Remembering its length first
    // separates this send from anything written earlier.
    const std::size_t written_before = serial_.written().size();
    EXPECT_TRUE(SendCurrentDocument(nullptr).ok());
    const auto written = serial_.written();
    // Takes the image only and leaves off the checksum that follows it. VerifyWhileRadioSends
    // passes the image through CloneStream, which supplies a matching checksum again, even after a
    // test has changed a byte.
    return Bytes(
        written.begin() + static_cast<long>(written_before),
        written.begin() + static_cast<long>(written_before) + kCloneImageSize);
  }

  // Verify Radio while the radio sends `image` back.
  void VerifyWhileRadioSends(const Bytes& image) {
    ui_.OnDialog("DlgReadFT51", [this, image](TestDialog& d) {
      RadioSends(d, CloneStream(image));
    });
    VerifyRadioCommand();
  }

  // Counting consumes the files: each newest backup is deleted to uncover the next one, so a
  // second call for the same kind returns 0. Other kinds are not touched. The limit of 100 ends
  // the loop if a file cannot be removed.
  int BackupsOf(BackupKind kind) {
    int count = 0;
    for (int n = 0; n < 100; ++n) {
      const std::optional<BackupFile> newest =
          NewestBackup(BackupDirectory(), kind);
      if (!newest) break;
      ++count;
      std::remove(newest->path.c_str());
    }
    return count;
  }
};

TEST_F(CompareCommandsTest, CompareWithListsWhatTheChosenFileChanges) {
  CurrentDoc() = RadioAsRead();
  RadioDoc other = CurrentDoc();
  SetRxFrequency(ChannelRecordAt(other, Side::kLeft, 12), 14654000);
  const char comment[] = "Club";
  // sizeof counts the terminating zero, so 5 bytes are copied for "Club" and the zero ends the
  // comment text in the document.
  std::copy(comment, comment + sizeof comment,
            other.data() + kDocCommentOffset);
  ui_.NextOpenFile(SaveFile(other, "club.rdf"));
  Shown shown;
  CatchComparison(shown);
  const RadioDoc before = CurrentDoc();
  CompareWithCommand();

  EXPECT_EQ(shown.heading, "From the open document (NONAME.RDF) to club.rdf:");
  // The bytes E2 86 92 are the UTF-8 form of the right arrow. Values run from the open document to
  // the chosen file. Byte 0xB19 is equal in both, so no line about other bytes appears.
  EXPECT_EQ(shown.lines, (std::vector<std::string>{
                             "Left 12: Receive 146.520 \xE2\x86\x92 146.540",
                             "File comment: (none) \xE2\x86\x92 Club"}));
  EXPECT_EQ(CurrentDoc(), before);
  ASSERT_EQ(ui_.file_requests().size(), 1u);
  EXPECT_EQ(ui_.file_requests()[0].title, kCompareWithTitle);
  // An empty folder leaves the starting place to the file dialog; only a document from the radio
  // starts in the backups, as the next test shows.
  EXPECT_TRUE(ui_.file_requests()[0].initial_dir.empty());
}

TEST_F(CompareCommandsTest, ADocumentFromTheRadioIsComparedFromTheBackups) {
  Files().FromRadio = true;
  // No file chosen, as when the user cancels: the command must end without opening the Compare
  // window.
  ui_.NextOpenFile(std::nullopt);
  CompareWithCommand();
  ASSERT_EQ(ui_.file_requests().size(), 1u);
  EXPECT_EQ(ui_.file_requests()[0].initial_dir, BackupDirectory());
  EXPECT_TRUE(ui_.dialogs_opened().empty());
}

TEST_F(CompareCommandsTest, CompareWithSavesTheListAsText) {
  ui_.NextOpenFile(SaveFile(RadioAsRead(), "radio.rdf"));
  const std::string text_path = ui_.data_home() + "/difference.txt";
  ui_.NextSaveFile(text_path);
  // Copy and Save must leave the window open, or the later clicks would have nothing to act on.
  ui_.OnDialog(kCompareDialog, [](TestDialog& d) {
    d.Click(kCompareCopyId);
    d.Click(kCompareSaveId);
    d.Click(kIdCancel);
  });
  CompareWithCommand();
  ASSERT_EQ(ui_.copied().size(), 1u);
  std::FILE* f = std::fopen(text_path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Room for 4096 bytes, then cut to what was really read. A longer list would be truncated and
  // fail the comparison with the copied text.
  std::string saved(4096, '\0');
  saved.resize(std::fread(&saved[0], 1, saved.size(), f));
  std::fclose(f);
  EXPECT_EQ(saved, ui_.copied()[0]);
  // The open document is the fixture's own here, where Left 12 is free. The newlines on both sides
  // prove that the entry stands on a line by itself.
  EXPECT_NE(saved.find("\nLeft 12: free \xE2\x86\x92 programmed, Receive "
                       "146.520\n"),
            std::string::npos)
      << saved;
}

TEST_F(CompareCommandsTest, LastReadAgainstTheImageSendWouldBuild) {
  const RadioDoc radio = RadioAsRead();
  KeepBackup(radio, BackupKind::kRead);
  // The open document: the radio's channels edited, but from a file whose
  // template fields hold other bytes than this radio's.
  CurrentDoc() = radio;
  SetRxFrequency(ChannelRecordAt(CurrentDoc(), Side::kLeft, 12), 14600000);
  // The radio holds 0x42 at this place. The difference should show only when the document's own
  // bytes would be sent.
  ImageByte(CurrentDoc(), 0xB19) = 0x00;
  const RadioDoc before = CurrentDoc();
  const std::string receive_line =
      "Left 12: Receive 146.520 \xE2\x86\x92 146.000";

  // Without the template the document's own bytes would go out.
  AppSettings().UseTemplate = false;
  Shown off;
  CatchComparison(off);
  CompareWithLastReadCommand();
  EXPECT_EQ(off.lines, (std::vector<std::string>{
                           receive_line,
                           "1 byte outside the edited fields differs: 0xB19"}));
  // rfind with position 0 tests for a prefix. The rest of the heading depends on when the backup
  // was written, so it is not compared.
  EXPECT_EQ(off.heading.rfind(
                "What sending now would change in the radio as read on ", 0),
            0u)
      << off.heading;

  // With the radio's read as the template its bytes never show.
  AppSettings().UseTemplate = true;
  // The template is the radio's own image, so the built image gets 0x42 back at 0xB19 and agrees
  // with the read there. Only the edited frequency is left to list.
  AppSettings().TemplateFile = SaveFile(radio, "template.rdf");
  Shown on;
  CatchComparison(on);
  CompareWithLastReadCommand();
  EXPECT_EQ(on.lines, std::vector<std::string>{receive_line});
  EXPECT_EQ(CurrentDoc(), before);
}

TEST_F(CompareCommandsTest, LastReadWithoutAReadSaysSo) {
  // Turned off so that the only thing lacking is the read, and the message can be about nothing
  // else.
  AppSettings().UseTemplate = false;
  CompareWithLastReadCommand();
  EXPECT_EQ(ui_.message_texts(), std::vector<std::string>{kNoReadKept});
  EXPECT_TRUE(ui_.dialogs_opened().empty());
}

TEST_F(CompareCommandsTest, ASendWithoutTheTemplateOffersTheComparison) {
  const RadioDoc radio = RadioAsRead();
  KeepBackup(radio, BackupKind::kRead);
  CurrentDoc() = radio;
  SetRxFrequency(ChannelRecordAt(CurrentDoc(), Side::kLeft, 12), 14600000);
  AppSettings().UseTemplate = false;
  // Answers the question that SendDataCommand asks before it opens the send dialog. The yes leads
  // to the Compare window caught below.
  ui_.Answer(Answer::kYes);
  Shown shown;
  CatchComparison(shown);
  // Cancelled at once: only the order of the windows matters here, not the transfer.
  ui_.OnDialog("DlgWriteFT51", [](TestDialog& d) { d.Click(kIdCancel); });
  SendDataCommand();

  ASSERT_FALSE(ui_.messages().empty());
  const std::string question = ui_.messages()[0].text;
  EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kYesNo);
  EXPECT_NE(question.find("in 1 place.\nShow the differences before sending?"),
            std::string::npos)
      << question;
  EXPECT_EQ(shown.lines, std::vector<std::string>{
                             "Left 12: Receive 146.520 \xE2\x86\x92 146.000"});
  // The send dialog came after the window all the same.
  EXPECT_EQ(ui_.dialogs_opened(),
            (std::vector<std::string>{kCompareDialog, "DlgWriteFT51"}));
}

// The open document lacks the channel that the kept read has, so there is a difference to show,
// yet with the template on the send dialog opens without a question.
TEST_F(CompareCommandsTest, ASendWithTheTemplateAsksNothing) {
  KeepBackup(RadioAsRead(), BackupKind::kRead);
  AppSettings().UseTemplate = true;
  ui_.OnDialog("DlgWriteFT51", [](TestDialog& d) { d.Click(kIdCancel); });
  SendDataCommand();
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
}

TEST_F(CompareCommandsTest, VerifyFindsTheRadioHoldingWhatWasSent) {
  CurrentDoc() = RadioAsRead();
  const Bytes sent = Send();
  const RadioDoc open = CurrentDoc();
  VerifyWhileRadioSends(sent);

  EXPECT_EQ(ui_.message_texts(),
            std::vector<std::string>{kRadioHoldsWhatWasSent});
  EXPECT_EQ(CurrentDoc(), open);
  // The verify read is kept as a backup like an ordinary read, while the sent image stays the only
  // one of its kind.
  EXPECT_EQ(BackupsOf(BackupKind::kRead), 1);
  EXPECT_EQ(BackupsOf(BackupKind::kSent), 1);
}

TEST_F(CompareCommandsTest, VerifyTellsTheOneByteTheRadioChanged) {
  CurrentDoc() = RadioAsRead();
  Bytes back = Send();
  // Flipping one bit makes the byte differ whatever its value was. The checksum is worked out over
  // the changed image, so the read succeeds and the change reaches the comparison.
  back[0xD60] ^= 0x01;
  const RadioDoc open = CurrentDoc();
  Shown shown;
  CatchComparison(shown);
  VerifyWhileRadioSends(back);

  EXPECT_EQ(shown.lines,
            std::vector<std::string>{
                "1 byte outside the edited fields differs: 0xD60"});
  EXPECT_EQ(shown.heading.rfind("The radio differs from the image sent on ", 0),
            0u);
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(CurrentDoc(), open);
  EXPECT_EQ(BackupsOf(BackupKind::kRead), 1);
}

TEST_F(CompareCommandsTest, VerifyWithoutASendSaysSoAndReadsNothing) {
  VerifyRadioCommand();
  EXPECT_EQ(ui_.message_texts(), std::vector<std::string>{kNoSendKept});
  EXPECT_TRUE(ui_.dialogs_opened().empty());
}

TEST_F(CompareCommandsTest, ACancelledVerifyReadKeepsNothing) {
  CurrentDoc() = RadioAsRead();
  // Leaves a sent image to verify against; without it the command would stop at its message and
  // never open the read dialog.
  Send();
  const RadioDoc open = CurrentDoc();
  ui_.OnDialog("DlgReadFT51", [](TestDialog& d) { d.Click(kIdCancel); });
  VerifyRadioCommand();
  EXPECT_EQ(CurrentDoc(), open);
  EXPECT_EQ(BackupsOf(BackupKind::kRead), 0);
  // Send opened dialogs of its own earlier in the list, so only the last entry tells about the
  // verify.
  EXPECT_EQ(ui_.dialogs_opened().back(), "DlgReadFT51");
}

}  // namespace
}  // namespace corvane
