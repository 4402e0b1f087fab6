// The one-line edit field of the dialogs. Entering it with Tab selects its
// text, as on every desktop; leaving it drops the selection. Qt tells a
// screen reader of both selection changes, the new field's before the focus
// itself, so a screen reader read a field up to three times ("000", "Page
// Code 2 text. 000 selected.", "unselected"). Here the selection changes
// that come with the focus are silent: the screen reader hears the field
// once, with its text selected.
#pragma once

#include <QLineEdit>

namespace corvane {

class DialogEditField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// Selects the whole text of `edit` without telling assistive technology of
// the change: for a field that takes the focus right after, whose focus
// event reports the selection.
void SelectAllQuietly(QLineEdit* edit);

}  // namespace corvane
