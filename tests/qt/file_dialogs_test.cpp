// The Open and Save As dialogs: title, filters, starting directory, default
// extension, and the chosen path with its file name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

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
  QString type_name;  // the file type box as a screen reader names it
  QString name_name;  // the file name field as a screen reader names it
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
    if (auto* types = dialog->findChild<QWidget*>("fileTypeCombo"))
      seen.type_name = types->accessibleName();
    if (auto* file_name = dialog->findChild<QWidget*>("fileNameEdit"))
      seen.name_name = file_name->accessibleName();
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
  // The box that chooses the Side is named for a screen reader, as is the
  // file name field.
  EXPECT_EQ(seen.type_name, QStringLiteral("Files of type"));
  EXPECT_EQ(seen.name_name, QStringLiteral("File name"));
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

struct Layout {
  QSize size;
  QList<int> columns;  // widths of the detail view's columns
  int view_width = 0;
  QStringList headers;
};

// Opens a dialog in `dir`, records its layout, resizes it to `resize_to`
// when that is valid, and cancels it.
Layout OpenAndMeasure(const QString& dir, QSize resize_to) {
  TestUi();
  Layout seen;
  FileDialogRequest request = RadioFileRequest("Open");
  request.initial_dir = dir.toStdString();
  QTimer::singleShot(0, [&seen, resize_to] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Once the dialog has been laid out and has settled.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    seen.size = dialog->size();
    auto* tree = dialog->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible());  // the detail view
    QHeaderView* header = tree->header();
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      seen.columns << header->sectionSize(section);
      seen.headers
          << tree->model()->headerData(section, Qt::Horizontal).toString();
    }
    seen.view_width = tree->viewport()->width();
    if (resize_to.isValid()) dialog->resize(resize_to);
    dialog->reject();
  });
  RunFileDialog(nullptr, request, FileDialogMode::kOpen);
  return seen;
}

TEST(FileDialogs, OpenLargeEnoughForTheirColumnsAndKeepTheirSize) {
  QTemporaryDir dir;
  QFile file(dir.path() + "/a-rather-long-name-for-a-radio-file.rdf");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(10429, '\0'));
  file.close();

  const Layout first = OpenAndMeasure(dir.path(), QSize());
  ASSERT_GE(first.columns.size(), 4) << first.headers.join(", ").toStdString();
  const QFontMetrics metrics(QApplication::font());
  const QString date = QLocale().toString(
      QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
  // Name, size, type and date each fit, and all of them fit the view.
  EXPECT_GT(first.columns[0], metrics.horizontalAdvance(
                                  "a-rather-long-name-for-a-radio-file.rdf"));
  EXPECT_GT(first.columns[1],
            metrics.horizontalAdvance(QLocale().formattedDataSize(1023999)));
  EXPECT_GT(first.columns[3], metrics.horizontalAdvance(date));
  int total = 0;
  for (int width : first.columns) total += width;
  EXPECT_LE(total, first.view_width)
      << "columns " << total << " in a view of " << first.view_width;

  // A size the operator gave it is kept for the next one.
  const QSize larger = first.size + QSize(120, 80);
  OpenAndMeasure(dir.path(), larger);
  EXPECT_EQ(OpenAndMeasure(dir.path(), QSize()).size, larger);
}

// Entering the list of files, a screen reader is told the current file, not
// only the list ("Files tree").
TEST(FileDialogs, EnteringTheFileListTellsTheCurrentFile) {
  TestUi();
  QTemporaryDir dir;
  for (const char* name : {"alpha.rdf", "bravo.rdf"}) {
    QFile file(dir.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  FileDialogRequest request = RadioFileRequest("Open Radio File");
  request.initial_dir = dir.path().toStdString();
  std::vector<QString> told;
  QTimer::singleShot(0, [&told] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* files = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(files, nullptr);
    Settle(200);  // the folder is read
    // A file is current already, as when the operator comes back to the
    // list: Qt tells nothing new on entering it.
    files->setCurrentIndex(files->model()->index(0, 0, files->rootIndex()));
    {
      AccessibleEventLog log;
      files->setFocus(Qt::TabFocusReason);
      Settle(50);
      for (const auto& entry : log.Of(QAccessible::Focus, files))
        if (entry.child >= 0) told.push_back(entry.name);
    }
    dialog->reject();
  });
  RunFileDialog(nullptr, request, FileDialogMode::kOpen);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), QStringLiteral("alpha.rdf"));
}

}  // namespace
}  // namespace corvane
