#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

Answer ShowMessageBox(QWidget* owner, const std::string& text,
                      const std::string& caption, Icon icon, Buttons buttons) {
  QMessageBox box(owner != nullptr ? owner->window() : nullptr);
  box.setWindowTitle(ToQString(caption));
  // File names go into messages: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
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
