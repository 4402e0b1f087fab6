#include "platform/qt/qt_message_box.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::kError:
      return QMessageBox::Critical;
    case Icon::kQuestion:
      return QMessageBox::Question;
    case Icon::kInformation:
      return QMessageBox::Information;
    case Icon::kWarning:
      return QMessageBox::Warning;
    case Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button;  // the first, as usual
  QMessageBox::StandardButton escape_button;   // closing the box
};

ButtonSet QtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case Buttons::kOkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
              QMessageBox::Cancel};
    case Buttons::kYesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
              QMessageBox::No};
    case Buttons::kYesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
              QMessageBox::Yes, QMessageBox::Cancel};
    case Buttons::kRetryCancel:
      return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
              QMessageBox::Cancel};
  }
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

Answer AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::kOk;
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    case QMessageBox::Retry:
      return Answer::kRetry;
    default:
      return Answer::kCancel;
  }
}

// How long a box waits for a window just shown to be placed on the screen.
constexpr int kPlacementWaitMs = 1000;

// A box centred over its owner window as it stands on the screen, or over
// the screen when it has none.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // the box has its final size from here
    QWidget* owner = parentWidget();
    QScreen* screen =
        owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area =
        owner != nullptr && owner->isVisible()
            ? owner->frameGeometry()
            : (screen != nullptr ? screen->availableGeometry() : QRect());
    if (area.isEmpty()) return;
    QPoint corner = area.center() - rect().center();
    if (screen != nullptr) {
      const QRect bounds = screen->availableGeometry();
      corner.setX(std::max(bounds.left(),
                           std::min(corner.x(), bounds.right() - width())));
      corner.setY(std::max(bounds.top(),
                           std::min(corner.y(), bounds.bottom() - height())));
    }
    move(corner);
  }
};

// A window shown a moment ago (the main window at start-up) is placed by the
// window manager only once it is on the screen; a box centred over it before
// that lands where the window was first put, the top left of the screen.
void WaitUntilPlaced(QWidget* window) {
  if (window == nullptr || !window->isVisible()) return;
  QWindow* handle = window->windowHandle();
  if (handle == nullptr) return;
  QElapsedTimer waited;
  waited.start();
  while (!handle->isExposed() && waited.elapsed() < kPlacementWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

}  // namespace

Answer ShowMessageBox(QWidget* owner, const std::string& text,
                      const std::string& caption, Icon icon, Buttons buttons) {
  QWidget* owner_window = owner != nullptr ? owner->window() : nullptr;
  WaitUntilPlaced(owner_window);
  CentredMessageBox box(owner_window);
  box.setWindowTitle(Translated(caption));
  // File names go into messages: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(TranslatedLines(text));
  box.setIcon(QtIcon(icon));
  const ButtonSet set = QtButtons(buttons);
  box.setStandardButtons(set.buttons);
  box.setDefaultButton(set.default_button);
  box.setEscapeButton(set.escape_button);
  if (owner != nullptr) box.setWindowModality(Qt::WindowModal);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  const QMessageBox::StandardButton chosen =
      clicked != nullptr ? box.standardButton(clicked) : set.escape_button;
  return AnswerOf(chosen == QMessageBox::NoButton ? set.escape_button : chosen);
}

}  // namespace corvane
