// The Open and Save As file dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ui.h"

class QWidget;

namespace corvane {

enum class FileDialogMode { kOpen, kSave };

std::optional<FileChoice> RunFileDialog(QWidget* owner,
                                        const FileDialogRequest& request,
                                        FileDialogMode mode);

// The Qt name filters of a request: "Radio Files (*.rdf)" as written, a
// description without its pattern gets it appended.
QStringList NameFilters(const FileDialogRequest& request);

// The directory a dialog starts in: the request's when it exists, else the
// user's home directory.
QString StartDirectory(const FileDialogRequest& request);

}  // namespace corvane
