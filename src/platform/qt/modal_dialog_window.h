// The window of a modal dialog: Enter presses the default button, Escape and
// the close box go to the dialog's procedure instead of closing the window.
#pragma once

#include <QDialog>

namespace corvane {

class DialogWindowEvents {
 public:
  virtual ~DialogWindowEvents() = default;
  virtual void OnEnterWithoutDefault() = 0;  // Enter, no default button
  virtual void OnEscape() = 0;
  virtual void OnCloseBox() = 0;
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
