#include "platform/qt/dialog_edit_field.h"

#include <QFocusEvent>
#include <QSignalBlocker>

namespace corvane {
namespace {

// The line control inside a QLineEdit, whose signals carry selection and
// caret changes to the edit's accessibility notifications.
QObject* LineControlOf(QLineEdit* edit) {
  for (QObject* child : edit->children())
    if (child->inherits("QWidgetLineControl")) return child;
  return nullptr;
}

// Runs `change` with the line control's notifications held, then repaints.
template <typename Change>
void Quietly(QLineEdit* edit, Change change) {
  QObject* control = LineControlOf(edit);
  {
    const QSignalBlocker blocker(control);
    change();
  }
  edit->update();
}

}  // namespace

void DialogEditField::focusInEvent(QFocusEvent* event) {
  Quietly(this, [&] { QLineEdit::focusInEvent(event); });
}

void DialogEditField::focusOutEvent(QFocusEvent* event) {
  Quietly(this, [&] { QLineEdit::focusOutEvent(event); });
}

void SelectAllQuietly(QLineEdit* edit) {
  Quietly(edit, [&] { edit->selectAll(); });
}

}  // namespace corvane
