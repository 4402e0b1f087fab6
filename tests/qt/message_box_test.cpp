// Message boxes: icon, caption, text as written, the buttons asked for, the
// owner, and the answer the operator gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_message_box.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// Runs real message boxes, which block their caller until answered. Each test therefore has a
// zero-delay timer queued before the box is shown; the timer fires inside the box's own event
// loop, finds it as the active modal widget, copies what the test needs and presses a button. The
// call then returns the answer, and the copied values are checked after the box has closed.
struct Seen {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
  QWidget* parent = nullptr;
};

// Shows a box and, once it is up, records it and presses `press` (or
// Escape when `press` is NoButton).
Answer ShowAndAnswer(QWidget* owner, Icon icon, Buttons buttons,
                     QMessageBox::StandardButton press, Seen& seen,
                     const std::string& text = "Save changes to\nradio.rdf?") {
  TestUi();
  // `seen` is caught by reference and is filled before ShowMessageBox() returns, since the key or
  // click at the end is what closes the box.
  QTimer::singleShot(0, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.icon = box->icon();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.buttons = box->standardButtons();
    seen.default_button = box->defaultButton()
                              ? box->standardButton(box->defaultButton())
                              : QMessageBox::NoButton;
    seen.parent = box->parentWidget();
    if (press == QMessageBox::NoButton)
      PressKey(box, Qt::Key_Escape);
    else
      box->button(press)->click();
  });
  return ShowMessageBox(owner, text, "Corvane", icon, buttons);
}

TEST(MessageBox, AnswersWithTheButtonPressed) {
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton press;
    Answer answer;
  };
  using B = QMessageBox;
  // `first` is the expected default button, and `press` may differ from it. In the kOkCancel row
  // Ok is the default but Cancel is pressed, so kCancel shows that the answer follows the click
  // and not the default.
  const Case cases[] = {
      {Buttons::kOk, B::Ok, B::Ok, B::Ok, Answer::kOk},
      {Buttons::kOkCancel, B::Ok | B::Cancel, B::Ok, B::Cancel,
       Answer::kCancel},
      {Buttons::kYesNo, B::Yes | B::No, B::Yes, B::Yes, Answer::kYes},
      {Buttons::kYesNo, B::Yes | B::No, B::Yes, B::No, Answer::kNo},
      {Buttons::kYesNoCancel, B::Yes | B::No | B::Cancel, B::Yes, B::Cancel,
       Answer::kCancel},
      {Buttons::kRetryCancel, B::Retry | B::Cancel, B::Retry, B::Retry,
       Answer::kRetry},
  };
  for (const Case& c : cases) {
    // A new record for each case, so no value from the box before can satisfy a check.
    Seen seen;
    EXPECT_EQ(ShowAndAnswer(nullptr, Icon::kQuestion, c.buttons, c.press, seen),
              c.answer);
    EXPECT_EQ(seen.buttons, c.shown);
    EXPECT_EQ(seen.default_button, c.first);
  }
}

TEST(MessageBox, EscapeAnswersAsClosingTheBoxWould) {
  // Boxes with a Cancel button answer kCancel. Without one, Escape means the only button of a kOk
  // box and No in a kYesNo box, so a question is not taken as agreed.
  const std::pair<Buttons, Answer> cases[] = {
      {Buttons::kOk, Answer::kOk},
      {Buttons::kOkCancel, Answer::kCancel},
      {Buttons::kYesNo, Answer::kNo},
      {Buttons::kYesNoCancel, Answer::kCancel},
      {Buttons::kRetryCancel, Answer::kCancel},
  };
  for (const auto& [buttons, answer] : cases) {
    Seen seen;
    EXPECT_EQ(ShowAndAnswer(nullptr, Icon::kNone, buttons,
                            QMessageBox::NoButton, seen),
              answer);
  }
}

TEST(MessageBox, ShowsIconCaptionAndPlainText) {
  const std::pair<Icon, QMessageBox::Icon> icons[] = {
      {Icon::kNone, QMessageBox::NoIcon},
      {Icon::kError, QMessageBox::Critical},
      {Icon::kQuestion, QMessageBox::Question},
      {Icon::kInformation, QMessageBox::Information},
      {Icon::kWarning, QMessageBox::Warning},
  };
  for (const auto& [icon, shown] : icons) {
    Seen seen;
    ShowAndAnswer(nullptr, icon, Buttons::kOk, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.icon, shown);
    EXPECT_EQ(seen.title, QStringLiteral("Corvane"));
    EXPECT_EQ(seen.text, QStringLiteral("Save changes to\nradio.rdf?"));
    EXPECT_EQ(seen.parent, nullptr);  // no owner: a box of its own
  }
  // A file name that looks like markup is shown as it is.
  Seen seen;
  // Under Qt's AutoText the tags in this name would turn into bold type and vanish from the text.
  // `seen.format` starts as AutoText, so the check passes only if the box itself reported
  // PlainText.
  ShowAndAnswer(nullptr, Icon::kError, Buttons::kOk, QMessageBox::Ok, seen,
                "Cannot open <b>x</b>.rdf");
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.text, QStringLiteral("Cannot open <b>x</b>.rdf"));
}

TEST(MessageBox, IsOwnedByTheWindowItIsShownFor) {
  RecordingProc proc;
  DialogResource resource;
  resource.name = "QtOwner";
  resource.caption = "Owner";
  QtDialogContext owner(resource, proc, nullptr);
  ShowAndActivate(owner.FormWidget());
  Seen seen;
  // Through the Ui, with the dialog as the owner.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.parent = box->parentWidget();
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(TestUi().MessageBox(&owner, "Proceed?", "Corvane", Icon::kQuestion,
                                Buttons::kYesNo),
            Answer::kYes);
  // The owner goes in as a dialog context and has to come out as that dialog's form widget.
  EXPECT_EQ(seen.parent, owner.FormWidget());
  owner.FormWidget()->hide();
}

// A box stands centred over its owner wherever the owner is on the screen
// (the start-up reminder over the main window, not at the top left).
TEST(MessageBox, StandsCentredOverItsOwner) {
  TestUi();
  QWidget owner;
  owner.setWindowTitle(QStringLiteral("Owner"));
  owner.setGeometry(330, 240, 420, 300);
  ShowAndActivate(&owner);
  QRect box_geometry;
  QTimer::singleShot(0, [&box_geometry] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Taken while the box is up; a rectangle still empty afterwards means that the timer recorded
    // none.
    box_geometry = box->geometry();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessageBox(&owner, "One of the first things you should do", "Corvane",
                 Icon::kNone, Buttons::kOk);
  ASSERT_FALSE(box_geometry.isEmpty());
  // The Manhattan length adds the distances across and down: 2 and 2 pass, 3 and 2 do not. Some
  // slack is needed because box_geometry leaves out the window border while frameGeometry()
  // includes it, and centres are rounded to whole pixels.
  const QPoint off = box_geometry.center() - owner.frameGeometry().center();
  EXPECT_LE(off.manhattanLength(), 4)
      << "box at " << box_geometry.x() << "," << box_geometry.y();
}

}  // namespace
}  // namespace corvane
