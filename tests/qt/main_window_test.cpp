// The main window: its menu from the resource, the panel as the whole client
// area at a fixed size, the close box and Exit through the program, and the
// message loop that ends when the program destroys the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>

#include "app/main_menu.h"
#include "editors/main_panel_dialog.h"
#include "platform/qt/qt_main_window.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// Drives a real Qt main window while recording procedures stand in for the program. Menu choices,
// shortcut keys and the close box all arrive at the main procedure, which only notes them, so a
// test acts on the frame and then compares what was noted. Dialog tests run a small resource owned
// by the window and read its focus or position while it is still open. The start-up test makes its
// own window, because its environment variable has to be set before the window is created.
struct RecordingMainProc : MainWindowProc {
  std::vector<int> commands;
  int close_requests = 0;
  void OnCommand(int command) override { commands.push_back(command); }
  void OnCloseRequest() override { ++close_requests; }
  void OnOpenFileRequest(const std::string& path) override {
    handed_over.push_back(path);
  }
  std::vector<std::string> handed_over;
};

// Leaves `centred` untouched, so that one test can centre through its procedure and another can
// set the flag on its own copy.
DialogResource CentredResource() {
  DialogResource d;
  d.name = "QtCentred";
  d.caption = "Centred";
  ControlResource ok;
  ok.id = kIdOk;
  ok.kind = ControlKind::kDefaultButton;
  ok.caption = "OK";
  d.controls.push_back(ok);
  return d;
}

// The procedures are members, so they are still there when TearDown() destroys the window that was
// given references to them.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the window is created: the panel runs its initialisation during
    // CreateMainWindow(), and a hook set later would leave panel_inits_ at 0.
    panel_proc_.on_init = [this](QtDialogContext&) { ++panel_inits_; };
    window_ = static_cast<QtMainWindow*>(TestUi().CreateMainWindow(
        MainMenu(), DlgMain(), panel_proc_, main_proc_));
  }
  void TearDown() override {
    // A test may have destroyed the window already; the object itself stays readable, so
    // destroyed() can still be asked.
    if (!window_->destroyed()) window_->Destroy();
  }
  void ShowWindow() {
    window_->Show();
    ShowAndActivate(window_->frame());
  }

  RecordingProc panel_proc_;
  RecordingMainProc main_proc_;
  QtMainWindow* window_ = nullptr;
  int panel_inits_ = 0;
};

TEST_F(MainWindowTest, ClientAreaHoldsThePanelExactly) {
  EXPECT_EQ(panel_inits_, 1);  // the panel initialises with the window
  ShowWindow();
  MainFrame* frame = window_->frame();
  QWidget* panel = window_->panel_widget();
  EXPECT_EQ(frame->centralWidget(), panel);
  const int menu_height = frame->menuBar()->height();
  EXPECT_GT(menu_height, 0);
  // Nothing of the panel is cut, and nothing is left over.
  EXPECT_EQ(panel->size(), panel->sizeHint());
  EXPECT_EQ(panel->geometry(),
            QRect(QPoint(0, menu_height), panel->sizeHint()));
  // The hidden status bar must take no room: with a menu bar 22 pixels high and a panel of 400 by
  // 300, the frame has to be 400 by 322. size() leaves out the window manager's border, so that
  // does not upset the sum.
  EXPECT_EQ(frame->size(),
            QSize(panel->width(), menu_height + panel->height()));
  // No sizing border and no maximize box.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
  // A control may sit inside nested widgets, where its own position counts from its parent, so
  // mapTo() turns its corner into panel coordinates before the check.
  for (const auto& [id, control] : window_->panel().form().controls)
    EXPECT_TRUE(panel->rect().contains(QRect(
        control.widget->mapTo(panel, QPoint(0, 0)), control.widget->size())))
        << id;
}

TEST_F(MainWindowTest, FocusGoesToThePanelWhereEnterAndEscapeDoNothing) {
  ShowWindow();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(window_->panel_widget()->isAncestorOf(focus));
  // Keys a dialog would take for its default button and for Cancel; here neither may become an
  // event or close the panel.
  PressKey(focus, Qt::Key_Return);
  PressKey(focus, Qt::Key_Escape);
  EXPECT_TRUE(panel_proc_.events.empty());
  EXPECT_EQ(panel_proc_.closes, 0);
  EXPECT_TRUE(main_proc_.commands.empty());
  EXPECT_TRUE(window_->frame()->isVisible());
}

// What a command did ("Undone: Merge") stands on the status line, is read
// with the window when it comes back, and is told at once through the
// focused control when the window is active (Undo from the keyboard).
TEST_F(MainWindowTest, TheStatusLineIsShownAndToldAtOnceWhenActive) {
  ShowWindow();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  AccessibleEventLog log;
  window_->SetStatus("Undone: Merge");
  EXPECT_TRUE(window_->frame()->statusBar()->isVisible());
  EXPECT_EQ(window_->frame()->statusBar()->currentMessage(),
            QStringLiteral("Undone: Merge"));
  EXPECT_EQ(window_->frame()->accessibleDescription(),
            QStringLiteral("Undone: Merge"));
  EXPECT_EQ(log.Announcements(),
            std::vector<QString>{QStringLiteral("Undone: Merge")});
  window_->SetStatus("");
  EXPECT_FALSE(window_->frame()->statusBar()->isVisible());
}

TEST_F(MainWindowTest, MenuItemsAreInsertedEnabledAndChosenByNumber) {
  // The first argument is the item to insert before, here Exit (101). Each call lands directly
  // above Exit, so calls made in the order 1, 2, 3 also read 1, 2, 3 in the menu.
  window_->InsertMenuItem(101, "&1 List Doc", 902);
  window_->InsertMenuItem(101, "&2 Reference Copy", 901);
  window_->InsertMenuItem(101, "&3 Reference Compare", 903);
  QMenu* file = window_->frame()->menuBar()->actions().first()->menu();
  ASSERT_NE(file, nullptr);
  QStringList texts;
  for (QAction* action : file->actions())
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(texts,
            (QStringList{"&New", "&Open...", "&Save", "Save &As...",
                         "&Export CSV...", "&Import CSV...", "Compare &With...",
                         "&Print", "Print Pre&view...", "Print Pocket &Card...",
                         "-", "&1 List Doc", "&2 Reference Copy",
                         "&3 Reference Compare", "E&xit"}));

  window_->EnableMenuItem(6, false);
  EXPECT_FALSE(window_->IsMenuItemEnabled(6));
  EXPECT_TRUE(window_->IsMenuItemEnabled(7));
  EXPECT_FALSE(window_->IsMenuItemEnabled(4242));  // no such item
  window_->EnableMenuItem(6, true);
  EXPECT_TRUE(window_->IsMenuItemEnabled(6));

  // trigger() chooses an item without opening its menu. Exit is recorded as a plain command like
  // the rest: it neither counts as a close request nor destroys the window, since that is the
  // program's decision.
  window_->ActionFor(901)->trigger();
  window_->ActionFor(112)->trigger();  // in the Memory menu
  window_->ActionFor(110)->trigger();  // in the VFO submenu
  window_->ActionFor(101)->trigger();  // Exit goes to the program
  EXPECT_EQ(main_proc_.commands, (std::vector<int>{901, 112, 110, 101}));
  EXPECT_EQ(main_proc_.close_requests, 0);
  EXPECT_FALSE(window_->destroyed());
}

TEST_F(MainWindowTest, EditItemsTakeTheirTextsAndKeysOnlyWhileNoDialogIsOpen) {
  window_->SetMenuItemText(204, "&Undo Merge");
  EXPECT_EQ(window_->ActionFor(204)->text(), QStringLiteral("&Undo Merge"));
  ShowWindow();
  // The panel has the focus; its first control is no text field, which
  // would keep Ctrl+Z for its own typing.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  PressShortcut(focus, Qt::Key_Z, Qt::ControlModifier);
  PressShortcut(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  PressShortcut(focus, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(main_proc_.commands, (std::vector<int>{204, 205, 205}));

  RecordingProc proc;
  RunScripted(
      CentredResource(), proc,
      [&](QtDialogContext& dlg) {
        QWidget* in_dialog = QApplication::focusWidget();
        EXPECT_TRUE(dlg.FormWidget()->isAncestorOf(in_dialog));
        PressShortcut(in_dialog, Qt::Key_Z, Qt::ControlModifier);
        PressShortcut(in_dialog, Qt::Key_Y, Qt::ControlModifier);
        dlg.End(0);
      },
      window_);
  EXPECT_EQ(main_proc_.commands, (std::vector<int>{204, 205, 205}));
}

TEST_F(MainWindowTest, CloseBoxAsksAndTheLoopEndsWhenTheWindowIsDestroyed) {
  ShowWindow();
  window_->SetTitle("Corvane - bank.rdf");
  EXPECT_EQ(window_->Title(), "Corvane - bank.rdf");
  EXPECT_EQ(window_->frame()->windowTitle(),
            QStringLiteral("Corvane - bank.rdf"));

  window_->frame()->close();
  Settle(5);
  EXPECT_EQ(main_proc_.close_requests, 1);
  EXPECT_TRUE(window_->frame()->isVisible());  // the program said nothing yet

  // Queued before the loop starts, because RunMessageLoop() does not return until the window is
  // destroyed.
  QTimer::singleShot(10, [this] { window_->Destroy(); });
  EXPECT_EQ(TestUi().RunMessageLoop(), 0);
  EXPECT_TRUE(window_->destroyed());
  EXPECT_FALSE(window_->frame()->isVisible());
  EXPECT_EQ(window_->TopWidget(), nullptr);
}

TEST_F(MainWindowTest, DialogsCentreOverThePanelBelowTheMenu) {
  ShowWindow();
  window_->frame()->move(120, 80);
  Settle(5);
  RecordingProc proc;
  proc.on_init = [](QtDialogContext& dlg) { dlg.CenterOverOwner(); };
  QPoint at;
  QSize outer;
  RunScripted(
      CentredResource(), proc,
      [&](QtDialogContext& dlg) {
        // Read while the dialog is open. pos() and frameGeometry() both include the window border,
        // so they describe the same rectangle.
        at = dlg.FormWidget()->pos();
        outer = dlg.FormWidget()->frameGeometry().size();
        dlg.End(0);
      },
      window_);
  QWidget* panel = window_->panel_widget();
  const QPoint corner = panel->mapToGlobal(QPoint(0, 0));
  // Each half is rounded down by itself. For a panel 400 wide with its corner at x = 120 and a
  // dialog 151 wide, the result is 120 + 200 - 75 = 245; halving the difference instead would give
  // 244.
  EXPECT_EQ(at, QPoint(corner.x() + panel->width() / 2 - outer.width() / 2,
                       corner.y() + panel->height() / 2 - outer.height() / 2));
}

// A resource that says so is centred by the backend once its procedure has
// filled it (here with a text that widens the dialog), without the
// procedure asking.
TEST_F(MainWindowTest, AResourceThatSaysCentredIsCentredAtItsFinalSize) {
  ShowWindow();
  window_->frame()->move(120, 80);
  Settle(5);
  DialogResource resource = CentredResource();
  resource.centred = true;
  ControlResource text;
  text.id = 101;
  text.kind = ControlKind::kStatic;
  text.cell = {1, 0};
  resource.controls.push_back(text);
  RecordingProc proc;
  proc.on_init = [](QtDialogContext& dlg) {
    // Sixty wide letters make the dialog much wider than its OK button alone. A position worked
    // out before this text is set would leave the final dialog too far to the right.
    dlg.SetItemText(101, std::string(60, 'W'));
  };
  QPoint at;
  QSize outer;
  RunScripted(
      resource, proc,
      [&](QtDialogContext& dlg) {
        at = dlg.FormWidget()->pos();
        outer = dlg.FormWidget()->frameGeometry().size();
        dlg.End(0);
      },
      window_);
  QWidget* panel = window_->panel_widget();
  const QPoint corner = panel->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(at, QPoint(corner.x() + panel->width() / 2 - outer.width() / 2,
                       corner.y() + panel->height() / 2 - outer.height() / 2));
}

TEST(MainWindowStartup, QuitsAfterTheFirstPaintWhenAskedTo) {
  qputenv("CORVANE_EXIT_AFTER_SHOW", "1");
  RecordingProc panel_proc;
  RecordingMainProc main_proc;
  MainWindow* window =
      TestUi().CreateMainWindow(MainMenu(), DlgMain(), panel_proc, main_proc);
  // The variable covers only the creation: it is cleared before Show(), so the window must have
  // noted it by then, and windows of later tests do not inherit it.
  qunsetenv("CORVANE_EXIT_AFTER_SHOW");
  window->Show();
  bool timed_out = false;
  // Keeps a failure from hanging the run: if the window has not quit after 5 seconds, the guard
  // destroys it, the loop ends and timed_out fails the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timed_out = true;
    window->Destroy();
  });
  guard.start(5000);
  EXPECT_EQ(TestUi().RunMessageLoop(), 0);
  EXPECT_FALSE(timed_out);
  EXPECT_EQ(main_proc.close_requests, 0);
}

}  // namespace
}  // namespace corvane
