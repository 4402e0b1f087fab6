#include "platform/qt/app_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "qt_test_support.h"

namespace corvane {
namespace {

// Share of pixels of `image` that are not fully transparent.
double CoveredShare(const QImage& image) {
  int covered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++covered;
  return static_cast<double>(covered) / (image.width() * image.height());
}

TEST(AppIcon, EveryWindowOfTheProgramCarriesTheRadioIcon) {
  TestUi();
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(QApplication::windowIcon().availableSizes(),
            CorvaneIcon().availableSizes());
}

// Desktops match a window to its entry by this name: it is the entry's file
// name without ".desktop", as installed.
TEST(AppIcon, TheWindowNamesTheDesktopEntryItComesWith) {
  TestUi();
  const QString name = QGuiApplication::desktopFileName();
  EXPECT_EQ(name.toStdString(), "org.corvane.corvane");
  EXPECT_TRUE(QFileInfo::exists(QStringLiteral(CORVANE_DESKTOP_DIR "/") + name +
                                QStringLiteral(".desktop")))
      << name.toStdString();
}

TEST(AppIcon, IsDrawnAtEverySizeWithTransparentSurroundings) {
  const QIcon icon = CorvaneIcon();
  for (int size : {16, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    const double share = CoveredShare(image);
    EXPECT_GT(share, 0.2);  // the radio is there
    EXPECT_LT(share, 0.6);  // and the corners stay clear
    EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0);
  }
}

}  // namespace
}  // namespace corvane
