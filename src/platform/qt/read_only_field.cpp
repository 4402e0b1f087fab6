#include "platform/qt/read_only_field.h"

#include <QLineEdit>
#include <QPalette>

namespace corvane {
namespace {

constexpr char kSwitchedOff[] = "corvaneSwitchedOff";

}  // namespace

void SetFieldEditable(QLineEdit* edit, bool editable) {
  if (edit == nullptr) return;
  edit->setReadOnly(!editable);
  edit->setProperty(kSwitchedOff, !editable);
  if (editable) {
    edit->setPalette(QPalette());  // back to the window's own colours
    return;
  }
  // The colours of a disabled field, in every state of the window.
  QPalette palette = edit->palette();
  for (QPalette::ColorRole role :
       {QPalette::Text, QPalette::Base, QPalette::PlaceholderText}) {
    const QColor off = palette.color(QPalette::Disabled, role);
    palette.setColor(QPalette::Active, role, off);
    palette.setColor(QPalette::Inactive, role, off);
  }
  edit->setPalette(palette);
}

bool IsFieldEditable(const QLineEdit* edit) {
  return edit != nullptr && !edit->property(kSwitchedOff).toBool();
}

}  // namespace corvane
