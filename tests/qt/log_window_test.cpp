// The debug log window on Qt: its own top-level window in the lower right
// quarter of the screen, a list that fills it, and its end when closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "diagnostics/debug_log.h"
#include "platform/qt/qt_log_window.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

TEST(QtLogWindowTest, ATopLevelListInTheLowerRightQuarter) {
  TestUi();
  QtLogWindow log("Debug");
  QWidget* window = log.window();
  ASSERT_NE(window, nullptr);
  Settle();
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Debug"));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window->geometry().x(), screen.width() * 3 / 4);
  EXPECT_EQ(window->geometry().y(), screen.height() / 2);
  EXPECT_EQ(log.list()->geometry(), window->rect());
  EXPECT_EQ(log.list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(log.list()->accessibleName().isEmpty());

  for (int i = 0; i < 100; ++i) log.AppendLine("line " + std::to_string(i));
  log.RemoveFirstLine();
  EXPECT_EQ(log.LineCount(), 99);
  EXPECT_EQ(log.list()->item(0)->text(), QStringLiteral("line 1"));
  EXPECT_EQ(log.list()->currentRow(), 98);
}

TEST(QtLogWindowTest, AClosedWindowIsGoneAndTheNextLineOpensANewOne) {
  TestUi();
  QtLogWindows windows;
  InstallLogWindows(&windows);
  DebugPrint("first");
  QWidget* first = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("DebugLog")) first = widget;
  ASSERT_NE(first, nullptr);
  QPointer<QWidget> watched(first);
  first->close();
  Settle();
  EXPECT_TRUE(watched.isNull());

  DebugPrint("second");
  QListWidget* list = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("DebugLog"))
      list = widget->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("second"));
  DebugLogClose();
  Settle();
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_NE(widget->objectName(), QStringLiteral("DebugLog"));
  InstallLogWindows(nullptr);
}

}  // namespace
}  // namespace corvane
