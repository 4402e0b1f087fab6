// The window of a modal dialog: Enter presses the default button, Escape and
// the close box go to the dialog's procedure instead of closing the window,
// F1 asks for the dialog's help.
#pragma once

#include <QDialog>

namespace corvane {

class DialogWindowEvents {
 public:
  virtual ~DialogWindowEvents() = default;
  virtual void OnEnterWithoutDefault() = 0;  // Enter, no default button
  virtual void OnEscape() = 0;
  virtual void OnCloseBox() = 0;
  // F1: the dialog's own help topic, as its Help button opens it.
  virtual void OnHelpKey() {}
};

class ModalDialogWindow : public QDialog {
  Q_OBJECT
 public:
  ModalDialogWindow(QWidget* parent, DialogWindowEvents& events);
  // Ends the dialog's own event loop.
  void Finish(int code);

 public slots:
  void reject() override;
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  DialogWindowEvents& events_;
  bool finishing_ = false;
};

}  // namespace corvane
