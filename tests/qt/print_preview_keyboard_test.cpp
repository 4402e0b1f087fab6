// Print Preview from the keyboard: every command button in the Tab order
// and named, the commands on keys, the zoom box and page number named, and
// the page number telling how many pages there are.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <set>

#include "platform/qt/preview_keyboard.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// The text has to match exactly, so "Zoom" does not find "Zoom in". The result is null when no
// action has that text.
QAction* ActionNamed(QPrintPreviewDialog& dialog, const QString& text) {
  for (QAction* action : dialog.findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

TEST(PrintPreviewKeyboard, EveryCommandIsReachedNamedAndOnAKey) {
  TestUi();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintPreviewDialog dialog(&printer);
  // The preview asks for its pages through this signal. newPage runs only between pages, for 2 and
  // 3, so three pages come out, and the first, middle and last page can be told apart below.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [](QPrinter* target) {
                     QPainter painter(target);
                     for (int page = 1; page <= 3; ++page) {
                       if (page > 1) target->newPage();
                       painter.drawText(100, 100, QString::number(page));
                     }
                   });
  MakePreviewKeyboardFriendly(dialog);
  dialog.resize(1400, 700);  // every toolbar button shown
  QAction* print = ActionNamed(dialog, QStringLiteral("Print"));
  ASSERT_NE(print, nullptr);
  // Cuts every receiver of the Print action, so that Ctrl+P further down only raises the counter
  // and does not open a print dialog that would wait for an answer. Done after the preview is set
  // up, so it also cuts anything connected by then.
  QObject::disconnect(print, &QAction::triggered, nullptr, nullptr);
  int printed = 0;
  QObject::connect(print, &QAction::triggered, [&printed] { ++printed; });
  ShowAndActivate(&dialog);
  // Gives the shown dialog at least 100 ms of event handling before its pages and its focus are
  // read.
  Settle(100);

  auto* preview = dialog.findChild<QPrintPreviewWidget*>();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->pageCount(), 3);

  // Tab goes round through every control, each named, buttons included
  // (First and Previous page are off on the first page).
  std::set<QWidget*> seen;
  std::set<QString> reached;
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  // insert reports false for a widget already in the set, so the walk ends as soon as Tab returns
  // to a visited control, even if the focus never moves at all.
  while (seen.insert(focus).second) {
    EXPECT_FALSE(focus->accessibleName().isEmpty())
        << focus->metaObject()->className();
    reached.insert(focus->accessibleName());
    PressKey(focus, Qt::Key_Tab);
    focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
  }
  // Names are compared whole, so "Page" is not satisfied by "Page setup", nor "Zoom" by "Zoom in".
  // A disabled button takes no focus, which is why the two backward commands are missing from this
  // list.
  for (const char* command : {"Print", "Page setup", "Portrait", "Landscape",
                              "Next page", "Last page", "Fit width", "Fit page",
                              "Zoom in", "Zoom out", "Zoom", "Page", "Pages"})
    EXPECT_EQ(reached.count(QString::fromUtf8(command)), 1u) << command;

  // The page number says how many pages follow.
  QLineEdit* page = nullptr;
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
    if (edit->accessibleName() == QStringLiteral("Page")) page = edit;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->accessibleDescription(), QStringLiteral("of 3 pages"));

  // The keys.
  QWidget* view = preview;
  // The view still shows page 1 here, and each key starts from where the last one left it: 1 to 2,
  // to 3, back to 2, back to 1.
  view->setFocus();
  PressShortcut(view, Qt::Key_PageDown, Qt::NoModifier);
  EXPECT_EQ(preview->currentPage(), 2);
  PressShortcut(view, Qt::Key_End, Qt::NoModifier);
  EXPECT_EQ(preview->currentPage(), 3);
  PressShortcut(view, Qt::Key_PageUp, Qt::NoModifier);
  EXPECT_EQ(preview->currentPage(), 2);
  PressShortcut(view, Qt::Key_Home, Qt::NoModifier);
  EXPECT_EQ(preview->currentPage(), 1);
  int zoomed_in = 0, zoomed_out = 0;
  // Counts the triggers and not the zoom factor, so the check holds whatever step the preview
  // zooms by.
  QObject::connect(ActionNamed(dialog, QStringLiteral("Zoom in")),
                   &QAction::triggered, [&zoomed_in] { ++zoomed_in; });
  QObject::connect(ActionNamed(dialog, QStringLiteral("Zoom out")),
                   &QAction::triggered, [&zoomed_out] { ++zoomed_out; });
  PressShortcut(view, Qt::Key_Plus, Qt::ControlModifier);
  PressShortcut(view, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(zoomed_in, 1);
  EXPECT_EQ(zoomed_out, 1);
  PressShortcut(view, Qt::Key_P, Qt::ControlModifier);
  // The counter has been running since before the Tab walk, so exactly 1 also shows that passing
  // over the Print button did not trigger it.
  EXPECT_EQ(printed, 1);
  dialog.reject();
}

}  // namespace
}  // namespace corvane
