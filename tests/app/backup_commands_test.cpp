// The backups as the program meets them at start and in the Radio menu:
// old backups pruned when Corvane starts, and "Open Backup..." restoring
// one as a document that is saved under a new name.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "app/startup.h"
#include "link/image_backups.h"
#include "platform/testing/scratch_folder.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::DocBytes;
using shelltest::ReadFileBytes;
using shelltest::ShellTest;
using shelltest::WriteRadioFileAt;
namespace fs = std::filesystem;

// The name of a backup made `days_ago` days before now.
std::string BackupMadeDaysAgo(BackupKind kind, int days_ago) {
  // Counts days of 24 hours, so the local hour in the name can shift by one across a clock change.
  // The ages used in the tests are whole days away from the limit of 365.
  const std::time_t made = std::time(nullptr) - days_ago * 24 * 60 * 60;
  std::tm when{};
  ::localtime_r(&made, &when);
  return BackupFileName(kind, when);
}

class BackupCommandsTest : public ShellTest {
 protected:
  BackupCommandsTest() {
    // No template reminder at start.
    ui.settings().Preset(kSettingsSection, "TemplateFile", "/t/template.rdf");
    // The folder must exist before a test starts, since directory_iterator in Names throws when it
    // is missing.
    fs::create_directories(Dir());
  }
  std::string Dir() const { return ui.data_home() + "/corvane/backups"; }
  void Make(const std::string& name) {
    WriteRadioFileAt(Dir() + "/" + name, name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir()))
      names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted here and the tests sort their
    // expected lists the same way.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The close is registered before RunCorvane, because it has to happen inside the message loop
  // for the run to end and return to the test.
  void RunAndClose() {
    ui.OnMessageLoop([](TestMainWindow& window) { window.Close(); });
    RunCorvane({});
  }
};

// No BackupDays is preset, so the default of 365 applies. The 400 and 366 day old backups go and
// the 10 day old one stays. The 800 day old one is over the limit too, but it is kept as the
// oldest read.
TEST_F(BackupCommandsTest, StartRemovesOldBackupsButTheOldestRead) {
  const std::string oldest_read = BackupMadeDaysAgo(BackupKind::kRead, 800);
  const std::string old_read = BackupMadeDaysAgo(BackupKind::kRead, 400);
  const std::string old_sent = BackupMadeDaysAgo(BackupKind::kSent, 366);
  const std::string recent = BackupMadeDaysAgo(BackupKind::kSent, 10);
  for (const std::string& name : {oldest_read, old_read, old_sent, recent})
    Make(name);
  RunAndClose();
  std::vector<std::string> expected = {oldest_read, recent};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

TEST_F(BackupCommandsTest, StartKeepsTheBackupThatIsTheTemplate) {
  // The first read was not taken as the template, a later one was.
  const std::string oldest_read = BackupMadeDaysAgo(BackupKind::kRead, 800);
  const std::string template_read = BackupMadeDaysAgo(BackupKind::kRead, 500);
  const std::string old_read = BackupMadeDaysAgo(BackupKind::kRead, 400);
  for (const std::string& name : {oldest_read, template_read, old_read})
    Make(name);
  // Replaces the template path preset by the constructor, and must come before the start that
  // prunes. The 500 day old read then survives only because it is the template, while the newer
  // one of 400 days is removed.
  ui.settings().Preset(kSettingsSection, "TemplateFile",
                       Dir() + "/" + template_read);
  RunAndClose();
  std::vector<std::string> expected = {oldest_read, template_read};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

// Both backups are far older than 365 days, so either one would show a pruning that should not
// happen. The sent one matters most, as it is not covered by the rule for the oldest read.
TEST_F(BackupCommandsTest, StartKeepsAllWithAnAgeOfZeroOrBackupsOff) {
  const std::string a = BackupMadeDaysAgo(BackupKind::kRead, 900);
  const std::string b = BackupMadeDaysAgo(BackupKind::kSent, 800);
  Make(a);
  Make(b);
  ui.settings().Preset(kSettingsSection, "BackupDays", "0");
  RunAndClose();
  EXPECT_EQ(Names().size(), 2u);

  // The second backend has no BackupDays preset, so here the backups can only be kept because
  // Backups is "0".
  ScriptedUi off;
  off.settings().Preset(kSettingsSection, "TemplateFile", "/t/template.rdf");
  off.settings().Preset(kSettingsSection, "Backups", "0");
  // The same folder, under the second backend's data home.
  fs::create_directories(off.data_home() + "/corvane");
  // Only the parent folder was created above, as the rename itself brings the "backups" folder
  // into place.
  fs::rename(Dir(), off.data_home() + "/corvane/backups");
  off.OnMessageLoop([](TestMainWindow& window) { window.Close(); });
  RunCorvane({});
  EXPECT_TRUE(fs::exists(off.data_home() + "/corvane/backups/" + a));
  EXPECT_TRUE(fs::exists(off.data_home() + "/corvane/backups/" + b));
}

TEST_F(BackupCommandsTest, OpenBackupRestoresOneAsADocumentToSaveElsewhere) {
  const std::string name = "2026-12-24_1403_read.rdf";
  const std::string backup = Dir() + "/" + name;
  const Bytes original = WriteRadioFileAt(backup, "radio as it came");
  // Set to a folder other than the backups, so that the check further down can tell whether
  // opening a backup moved DataDir.
  AppSettings().DataDir = ui.data_home();
  TestMainWindow& window = CreateWindow();
  NewDocument();

  ui.NextOpenFile(backup);
  window.Command(kCmdOpenBackup);
  ASSERT_EQ(ui.file_requests().size(), 1u);
  EXPECT_EQ(ui.file_requests()[0].title, "Open Backup");
  EXPECT_EQ(ui.file_requests()[0].initial_dir, Dir());
  EXPECT_TRUE(ui.file_requests()[0].must_exist);
  EXPECT_EQ(DocBytes(CurrentDoc()), original);
  EXPECT_EQ(window.Title(), "Corvane - " + name);
  EXPECT_FALSE(Files().ModifiedFlag);
  // Untitled although the caption shows the backup's name: this makes Save ask for a path instead
  // of writing over the backup.
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_EQ(AppSettings().DataDir, ui.data_home());  // not the backups

  // Save asks where: the backup itself stays as it was.
  const std::string saved = ui.data_home() + "/restored.rdf";
  ui.NextSaveFile(saved);
  window.Command(kCmdSave);
  EXPECT_EQ(ui.file_dialog_kinds().back(), ScriptedUi::FileDialogKind::kSave);
  // The backup's name is offered as a start, but the file goes to the path picked in the dialog.
  EXPECT_EQ(ui.file_requests().back().initial_name, name);
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_EQ(ReadFileBytes(backup), original);
  EXPECT_EQ(window.Title(), "Corvane - restored.rdf");
}

// Tries a cancelled dialog and then an unreadable file on the same document. The single expected
// message belongs to the bad file, so cancelling must stay silent, and neither attempt may change
// CurrentDoc.
TEST_F(BackupCommandsTest, OpenBackupCancelledOrBadLeavesTheDocument) {
  TestMainWindow& window = CreateWindow();
  NewDocument();
  const RadioDoc before = CurrentDoc();
  ui.NextOpenFile(std::nullopt);
  window.Command(kCmdOpenBackup);
  WriteFileText(Dir() + "/broken_read.rdf", "not a radio file");
  ui.NextOpenFile(Dir() + "/broken_read.rdf");
  window.Command(kCmdOpenBackup);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"Not a radio data file:\n" + Dir() +
                                     "/broken_read.rdf"});
}

}  // namespace
}  // namespace corvane
