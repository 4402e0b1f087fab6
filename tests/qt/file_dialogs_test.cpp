// The Open and Save As dialogs: title, filters, starting directory, default
// extension, and the chosen path with its file name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/qt_file_dialogs.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

FileDialogRequest RadioFileRequest(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {{"Radio Files (*.rdf)", "*.rdf"}, {"All Files", "*"}};
  request.default_ext = "rdf";
  return request;
}

struct Seen {
  QString title, directory, filter;
  QStringList filters;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
  bool confirm_overwrite = false;
};

// Runs the dialog; once it is up, records it, then picks the file type
// `type` (when given) and chooses `name` in its directory, or cancels when
// `name` is empty.
std::optional<FileChoice> Choose(const FileDialogRequest& request,
                                 FileDialogMode mode, const QString& name,
                                 Seen& seen, const QString& type = QString()) {
  TestUi();
  QTimer::singleShot(0, [&seen, name, type] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen.title = dialog->windowTitle();
    seen.directory = dialog->directory().absolutePath();
    seen.filters = dialog->nameFilters();
    seen.filter = dialog->selectedNameFilter();
    seen.mode = dialog->fileMode();
    seen.accept = dialog->acceptMode();
    seen.confirm_overwrite =
        !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    if (!type.isEmpty()) dialog->selectNameFilter(type);
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  return RunFileDialog(nullptr, request, mode);
}

TEST(FileDialogs, FiltersAreWrittenAsQtReadsThem) {
  FileDialogRequest request = RadioFileRequest("Open");
  EXPECT_EQ(NameFilters(request),
            (QStringList{"Radio Files (*.rdf)", "All Files (*)"}));
  request.filters = {{"", "*.txt"}};
  EXPECT_EQ(NameFilters(request), QStringList{"*.txt (*.txt)"});
}

TEST(FileDialogs, EmptyOrMissingDirectoryStartsInTheCurrentDirectory) {
  FileDialogRequest request = RadioFileRequest("Open");
  EXPECT_EQ(StartDirectory(request), QDir::currentPath());
  request.initial_dir = "/no/such/directory/here";
  EXPECT_EQ(StartDirectory(request), QDir::currentPath());
  QTemporaryDir dir;
  request.initial_dir = dir.path().toStdString();
  EXPECT_EQ(StartDirectory(request), dir.path());
}

TEST(FileDialogs, SaveAppendsTheDefaultExtensionAndAsksBeforeReplacing) {
  QTemporaryDir dir;
  FileDialogRequest request = RadioFileRequest("Save As");
  request.initial_dir = dir.path().toStdString();
  request.confirm_overwrite = true;
  Seen seen;
  const std::optional<FileChoice> choice =
      Choose(request, FileDialogMode::kSave, "bank", seen);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->path, (dir.path() + "/bank.rdf").toStdString());
  EXPECT_EQ(choice->title, "bank.rdf");
  EXPECT_EQ(seen.title, QStringLiteral("Save As"));
  EXPECT_EQ(seen.directory, dir.path());
  EXPECT_EQ(seen.filter, QStringLiteral("Radio Files (*.rdf)"));
  EXPECT_EQ(seen.accept, QFileDialog::AcceptSave);
  EXPECT_TRUE(seen.confirm_overwrite);
}

TEST(FileDialogs, TheFileTypePickedComesBackAsItsPlaceInTheList) {
  QTemporaryDir dir;
  FileDialogRequest request = RadioFileRequest("Export");
  request.initial_dir = dir.path().toStdString();
  request.filters = {{"Left Side channels (*.csv)", "*.csv"},
                     {"Right Side channels (*.csv)", "*.csv"}};
  request.default_ext = "csv";
  Seen seen;
  std::optional<FileChoice> choice =
      Choose(request, FileDialogMode::kSave, "right", seen,
             QStringLiteral("Right Side channels (*.csv)"));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->filter, 1);
  EXPECT_EQ(choice->title, "right.csv");
  choice = Choose(request, FileDialogMode::kSave, "left", seen);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->filter, 0);
}

TEST(FileDialogs, OpenTakesAnExistingFileOrNothing) {
  QTemporaryDir dir;
  QFile file(dir.path() + "/radio.rdf");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  FileDialogRequest request = RadioFileRequest("Open");
  request.initial_dir = dir.path().toStdString();
  request.must_exist = true;
  Seen seen;
  std::optional<FileChoice> choice =
      Choose(request, FileDialogMode::kOpen, "radio.rdf", seen);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->path, file.fileName().toStdString());
  EXPECT_EQ(choice->title, "radio.rdf");
  EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
  EXPECT_EQ(seen.accept, QFileDialog::AcceptOpen);

  // Cancelled: no choice. With no directory given, it starts in the
  // current directory.
  request.initial_dir.clear();
  choice = Choose(request, FileDialogMode::kOpen, QString(), seen);
  EXPECT_FALSE(choice.has_value());
  EXPECT_EQ(seen.directory, QDir::currentPath());
}

}  // namespace
}  // namespace corvane
