#include "platform/qt/qt_file_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace corvane {

QStringList NameFilters(const FileDialogRequest& request) {
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    QString description = Translated(filter.description);
    const QString pattern = ToQString(filter.pattern);
    if (description.isEmpty()) description = pattern;
    if (!pattern.isEmpty() && !description.contains(QLatin1Char('(')))
      description += QStringLiteral(" (") + pattern + QLatin1Char(')');
    filters << description;
  }
  return filters;
}

// The folder a file dialog opens in: the one asked for, else the current
// directory (where a new document is named when no data directory is
// set), else the home directory.
QString StartDirectory(const FileDialogRequest& request) {
  const QString dir = ToQString(request.initial_dir);
  if (!dir.isEmpty() && QFileInfo(dir).isDir()) return dir;
  const QString current = QDir::currentPath();
  if (QFileInfo(current).isDir()) return current;
  return QDir::homePath();
}

namespace {

// The size the last file dialog of the run had when it closed, so that one
// the operator made larger stays so.
QSize& RememberedSize() {
  static QSize size;
  return size;
}

// Texts as wide as the widest a column of the detail view shows: a long
// file name, a size, a type, a date with its time.
QStringList SampleTexts(const QLocale& locale) {
  return {QString(28, QLatin1Char('n')), locale.formattedDataSize(1023999),
          QStringLiteral("rdf File"),
          locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)),
                          QLocale::ShortFormat)};
}

// Widens the columns of the detail view so that names, sizes and dates show
// in full, and returns the width they take.
int FitColumns(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>();
  if (tree == nullptr) return 0;
  QHeaderView* header = tree->header();
  const QFontMetrics metrics(tree->font());
  const QStringList samples = SampleTexts(dialog.locale());
  const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
  int total = 0;
  for (int section = 0; section < header->count(); ++section) {
    int wanted = header->sectionSizeHint(section);
    if (section < samples.size())
      wanted = std::max(wanted,
                        metrics.horizontalAdvance(samples[section]) + padding);
    if (header->sectionSize(section) < wanted)
      header->resizeSection(section, wanted);
    total += header->sectionSize(section);
  }
  return total;
}

// A first size for the columns beside the folder list; never larger than
// the screen.
QSize Bounded(const QFileDialog& dialog, QSize size) {
  if (const QScreen* screen = dialog.screen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  return size;
}

// Once the dialog is laid out: wider by what its detail view lacks for the
// columns.
void WidenForColumns(QFileDialog& dialog, int columns) {
  auto* tree = dialog.findChild<QTreeView*>();
  if (tree == nullptr) return;
  const int missing = columns + tree->verticalScrollBar()->sizeHint().width() -
                      tree->viewport()->width();
  if (missing > 0)
    dialog.resize(Bounded(dialog, dialog.size() + QSize(missing, 0)));
}

// Qt's own file dialog leaves its boxes unnamed to a screen reader ("combo
// box" for the file type, which is where Export CSV chooses its Side): each
// field takes the text of the label that names it.
void NameFieldsByTheirLabels(QFileDialog& dialog) {
  static const struct {
    const char* label;
    const char* field;
  } kNamedFields[] = {{"lookInLabel", "lookInCombo"},
                      {"fileNameLabel", "fileNameEdit"},
                      {"fileTypeLabel", "fileTypeCombo"}};
  for (const auto& named : kNamedFields) {
    auto* label = dialog.findChild<QLabel*>(QLatin1String(named.label));
    auto* field = dialog.findChild<QWidget*>(QLatin1String(named.field));
    if (label == nullptr || field == nullptr) continue;
    QString name = WithoutMnemonics(label->text()).trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    if (field->accessibleName().isEmpty()) field->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(field))
      if (combo->lineEdit() != nullptr &&
          combo->lineEdit()->accessibleName().isEmpty())
        combo->lineEdit()->setAccessibleName(name);
  }
}

// Entering the list of files, a screen reader hears only "Files tree": Qt
// tells the current file only when it changes. Once the list has the focus,
// its current file is made current again, so that it is told.
class TellCurrentFileOnFocus : public QObject {
 public:
  explicit TellCurrentFileOnFocus(QAbstractItemView* view)
      : QObject(view), view_(view) {
    view->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_ && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, this, [this] { Retell(); });
    return QObject::eventFilter(watched, event);
  }

 private:
  void Retell() {
    QItemSelectionModel* selection = view_->selectionModel();
    if (selection == nullptr || !view_->hasFocus()) return;
    QModelIndex current = selection->currentIndex();
    if (!current.isValid() && view_->model() != nullptr)
      current = view_->model()->index(0, 0, view_->rootIndex());
    if (!current.isValid()) return;
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }
  QAbstractItemView* view_;
};

}  // namespace

std::optional<FileChoice> RunFileDialog(QWidget* owner,
                                        const FileDialogRequest& request,
                                        FileDialogMode mode) {
  QFileDialog dialog(owner != nullptr ? owner->window() : nullptr,
                     Translated(request.title), StartDirectory(request));
  const bool open = mode == FileDialogMode::kOpen;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen
                            : QFileDialog::AcceptSave);
  dialog.setFileMode(open && request.must_exist ? QFileDialog::ExistingFile
                                                : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   !request.confirm_overwrite);
  const QStringList filters = NameFilters(request);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
  }
  // Appended to a chosen name that has no extension.
  dialog.setDefaultSuffix(ToQString(request.default_ext));
  if (!request.initial_name.empty())
    dialog.selectFile(ToQString(request.initial_name));
  // Modal before it is first shown, as it is measured shown.
  dialog.setWindowModality(owner != nullptr ? Qt::WindowModal
                                            : Qt::ApplicationModal);
  // Qt's own dialog, in the detail view, sized for its columns.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setViewMode(QFileDialog::Detail);
  NameFieldsByTheirLabels(dialog);
  if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
    new TellCurrentFileOnFocus(files);
  const int columns = FitColumns(dialog);
  if (RememberedSize().isValid()) {
    dialog.resize(RememberedSize());
  } else {
    const QFontMetrics metrics(dialog.font());
    dialog.resize(Bounded(dialog, dialog.sizeHint().expandedTo(QSize(
                                      columns, metrics.lineSpacing() * 28))));
    // Laid out as shown, then widened by what the columns lack.
    dialog.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    WidenForColumns(dialog, columns);
  }

  const int result = dialog.exec();
  RememberedSize() = dialog.size();
  if (result != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const QFileInfo chosen(files.first());
  FileChoice choice;
  choice.path = ToStdString(QDir::cleanPath(chosen.absoluteFilePath()));
  choice.title = ToStdString(chosen.fileName());
  choice.filter =
      std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()));
  return choice;
}

}  // namespace corvane
