// What makes the program easy to see: disabled text, edit field borders and
// group frames that stand out from their background, and a focus ring in
// every window from the moment it opens.
#include "platform/qt/visibility.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <memory>

#include "app/dialog_registry.h"
#include "platform/dialog_resource.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

TEST(Visibility, ContrastRatioFollowsRelativeLuminance) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.02);
  EXPECT_NEAR(ContrastRatio(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef)),
              1.0, 1e-9);
}

TEST(Visibility, DisabledTextStandsOutFromItsBackground) {
  TestUi();
  const QPalette palette = QApplication::palette();
  const struct {
    QPalette::ColorRole text, background;
  } pairs[] = {{QPalette::WindowText, QPalette::Window},
               {QPalette::Text, QPalette::Base},
               {QPalette::ButtonText, QPalette::Button}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(static_cast<int>(pair.text));
    EXPECT_GE(ContrastRatio(palette.color(QPalette::Disabled, pair.text),
                            palette.color(QPalette::Disabled, pair.background)),
              3.0);
  }
}

// The darkest of `count` pixels of `image` from `from` in steps of `step`
// (against a light window; the lightest against a dark one).
QColor Boldest(const QImage& image, QPoint from, QPoint step, int count,
               const QColor& background) {
  QColor best = background;
  for (int i = 0; i < count; ++i) {
    const QPoint at = from + step * i;
    if (!image.rect().contains(at)) continue;
    const QColor pixel = image.pixelColor(at);
    if (ContrastRatio(pixel, background) > ContrastRatio(best, background))
      best = pixel;
  }
  return best;
}

// Every dialog drawn as it is on screen: the left border of each edit field
// that does not have the focus (the focused one is highlighted) and the top
// line of each group box's frame, measured against the window beside them.
TEST(Visibility, FieldBordersAndGroupFramesStandOutOnScreen) {
  TestUi();
  int measured = 0;
  for (const DialogResource* resource : AllDialogResources()) {
    SCOPED_TRACE(resource->name);
    RecordingProc proc;
    auto dialog = std::make_unique<QtDialogContext>(*resource, proc, nullptr);
    QWidget* form = dialog->FormWidget();
    ShowAndActivate(form);
    const QImage image = form->grab().toImage();
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
      // The field of an editable drop-down is framed by the drop-down.
      auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
      QWidget* field = combo != nullptr ? static_cast<QWidget*>(combo) : edit;
      if (!field->isVisible() || !field->isEnabled() || field->hasFocus())
        continue;
      SCOPED_TRACE(field->accessibleName().toStdString());
      const QPoint left = field->mapTo(form, QPoint(0, field->height() / 2));
      ASSERT_GE(left.x(), 2);
      const QColor background = image.pixelColor(left - QPoint(2, 0));
      const QColor border = Boldest(image, left, QPoint(1, 0), 2, background);
      EXPECT_GE(ContrastRatio(border, background), 3.0);
      EXPECT_GE(ContrastRatio(border, edit->palette().color(QPalette::Base)),
                3.0);
      ++measured;
    }
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
      if (!box->isVisible()) continue;
      SCOPED_TRACE(box->title().toStdString());
      // Down the middle of the box, clear of its title, to the first
      // control inside it.
      const QPoint top = box->mapTo(form, QPoint(box->width() / 2, 0));
      ASSERT_GE(top.y(), 0);
      const QColor background =
          box->palette().color(QPalette::Active, QPalette::Window);
      const int depth = box->fontMetrics().height() + 8;
      const QColor line = Boldest(image, top, QPoint(0, 1), depth, background);
      EXPECT_GE(ContrastRatio(line, background), 3.0);
      ++measured;
    }
  }
  EXPECT_GT(measured, 0) << "no field or group box was drawn";
}

TEST(Visibility, EveryWindowShowsTheFocusFromTheStart) {
  TestUi();
  QDialog dialog;
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
  dialog.show();
  Settle();
  EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
}  // namespace corvane
