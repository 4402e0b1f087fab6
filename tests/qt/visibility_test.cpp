// What makes the program easy to see: disabled text readable against its
// background, and a focus ring in every window from the moment it opens.
#include "platform/qt/visibility.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPalette>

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
