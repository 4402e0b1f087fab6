// The debug log window on Qt: its own top-level window in the lower right
// quarter of the screen, a list that fills it, and its end when closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "diagnostics/debug_commands.h"
#include "diagnostics/debug_log.h"
#include "document/radio_doc.h"
#include "platform/platform.h"
#include "platform/qt/qt_log_window.h"
#include "qt_test_support.h"
#include "session/documents.h"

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
  ThePlatform().log_windows = &windows;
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
  ThePlatform().log_windows = nullptr;
}

QWidget* OpenDebugWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("DebugLog") &&
        widget->isVisible())
      return widget;
  return nullptr;
}

// "1 List Doc" writes 243 lines: a screen reader must get them as one
// insertion and one move of the current line, not 243 of each.
TEST(QtLogWindowTest, AListingReachesAssistiveTechnologyAsOneChange) {
  TestUi();
  QtLogWindows windows;
  ThePlatform().log_windows = &windows;
  DebugPrint("before");
  QWidget* window = OpenDebugWindow();
  ASSERT_NE(window, nullptr);
  QListWidget* list = window->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  Settle();
  {
    AccessibleEventLog events;
    CurrentDoc() = RadioDoc();
    ListDocCommand();
    Settle();
    constexpr int kListingLines = 1 + (kCloneImageSize + 15) / 16;
    EXPECT_EQ(list->count(), 1 + kListingLines);
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    EXPECT_TRUE(list->item(list->count() - 1)->text().startsWith("F10:"));
    EXPECT_EQ(events.Of(QAccessible::TableModelChanged, list).size(), 1u);
    EXPECT_LE(events.Of(QAccessible::Focus, list).size(), 1u);
    EXPECT_LE(events.Of(QAccessible::SelectionAdd, list).size() +
                  events.Of(QAccessible::Selection, list).size(),
              1u);
  }
  // Past 260 lines the oldest go, in the same single step.
  ListDocCommand();
  EXPECT_EQ(list->count(), kDebugLogMaxLines);
  EXPECT_TRUE(list->item(kDebugLogMaxLines - 1)->text().startsWith("F10:"));
  DebugLogClose();
  Settle();
  ThePlatform().log_windows = nullptr;
}

// The window is a window to a screen reader, its list takes the focus when
// it opens, and Escape closes it as the close box does.
TEST(QtLogWindowTest, AWindowWhoseListHasTheFocusAndEscapeCloses) {
  TestUi();
  QtLogWindows windows;
  ThePlatform().log_windows = &windows;
  DebugPrint("line");
  QWidget* window = OpenDebugWindow();
  ASSERT_NE(window, nullptr);
  ShowAndActivate(window);
  QListWidget* list = window->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), list);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Window);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Debug"));

  QPointer<QWidget> watched(window);
  PressShortcut(list, Qt::Key_Escape, Qt::NoModifier);
  Settle();
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(OpenDebugWindow(), nullptr);
  DebugLogClose();
  ThePlatform().log_windows = nullptr;
}

}  // namespace
}  // namespace corvane
