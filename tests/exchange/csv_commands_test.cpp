// The File menu's CSV commands as a user meets them: the save dialog that
// picks the Side, the file it writes, the messages when it cannot.
#include "exchange/csv_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/command_dispatch.h"
#include "document/radio_doc.h"
#include "fixture_files.h"
#include "model/channel_csv_export.h"
#include "platform/testing/scripted_ui.h"
#include "sample_document.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using exchange_test::ReadFile;
using exchange_test::SampleDocument;
using exchange_test::ScratchDir;
using exchange_test::WriteFile;

// Runs the CSV export command on a document held in the session, with scripted answers in place of
// a user, then looks at the file, the messages and the document. The fixture's tests queue their
// dialog answer on ui_ before they call ExportCsvCommand, because the command asks for it while it
// runs. Expected contents come from ExportSideCsv, so what is tested here is the choice of Side
// and the handling of the file, not the CSV text itself.
class ExportCsvCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    CurrentDoc() = SampleDocument();
    Files().FileTitle = "club.rdf";
  }

  ScriptedUi ui_;
  ScratchDir dir_;
};

TEST_F(ExportCsvCommandTest, TheFileTypeChoosesTheSide) {
  // The second argument is the index of the chosen filter: 1 is the Right Side and 0 the Left, in
  // the order of request.filters checked below.
  ui_.NextSaveFile(dir_.File("right.csv"), 1);
  ui_.NextSaveFile(dir_.File("left"), 0);
  ExportCsvCommand();
  ExportCsvCommand();
  EXPECT_EQ(ReadFile(dir_.File("right.csv")),
            ExportSideCsv(CurrentDoc(), Side::kRight));
  // The extension is added to a bare name.
  EXPECT_EQ(ReadFile(dir_.File("left.csv")),
            ExportSideCsv(CurrentDoc(), Side::kLeft));
  EXPECT_TRUE(ui_.messages().empty());

  ASSERT_EQ(ui_.file_requests().size(), 2u);
  const FileDialogRequest& request = ui_.file_requests()[0];
  EXPECT_EQ(ui_.file_dialog_kinds()[0], ScriptedUi::FileDialogKind::kSave);
  EXPECT_EQ(request.title, "Export Channels as CSV");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Left Side channels (*.csv)");
  EXPECT_EQ(request.filters[1].description, "Right Side channels (*.csv)");
  EXPECT_EQ(request.default_ext, "csv");
  EXPECT_EQ(request.initial_name, "club.csv");
  EXPECT_TRUE(request.confirm_overwrite);
}

TEST_F(ExportCsvCommandTest, ReplacesAnOlderFileWhole) {
  const std::string path = dir_.File("list.csv");
  // Long filler, so that a write that did not truncate the file would leave a tail of x's behind a
  // shorter export.
  WriteFile(path, std::string(20000, 'x'));
  ui_.NextSaveFile(path, 1);
  ExportCsvCommand();
  EXPECT_EQ(ReadFile(path), ExportSideCsv(CurrentDoc(), Side::kRight));
}

TEST_F(ExportCsvCommandTest, CancelWritesNothing) {
  ui_.NextSaveFile(std::nullopt);
  const RadioDoc before = CurrentDoc();
  ExportCsvCommand();
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(ExportCsvCommandTest, AFolderCannotBeWrittenAndSaysSo) {
  const std::string folder = dir_.File("folder.csv");
  // A directory under the chosen name makes opening the file fail, and the system's reason becomes
  // the last line of the message.
  std::filesystem::create_directory(folder);
  ui_.NextSaveFile(folder, 0);
  ExportCsvCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Cannot create file:\n" + folder + "\nIs a directory");
  EXPECT_EQ(ui_.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(CsvMenuCommands, ExportIsAvailable) {
  EXPECT_TRUE(IsCommandAvailable(kCmdExportCsv));
}

}  // namespace
}  // namespace corvane
