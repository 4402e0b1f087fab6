/*
 * Menu commands, close requests and files handed over are passed on to the window procedure, and
 * the program's changes to title, status and menu are applied to the Qt widgets. A click on the
 * close box only asks: the procedure decides, and Destroy then hides the frame and runs the
 * callback given at construction. From that moment destroyed_ stops further calls to the
 * procedure, while the widgets themselves live on until the destructor.
 */
#include "platform/qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// Calls its action once, right after the first paint of the widget it
// watches has been delivered (and so is on its way to the screen).
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* widget, std::function<void()> action)
      : QObject(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
  }

 protected:
  // The filter sees the paint event before the widget does, so the action is put off to the event
  // loop by a zero timer and runs once the paint has been handled. With the widget as the timer's
  // context, the action is dropped if the widget is deleted first. Returning false lets the paint
  // go ahead.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && action_) {
      watched->removeEventFilter(this);
      std::function<void()> action = std::move(action_);
      action_ = nullptr;
      QTimer::singleShot(0, watched, std::move(action));
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// CustomizeWindowHint turns off the default title bar hints, so just the listed ones apply; there
// is no maximize button, in keeping with the fixed size.
MainFrame::MainFrame(std::function<void()> on_close_request)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      on_close_request_(std::move(on_close_request)) {}

void MainFrame::closeEvent(QCloseEvent* event) {
  // The window stays until the program destroys it. A disabled window (the
  // program is printing) takes no close request either.
  event->ignore();
  if (on_close_request_ && isEnabled()) on_close_request_();
}

// The procedures and the panel resource are kept by reference, here or in the panel's context, so
// they must outlive this object. The panel's procedure is not initialised here; that waits for
// InitPanel.
QtMainWindow::QtMainWindow(const MenuResource& menu,
                           const DialogResource& panel, DialogProc& panel_proc,
                           MainWindowProc& proc,
                           std::function<void()> on_destroy)
    : proc_(proc), on_destroy_(std::move(on_destroy)), title_(kProductTitle) {
  frame_ = new MainFrame([this] {
    if (!destroyed_) proc_.OnCloseRequest();
  });
  frame_->setObjectName(
      ToQString(menu.name.empty() ? "MainWindow" : menu.name));
  frame_->setWindowTitle(ToQString(title_));
  menu_ = BuildMenuBar(frame_->menuBar(), menu,
                       [this](int command) { OnCommand(command); });

  panel_widget_ = new QWidget(frame_);
  panel_ = std::make_unique<QtDialogContext>(panel, panel_proc, this,
                                             panel_widget_.data());
  frame_->setCentralWidget(panel_widget_);
  // No sizing border: the client area holds the panel exactly.
  frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QtMainWindow::~QtMainWindow() {
  // The panel's context works on a widget that is a child of the frame, so it has to go before the
  // frame deletes that widget.
  panel_.reset();
  delete frame_.data();
}

void QtMainWindow::InitPanel() { panel_->Init(); }

// To be called before the window is shown: a watch installed later would fire at the next repaint
// instead. The panel widget owns the watch.
void QtMainWindow::NotifyFirstPaint(std::function<void()> on_first_paint) {
  if (panel_widget_ != nullptr)
    new FirstPaintWatch(panel_widget_, std::move(on_first_paint));
}

QAction* QtMainWindow::ActionFor(int command) const {
  auto it = menu_.actions.find(command);
  return it != menu_.actions.end() ? it->second : nullptr;
}

QWidget* QtMainWindow::TopWidget() const {
  // Null as soon as Destroy has run, although the hidden frame still exists.
  return destroyed_ ? nullptr : frame_.data();
}

QWidget* QtMainWindow::ClientWidget() const {
  return destroyed_ ? nullptr : panel_widget_.data();
}

void QtMainWindow::OnCommand(int command) {
  if (!destroyed_) proc_.OnCommand(command);
}

void QtMainWindow::HandOverFile(const std::string& path) {
  if (!destroyed_) proc_.OnOpenFileRequest(path);
}

void QtMainWindow::SetTitle(const std::string& title) {
  // Title() gives back the text as it was passed in; only the caption is translated.
  title_ = title;
  if (frame_ != nullptr) frame_->setWindowTitle(Translated(title));
}

void QtMainWindow::SetStatus(const std::string& text) {
  if (frame_ == nullptr) return;
  const QString status = TranslatedLines(text);
  // Shown only while there is something to say.
  frame_->statusBar()->setVisible(!status.isEmpty());
  frame_->statusBar()->showMessage(status);
  // Read with the window's name when it becomes active again, and told at
  // once when the window is active (Undo from the keyboard).
  frame_->setAccessibleDescription(status);
  if (!status.isEmpty() && frame_->isActiveWindow() && panel_ != nullptr)
    panel_->Announce(status);
}

void QtMainWindow::InsertMenuItem(int before_command, const std::string& text,
                                  int command) {
  QAction* before = ActionFor(before_command);
  auto menu_it = menu_.menus.find(before_command);
  // The new item goes into the menu that holds before_command; if that command is unknown, nothing
  // is inserted.
  if (before == nullptr || menu_it == menu_.menus.end()) return;
  QMenu* menu = menu_it->second;
  QAction* action = NewCommandAction(Translated(text), command, menu,
                                     [this](int c) { OnCommand(c); });
  menu->insertAction(before, action);
  // A command that is already registered keeps its first action, and the enabling and text methods
  // go on addressing that one. The added item still sends the command.
  if (menu_.actions.count(command) == 0) {
    menu_.actions[command] = action;
    menu_.menus[command] = menu;
  }
}

void QtMainWindow::EnableMenuItem(int command, bool enabled) {
  if (QAction* action = ActionFor(command)) action->setEnabled(enabled);
}

void QtMainWindow::SetMenuItemText(int command, const std::string& text) {
  if (QAction* action = ActionFor(command)) action->setText(Translated(text));
}

bool QtMainWindow::IsMenuItemEnabled(int command) {
  QAction* action = ActionFor(command);
  return action != nullptr && action->isEnabled();
}

void QtMainWindow::Show() {
  if (destroyed_ || frame_ == nullptr) return;
  frame_->show();
}

void QtMainWindow::Raise() {
  if (destroyed_ || frame_ == nullptr) return;
  // show() alone would leave a minimized window minimized.
  if (frame_->isMinimized()) frame_->showNormal();
  frame_->show();
  frame_->raise();
  frame_->activateWindow();
  // A dialog open over the window comes to the front with it.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

void QtMainWindow::Destroy() {
  if (destroyed_) return;
  // Set before anything else, so that a nested call returns at once and the callback runs a single
  // time. The frame is hidden rather than deleted, as this may be reached from inside its own
  // closeEvent.
  destroyed_ = true;
  if (frame_ != nullptr) frame_->hide();
  if (on_destroy_) on_destroy_();
}

}  // namespace corvane
