#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace corvane {

QStringList NameFilters(const FileDialogRequest& request) {
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    QString description = ToQString(filter.description);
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

std::optional<FileChoice> RunFileDialog(QWidget* owner,
                                        const FileDialogRequest& request,
                                        FileDialogMode mode) {
  QFileDialog dialog(owner != nullptr ? owner->window() : nullptr,
                     ToQString(request.title), StartDirectory(request));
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
  if (owner != nullptr) dialog.setWindowModality(Qt::WindowModal);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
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
