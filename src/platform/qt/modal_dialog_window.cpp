/*
 * Turns the ways a user can leave a dialog into calls on the events object, and ends the dialog
 * only through Finish. Keys are sorted out before QDialog sees them, and the rest go on to it.
 */
#include "platform/qt/modal_dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace corvane {

ModalDialogWindow::ModalDialogWindow(QWidget* parent,
                                     DialogWindowEvents& events)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      events_(events) {
  setSizeGripEnabled(false);
}

void ModalDialogWindow::Finish(int code) {
  // Set before done(), so that a close event arriving from here on is not reported as a press of
  // the close box.
  finishing_ = true;
  done(code);
}

// Whatever route Qt takes to reject or accept, the procedure decides.
void ModalDialogWindow::reject() { events_.OnEscape(); }
void ModalDialogWindow::accept() { events_.OnEnterWithoutDefault(); }

void ModalDialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    events_.OnEscape();
    return;
  }
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    events_.OnHelpKey();
    return;
  }
  const bool enter =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the keypad carries KeypadModifier and still counts as plain; Ctrl+Enter does not and
  // goes on to QDialog.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier &&
                      event->key() == Qt::Key_Enter);
  if (enter && plain) {
    // The default button is the resource's, or the push button that has the
    // focus right now.
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isVisible()) {
        // A disabled default button still uses up the key: nothing is clicked, and the procedure
        // is not told.
        if (button->isEnabled()) button->click();
        return;
      }
    }
    events_.OnEnterWithoutDefault();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ModalDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!finishing_) events_.OnCloseBox();
}

}  // namespace corvane
