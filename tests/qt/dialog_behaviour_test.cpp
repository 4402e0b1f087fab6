// What the dialog builder and its context do with a small dialog of their
// own: notifications for user actions only, self-toggling check boxes,
// exclusive radio groups, Enter, Escape and the close box, lists, focus,
// owner drawing and timers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt/owner_draw_button.h"
#include "platform/qt/tab_stop_delegate.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

using Event = RecordingProc::Event;

constexpr int kName = 101;
constexpr int kShift = 102;
constexpr int kStep = 103;
constexpr int kChannels = 104;
constexpr int kLoud = 105;
constexpr int kNorth = 106;
constexpr int kSouth = 107;
constexpr int kVhf = 108;
constexpr int kUhf = 109;
constexpr int kBar = 110;
constexpr int kApply = 111;
constexpr int kOptions = kLayoutIdBase + 1;
constexpr int kBand = kLayoutIdBase + 2;
constexpr int kHeading = kLayoutIdBase + 3;
constexpr int kNote = kLayoutIdBase + 4;

ControlResource Control(int id, ControlKind kind, const char* caption,
                        Cell cell, int group = 0) {
  ControlResource c;
  c.id = id;
  c.kind = kind;
  c.caption = caption;
  c.cell = cell;
  c.group = group;
  return c;
}

DialogResource BehaviourResource() {
  using K = ControlKind;
  DialogResource d;
  d.name = "QtBehaviour";
  d.caption = "Behaviour";
  d.controls.push_back(Control(kOptions, K::kGroupBox, "&Options", {0, 0}));
  d.controls.push_back(Control(kLoud, K::kCheckBox, "&Loud", {0, 0}, kOptions));
  d.controls.push_back(
      Control(kNorth, K::kRadioButton, "North", {1, 0}, kOptions));
  d.controls.push_back(
      Control(kSouth, K::kRadioButton, "South", {2, 0}, kOptions));
  d.controls.push_back(Control(kBand, K::kGroupBox, " Band ", {0, 1}));
  d.controls.push_back(Control(kVhf, K::kRadioButton, "VHF", {0, 0}, kBand));
  d.controls.push_back(Control(kUhf, K::kRadioButton, "UHF", {1, 0}, kBand));
  ControlResource name = Control(kName, K::kEdit, "", {1, 0});
  name.label = "&Name";
  name.limit = 5;
  d.controls.push_back(name);
  ControlResource shift = Control(kShift, K::kComboBox, "", {2, 0});
  shift.label = "Shift";
  shift.entries = {"600 kHz", "1 MHz"};
  shift.limit = 8;
  d.controls.push_back(shift);
  ControlResource step = Control(kStep, K::kDropDownList, "", {3, 0});
  step.label = "Step";
  step.entries = {"5", "10", "25"};
  d.controls.push_back(step);
  d.controls.push_back(
      Control(kHeading, K::kStatic, "#     Freq    Pg", {4, 0}));
  ControlResource list = Control(kChannels, K::kListBox, "", {5, 0});
  list.accessible_name = "Channels";
  d.controls.push_back(list);
  d.controls.push_back(Control(kNote, K::kStatic, "Two  spaces", {6, 0}));
  ControlResource bar = Control(kBar, K::kOwnerDrawButton, "", {7, 0, 1, 2});
  bar.accessible_name = "Progress";
  d.controls.push_back(bar);
  d.controls.push_back(Control(kIdOk, K::kDefaultButton, "OK", {1, 1}));
  d.controls.push_back(Control(kIdCancel, K::kButton, "Cancel", {2, 1}));
  d.controls.push_back(Control(kApply, K::kButton, "&Apply", {3, 1}));
  return d;
}

DialogResource NoDefaultResource() {
  DialogResource d;
  d.name = "QtNoDefault";
  d.caption = "No default";
  ControlResource value = Control(kName, ControlKind::kEdit, "12.5", {0, 0});
  value.label = "Value";
  d.controls.push_back(value);
  d.controls.push_back(Control(kIdOk, ControlKind::kButton, "OK", {1, 0}));
  d.controls.push_back(
      Control(kIdCancel, ControlKind::kButton, "Cancel", {1, 1}));
  return d;
}

DialogResource WithHelpResource() {
  DialogResource d = NoDefaultResource();
  d.name = "QtWithHelp";
  d.controls.push_back(Control(kIdHelp, ControlKind::kButton, "Help", {1, 2}));
  return d;
}

class DialogBehaviour : public ::testing::Test {
 protected:
  // Runs the behaviour dialog with `script`; the result is what it ended with.
  int Run(std::function<void(QtDialogContext&)> script) {
    return RunScripted(BehaviourResource(), proc_, std::move(script));
  }
  RecordingProc proc_;
};

TEST_F(DialogBehaviour, UserActionsNotifyAndProcedureCallsDoNot) {
  Run([&](QtDialogContext& dlg) {
    // Check boxes toggle themselves.
    ClickCentre(dlg.Control(kLoud));
    EXPECT_TRUE(dlg.IsChecked(kLoud));
    ClickCentre(dlg.Control(kLoud));
    EXPECT_FALSE(dlg.IsChecked(kLoud));
    // Radio buttons are exclusive within their own group box only.
    ClickCentre(dlg.Control(kNorth));
    ClickCentre(dlg.Control(kVhf));
    ClickCentre(dlg.Control(kSouth));
    EXPECT_FALSE(dlg.IsChecked(kNorth));
    EXPECT_TRUE(dlg.IsChecked(kSouth));
    EXPECT_TRUE(dlg.IsChecked(kVhf));
    ClickCentre(dlg.Control(kApply));
    const std::vector<Event> by_user = {
        {kLoud, Notify::kClicked},  {kLoud, Notify::kClicked},
        {kNorth, Notify::kClicked}, {kVhf, Notify::kClicked},
        {kSouth, Notify::kClicked}, {kApply, Notify::kClicked}};
    EXPECT_EQ(proc_.events, by_user);

    // Whatever the procedure changes, it is not told about it.
    dlg.SetChecked(kLoud, true);
    dlg.SetChecked(kSouth, false);  // a group may be left with none checked
    EXPECT_FALSE(dlg.IsChecked(kSouth));
    EXPECT_FALSE(dlg.IsChecked(kNorth));
    dlg.SetChecked(kNorth, true);
    dlg.SetItemText(kName, "abc");
    dlg.SetItemText(kShift, "1 MHz");
    dlg.Select(kStep, 2);
    dlg.AddEntry(kChannels, "1\t146.520");
    dlg.AddEntry(kChannels, "2\t446.000");
    dlg.Select(kChannels, 1);
    dlg.InsertEntry(kChannels, 0, "0");
    dlg.RemoveEntry(kChannels, 0);
    dlg.Focus(kShift);
    dlg.Focus(kName);
    dlg.LimitText(kName, 4);
    dlg.Enable(kApply, false);
    dlg.SetTitle("Renamed");
    Settle(5);
    EXPECT_EQ(proc_.events, by_user);
    EXPECT_TRUE(dlg.IsChecked(kNorth));
    EXPECT_EQ(dlg.ItemText(kName), "abc");
    EXPECT_EQ(dlg.Title(), "Renamed");
    EXPECT_EQ(dlg.FormWidget()->windowTitle(), QStringLiteral("Renamed"));
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, TypingNotifiesWithinTheTextLimit) {
  Run([&](QtDialogContext& dlg) {
    dlg.Focus(kName);
    TypeText(dlg.Control(kName), "abcdefg");
    EXPECT_EQ(dlg.ItemText(kName), "abcde");  // limit 5
    ASSERT_EQ(proc_.events.size(), 5u);
    for (const Event& e : proc_.events)
      EXPECT_EQ(e, (Event{kName, Notify::kEditChanged}));

    // The combo box's edit field notifies as its own control number.
    proc_.events.clear();
    auto* shift = static_cast<QComboBox*>(dlg.Control(kShift));
    dlg.Focus(kShift);
    TypeText(shift->lineEdit(), "600");
    EXPECT_EQ(dlg.ItemText(kShift), "600");
    EXPECT_EQ(proc_.events,
              (std::vector<Event>(3, {kShift, Notify::kEditChanged})));
    EXPECT_EQ(dlg.Selection(kShift), -1);  // no completion from the entries

    // The program may set a longer text; typing cannot lengthen it, and
    // once shortened the limit holds again.
    dlg.SetItemText(kName, "WX1ABCDEF");
    EXPECT_EQ(dlg.ItemText(kName), "WX1ABCDEF");
    dlg.Focus(kName);
    auto* name = static_cast<QLineEdit*>(dlg.Control(kName));
    name->end(false);
    TypeText(name, "Z");
    EXPECT_EQ(dlg.ItemText(kName), "WX1ABCDEF");
    for (int i = 0; i < 6; ++i) PressKey(name, Qt::Key_Backspace);
    TypeText(name, "YZ");
    EXPECT_EQ(dlg.ItemText(kName), "WX1YZ");
    // At most max_chars characters come back.
    EXPECT_EQ(dlg.ItemText(kName, 3), "WX1");
    dlg.SetItemText(kName,
                    "\xC2\xB1"
                    "5");
    EXPECT_EQ(dlg.ItemText(kName, 1), "\xC2\xB1");
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, ChoosingInListsNotifiesSelectionChanges) {
  Run([&](QtDialogContext& dlg) {
    // A drop-down list has no choice until one is made.
    EXPECT_EQ(dlg.Selection(kStep), -1);
    EXPECT_EQ(dlg.ItemText(kStep), "");
    dlg.Focus(kStep);
    PressKey(dlg.Control(kStep), Qt::Key_Down);
    EXPECT_EQ(dlg.Selection(kStep), 0);
    EXPECT_EQ(dlg.ItemText(kStep), "5");
    PressKey(dlg.Control(kStep), Qt::Key_Down);
    EXPECT_EQ(dlg.ItemText(kStep), "10");
    EXPECT_EQ(proc_.events,
              (std::vector<Event>(2, {kStep, Notify::kSelChange})));

    proc_.events.clear();
    auto* list = static_cast<QListWidget*>(dlg.Control(kChannels));
    for (const char* line : {"1\t146.520", "2", "3\t446.000"})
      dlg.AddEntry(kChannels, line);
    Settle(5);
    ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dlg.Selection(kChannels), 1);
    DoubleClickAt(list->viewport(),
                  list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(dlg.Selection(kChannels), 2);
    const std::vector<Event> expected = {{kChannels, Notify::kSelChange},
                                         {kChannels, Notify::kSelChange},
                                         {kChannels, Notify::kDoubleClicked}};
    EXPECT_EQ(proc_.events, expected);
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, ListOperationsKeepTheSelectionWhereItBelongs) {
  Run([&](QtDialogContext& dlg) {
    EXPECT_EQ(dlg.AddEntry(kChannels, "a"), 0);
    EXPECT_EQ(dlg.AddEntry(kChannels, "b"), 1);
    EXPECT_EQ(dlg.Selection(kChannels), -1);
    dlg.Select(kChannels, 1);
    dlg.InsertEntry(kChannels, 0, "first");
    EXPECT_EQ(dlg.Selection(kChannels), 2);  // still "b"
    dlg.InsertEntry(kChannels, -1, "last");
    EXPECT_EQ(dlg.EntryText(kChannels, 3), "last");
    dlg.RemoveEntry(kChannels, 2);  // the selected line
    EXPECT_EQ(dlg.Selection(kChannels), -1);
    EXPECT_EQ(dlg.EntryCount(kChannels), 3);
    EXPECT_EQ(dlg.EntryText(kChannels, 9), "");
    dlg.RemoveEntry(kChannels, 9);  // nothing there: nothing happens
    EXPECT_EQ(dlg.EntryCount(kChannels), 3);
    dlg.Select(kChannels, 0);
    dlg.Select(kChannels, -1);
    EXPECT_EQ(dlg.Selection(kChannels), -1);
    dlg.ResetList(kChannels);
    EXPECT_EQ(dlg.EntryCount(kChannels), 0);

    // Entries added to a drop-down list make no choice of their own.
    dlg.ResetList(kStep);
    dlg.AddEntry(kStep, "12.5");
    EXPECT_EQ(dlg.Selection(kStep), -1);
    dlg.Select(kStep, 0);
    EXPECT_EQ(dlg.ItemText(kStep), "12.5");
    // Selecting in a combo box shows the entry in its edit field.
    dlg.Select(kShift, 1);
    EXPECT_EQ(dlg.ItemText(kShift), "1 MHz");
    dlg.Select(kShift, -1);
    EXPECT_EQ(dlg.ItemText(kShift), "");
    dlg.SetItemText(kShift, "7 MHz");
    dlg.AddEntry(kShift, "2 MHz");
    EXPECT_EQ(dlg.ItemText(kShift), "7 MHz");

    // Sixty lines filled with redraw off, then scrolled to line 20.
    dlg.SetRedraw(kChannels, false);
    EXPECT_FALSE(dlg.Control(kChannels)->updatesEnabled());
    for (int i = 1; i <= 60; ++i) dlg.AddEntry(kChannels, std::to_string(i));
    dlg.SetTopIndex(kChannels, 20);
    dlg.SetRedraw(kChannels, true);
    EXPECT_TRUE(dlg.Control(kChannels)->updatesEnabled());
    EXPECT_EQ(dlg.TopIndex(kChannels), 20);
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, EnterPressesTheDefaultButtonAndEscapeSendsCancel) {
  struct Case {
    const char* what;
    std::function<void(QtDialogContext&)> act;
    std::vector<Event> expected;
  };
  const Case cases[] = {
      {"Enter in an edit field",
       [](QtDialogContext& dlg) {
         dlg.Focus(kName);
         PressKey(dlg.Control(kName), Qt::Key_Return);
       },
       {{kIdOk, Notify::kClicked}}},
      {"Enter on the keypad",
       [](QtDialogContext& dlg) {
         dlg.Focus(kLoud);
         PressKey(dlg.Control(kLoud), Qt::Key_Enter, Qt::KeypadModifier);
       },
       {{kIdOk, Notify::kClicked}}},
      {"Enter on a focused push button presses that one",
       [](QtDialogContext& dlg) {
         dlg.Focus(kApply);
         PressKey(dlg.Control(kApply), Qt::Key_Return);
       },
       {{kApply, Notify::kClicked}}},
      {"Enter while the default button is disabled",
       [](QtDialogContext& dlg) {
         dlg.Enable(kIdOk, false);
         dlg.Focus(kName);
         PressKey(dlg.Control(kName), Qt::Key_Return);
       },
       {}},
      {"Escape",
       [](QtDialogContext& dlg) {
         dlg.Focus(kName);
         PressKey(dlg.Control(kName), Qt::Key_Escape);
       },
       {{kIdCancel, Notify::kClicked}}},
      {"Escape while Cancel is disabled",
       [](QtDialogContext& dlg) {
         dlg.Enable(kIdCancel, false);
         dlg.Focus(kName);
         PressKey(dlg.Control(kName), Qt::Key_Escape);
       },
       {}},
  };
  for (const Case& c : cases) {
    RecordingProc proc;
    const int result =
        RunScripted(BehaviourResource(), proc, [&](QtDialogContext& dlg) {
          c.act(dlg);
          EXPECT_TRUE(dlg.FormWidget()->isVisible())
              << c.what;  // the proc decides
          dlg.End(5);
        });
    EXPECT_EQ(result, 5) << c.what;
    EXPECT_EQ(proc.events, c.expected) << c.what;
  }
}

TEST_F(DialogBehaviour, EnterWithoutADefaultButtonSendsCommandOne) {
  RecordingProc proc;
  RunScripted(NoDefaultResource(), proc, [&](QtDialogContext& dlg) {
    EXPECT_EQ(dlg.ItemText(kName), "12.5");  // the resource's first text
    dlg.Focus(kName);
    PressKey(dlg.Control(kName), Qt::Key_Return);
    dlg.End(0);
  });
  EXPECT_EQ(proc.events, (std::vector<Event>{{kIdOk, Notify::kClicked}}));
}

TEST_F(DialogBehaviour, CloseBoxAsksTheProcedureAndEndReturnsItsValue) {
  // A procedure that keeps its dialog open on the close box.
  proc_.on_close = [](QtDialogContext&) {};
  const int result = Run([&](QtDialogContext& dlg) {
    dlg.FormWidget()->close();
    Settle(5);
    EXPECT_EQ(proc_.closes, 1);
    EXPECT_TRUE(dlg.FormWidget()->isVisible());
    dlg.End(42);
    EXPECT_FALSE(dlg.FormWidget()->isVisible());
  });
  EXPECT_EQ(result, 42);

  // The usual procedure ends with -1.
  RecordingProc plain;
  EXPECT_EQ(
      RunScripted(BehaviourResource(), plain,
                  [](QtDialogContext& dlg) { dlg.FormWidget()->close(); }),
      -1);
  EXPECT_EQ(plain.closes, 1);

  // A dialog ended while it initialises is never shown.
  RecordingProc quick;
  bool shown = false;
  quick.on_init = [](QtDialogContext& dlg) { dlg.End(-1); };
  EXPECT_EQ(RunScripted(BehaviourResource(), quick,
                        [&](QtDialogContext&) { shown = true; }),
            -1);
  Settle(5);
  EXPECT_FALSE(shown);
}

TEST_F(DialogBehaviour, FocusMovesNotifyAndFocusSelectsTheText) {
  Run([&](QtDialogContext& dlg) {
    dlg.SetItemText(kName, "abc");
    dlg.Focus(kName);
    auto* name = static_cast<QLineEdit*>(dlg.Control(kName));
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), QStringLiteral("abc"));
    EXPECT_TRUE(proc_.events.empty());
    PressKey(name, Qt::Key_Tab);
    const std::vector<Event> expected = {{kName, Notify::kKillFocus},
                                         {kShift, Notify::kSetFocus}};
    EXPECT_EQ(proc_.events, expected);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Control(kShift));
    dlg.End(0);
  });
}

// Tab and Shift+Tab enter a radio group at its checked button, and the
// focus never rests on another button of the group on the way: a screen
// reader announces the choice that is made.
TEST_F(DialogBehaviour, TabEntersARadioGroupAtItsCheckedButton) {
  Run([&](QtDialogContext& dlg) {
    dlg.SetChecked(kSouth, true);
    dlg.Focus(kLoud);
    std::vector<QWidget*> focused;
    auto connection = QObject::connect(
        qApp, &QApplication::focusChanged,
        [&focused](QWidget*, QWidget* now) { focused.push_back(now); });
    AccessibleEventLog log;
    PressKey(dlg.Control(kLoud), Qt::Key_Tab);
    PressKey(dlg.Control(kSouth), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dlg.Control(kName));
    PressKey(dlg.Control(kName), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused,
              (std::vector<QWidget*>{dlg.Control(kSouth), dlg.Control(kName),
                                     dlg.Control(kSouth)}));
    EXPECT_TRUE(log.Of(QAccessible::Focus, dlg.Control(kNorth)).empty());
    EXPECT_EQ(log.Of(QAccessible::Focus, dlg.Control(kSouth)).size(), 2u);

    // The arrow keys change the choice, and the group's stop goes with it.
    PressKey(dlg.Control(kSouth), Qt::Key_Up);
    EXPECT_TRUE(dlg.IsChecked(kNorth));
    dlg.Focus(kLoud);
    focused.clear();
    PressKey(dlg.Control(kLoud), Qt::Key_Tab);
    EXPECT_EQ(focused, std::vector<QWidget*>{dlg.Control(kNorth)});
    // With no button checked the group is entered at its first button.
    dlg.SetChecked(kNorth, false);
    dlg.Focus(kName);
    focused.clear();
    PressKey(dlg.Control(kName), Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back(), dlg.Control(kLoud));
    QObject::disconnect(connection);
    dlg.End(0);
  });
}

// An edit field the procedure switches off is read-only, not disabled: Tab
// reaches it and a screen reader reads it, it looks disabled, typing does
// nothing and its procedure hears of it as of a disabled field.
TEST_F(DialogBehaviour, SwitchedOffFieldIsReadableButNotEditable) {
  Run([&](QtDialogContext& dlg) {
    auto* name = static_cast<QLineEdit*>(dlg.Control(kName));
    dlg.SetItemText(kName, "145.92");
    dlg.Enable(kName, false);
    EXPECT_FALSE(dlg.IsEnabled(kName));
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->palette().color(QPalette::Active, QPalette::Text),
              name->palette().color(QPalette::Disabled, QPalette::Text));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(name);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().disabled);
    EXPECT_FALSE(iface->state().editable);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("145.92"));

    dlg.Focus(kSouth);
    dlg.SetChecked(kSouth, true);
    PressKey(dlg.Control(kSouth), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), name);
    TypeText(name, QStringLiteral("9"));
    EXPECT_EQ(dlg.ItemText(kName), "145.92");
    PressKey(name, Qt::Key_Tab);
    for (const Event& event : proc_.events) EXPECT_NE(event.id, kName);

    dlg.Enable(kName, true);
    EXPECT_TRUE(dlg.IsEnabled(kName));
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_EQ(
        name->palette().color(QPalette::Active, QPalette::Text),
        QApplication::palette(name).color(QPalette::Active, QPalette::Text));
    dlg.End(0);
  });
}

// The owner-drawn bar reads as a progress bar whose value is its text, and
// tells assistive technology when it changes.
TEST_F(DialogBehaviour, OwnerDrawnBarIsAProgressBarWithItsPercent) {
  Run([&](QtDialogContext& dlg) {
    QWidget* bar = dlg.Control(kBar);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Progress"));
    EXPECT_FALSE(iface->state().disabled);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);

    AccessibleEventLog log;
    dlg.SetItemText(kBar, "42%");
    EXPECT_EQ(value->currentValue().toInt(), 42);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("42%"));
    const auto changes = log.Of(QAccessible::ValueChanged, bar);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value, QStringLiteral("42%"));
    dlg.SetItemText(kBar, "100%");
    EXPECT_EQ(value->currentValue().toInt(), 100);
    dlg.End(0);
  });
}

// A drop-down list is named by its label and its value is the chosen
// entry; every change of entry, by the arrow keys or by the procedure, is
// announced with the new entry.
TEST_F(DialogBehaviour, DropDownSpeaksItsNameAndChosenEntry) {
  Run([&](QtDialogContext& dlg) {
    dlg.Select(kStep, 1);
    QWidget* step = dlg.Control(kStep);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(step);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Step"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("10"));
    ASSERT_EQ(iface->childCount(), 1);
    EXPECT_EQ(iface->child(0)->object(), static_cast<QComboBox*>(step)->view());
    EXPECT_EQ(iface->indexOfChild(iface->child(0)), 0);

    dlg.Focus(kStep);
    AccessibleEventLog log;
    PressKey(step, Qt::Key_Down);
    EXPECT_EQ(dlg.Selection(kStep), 2);
    std::vector<AccessibleEventLog::Entry> changes =
        log.Of(QAccessible::ValueChanged, step);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value, QStringLiteral("25"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("25"));
    // Its text is the entry too, which is where Orca reads a value.
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("25"));
    int start = -2, end = -2;
    EXPECT_EQ(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("25"));
    EXPECT_EQ(proc_.events.back(), (Event{kStep, Notify::kSelChange}));

    // The change also moves the caret of its text, to the other end of
    // the entry each time, where Orca reads the entry's line.
    std::vector<AccessibleEventLog::Entry> carets =
        log.Of(QAccessible::TextCaretMoved, step);
    ASSERT_EQ(carets.size(), 1u);
    const int first_caret = text->cursorPosition();
    PressKey(step, Qt::Key_Up);
    carets = log.Of(QAccessible::TextCaretMoved, step);
    ASSERT_EQ(carets.size(), 2u);
    EXPECT_NE(text->cursorPosition(), first_caret);
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(),
                                 QAccessible::LineBoundary, &start, &end),
              QStringLiteral("10"));

    log.Clear();
    dlg.Select(kStep, 0);
    changes = log.Of(QAccessible::ValueChanged, step);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value, QStringLiteral("5"));

    // The edit field of a combo box carries the box's name.
    auto* shift = static_cast<QComboBox*>(dlg.Control(kShift));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shift->lineEdit())
                  ->text(QAccessible::Name),
              QStringLiteral("Shift"));
    dlg.End(0);
  });
}

// A filled list has no current line until the user picks one: the first
// Down selects the first line. Each line reads by the name given to it.
TEST_F(DialogBehaviour, ListStartsWithoutACurrentLineAndReadsLineNames) {
  Run([&](QtDialogContext& dlg) {
    auto* list = static_cast<QListWidget*>(dlg.Control(kChannels));
    dlg.ResetList(kChannels);
    dlg.AddEntry(kChannels, "1\t146.520-\tP");
    dlg.AddEntry(kChannels, "2");
    dlg.AddEntry(kChannels, "3\t446.000");
    dlg.SetEntryName(kChannels, 0, "Channel 1, 146.520, minus shift, page");
    dlg.SetEntryName(kChannels, 1, "Channel 2, free");
    dlg.Focus(kChannels);
    Settle();
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(dlg.Selection(kChannels), -1);
    proc_.events.clear();
    PressKey(list, Qt::Key_Down);
    EXPECT_EQ(dlg.Selection(kChannels), 0);
    EXPECT_EQ(proc_.events,
              (std::vector<Event>{{kChannels, Notify::kSelChange}}));
    PressKey(list, Qt::Key_Down);
    EXPECT_EQ(dlg.Selection(kChannels), 1);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(iface, nullptr);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
      names << iface->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(
        names.contains(QStringLiteral("Channel 1, 146.520, minus shift, page")))
        << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Channel 2, free")));
    // A line without a name reads its columns as words.
    EXPECT_TRUE(names.contains(QStringLiteral("3 446.000")));
    dlg.End(0);
  });
}

// F1 asks for the dialog's own topic, as its Help button does; a dialog
// without Help has none.
TEST_F(DialogBehaviour, F1IsTheHelpButton) {
  RecordingProc with_help;
  EXPECT_EQ(RunScripted(WithHelpResource(), with_help,
                        [](QtDialogContext& dlg) {
                          dlg.Focus(kName);
                          PressKey(dlg.Control(kName), Qt::Key_F1);
                          dlg.End(0);
                        }),
            0);
  EXPECT_EQ(with_help.events,
            (std::vector<Event>{{kIdHelp, Notify::kClicked}}));

  RecordingProc without;
  RunScripted(NoDefaultResource(), without, [](QtDialogContext& dlg) {
    dlg.Focus(kName);
    PressKey(dlg.Control(kName), Qt::Key_F1);
    dlg.End(0);
  });
  EXPECT_TRUE(without.events.empty());
}

// A new title while the dialog is open ("Right Memory Channels" after
// "Other Side") becomes the focused control's description, read with it; a
// control with a description of its own keeps it.
TEST_F(DialogBehaviour, NewTitleIsToldThroughTheFocusedControl) {
  Run([&](QtDialogContext& dlg) {
    ShowAndActivate(dlg.FormWidget());
    dlg.Focus(kApply);
    AccessibleEventLog log;
    dlg.SetTitle("Right Behaviour");
    QWidget* apply = dlg.Control(kApply);
    EXPECT_EQ(apply->accessibleDescription(),
              QStringLiteral("Right Behaviour"));
    EXPECT_EQ(log.Of(QAccessible::DescriptionChanged, apply).size(), 1u);
    dlg.SetTitle("Right Behaviour");  // no change, nothing to tell
    EXPECT_EQ(log.Of(QAccessible::DescriptionChanged, apply).size(), 1u);
    dlg.SetTitle("Left Behaviour");
    EXPECT_EQ(apply->accessibleDescription(), QStringLiteral("Left Behaviour"));

    dlg.Control(kLoud)->setAccessibleDescription(QStringLiteral("Own"));
    dlg.Focus(kLoud);
    dlg.SetTitle("Behaviour");
    EXPECT_EQ(dlg.Control(kLoud)->accessibleDescription(),
              QStringLiteral("Own"));
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, LabelsAreBuddiesWithMnemonics) {
  Run([&](QtDialogContext& dlg) {
    dlg.Focus(kStep);
    // Alt+N, the label's mnemonic, puts the focus into the field it names.
    PressShortcut(dlg.Control(kStep), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Control(kName));
    EXPECT_EQ(dlg.Control(kName)->accessibleName(), QStringLiteral("Name"));
    EXPECT_EQ(dlg.Control(kOptions)->accessibleName(),
              QStringLiteral("Options"));
    EXPECT_EQ(dlg.Control(kBand)->accessibleName(), QStringLiteral("Band"));
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, HeadingAboveAListTakesItsColumns) {
  Run([&](QtDialogContext& dlg) {
    auto* heading = static_cast<StaticText*>(dlg.Control(kHeading));
    auto* note = static_cast<StaticText*>(dlg.Control(kNote));
    EXPECT_FALSE(heading->has_columns());
    dlg.AddEntry(kChannels, "55\t146.520-\tTP");
    dlg.SetTabStops(kChannels, {18, 60});
    Settle(5);
    ASSERT_TRUE(heading->has_columns());
    EXPECT_FALSE(note->has_columns());  // below the list, not its heading

    // Each heading word starts where the list draws that field.
    auto* list = static_cast<QListWidget*>(dlg.Control(kChannels));
    auto* delegate = static_cast<TabStopDelegate*>(list->itemDelegate());
    const std::vector<int> stops = delegate->StopPixels(list);
    ASSERT_EQ(stops.size(), 2u);
    const int line_left =
        list->viewport()->mapTo(dlg.FormWidget(), QPoint(0, 0)).x() +
        list->visualItemRect(list->item(0)).left() + delegate->TextIndent(list);
    const int heading_left = heading->mapTo(dlg.FormWidget(), QPoint(0, 0)).x();
    const std::vector<int> columns = heading->ColumnPositions();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(heading_left + columns[0], line_left);
    EXPECT_EQ(heading_left + columns[1], line_left + stops[0]);
    EXPECT_EQ(heading_left + columns[2], line_left + stops[1]);
    // The list is wide enough for its columns.
    EXPECT_GE(list->viewport()->width(),
              delegate->LineWidth(list, list->item(0)->text()));
    dlg.End(0);
  });
}

// A progress bar as the transfer dialogs draw it: frame, then the 1-bit
// image with the percentage, the left part inverted, blue on white.
void DrawBar(Canvas& canvas, int percent) {
  const Size client = canvas.ClientSize();
  canvas.Polyline({{0, 0},
                   {client.width - 1, 0},
                   {client.width - 1, client.height - 1},
                   {0, client.height - 1},
                   {0, 0}});
  const Size inner{client.width - 2, client.height - 2};
  canvas.MonoBegin(inner);
  const std::string text = std::to_string(percent) + "%";
  const Size size = canvas.MonoTextSize(text);
  canvas.MonoText(
      {(inner.width - size.width) / 2, (inner.height - size.height) / 2}, text);
  canvas.MonoInvert({0, 0}, {inner.width * percent / 100, inner.height});
  canvas.MonoBlit({1, 1}, {0, 0, 255}, {255, 255, 255});
}

TEST_F(DialogBehaviour, OwnerDrawnButtonIsPaintedByTheProcedure) {
  proc_.on_paint = [](QtDialogContext&, int id, Canvas& canvas) {
    EXPECT_EQ(id, kBar);
    DrawBar(canvas, 25);
  };
  Run([&](QtDialogContext& dlg) {
    QWidget* bar = dlg.Control(kBar);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    const QImage image = bar->grab().toImage();
    ASSERT_GE(image.width(), 40);
    const int w = image.width();
    const int h = image.height();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(w - 1, h - 1), QColor(Qt::black));
    // Left of the fill edge blue, right of it white, away from the digits.
    EXPECT_EQ(image.pixelColor(3, 2), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(w - 4, 2), QColor(Qt::white));
    // The digits are there: blue ink on the white part of the bar.
    int blue_in_white = 0;
    for (int x = w / 4 + 2; x < w - 2; ++x)
      for (int y = 1; y < h - 1; ++y)
        if (image.pixelColor(x, y) == QColor(0, 0, 255)) ++blue_in_white;
    EXPECT_GT(blue_in_white, 5);

    // Invalidate repaints it.
    const int paints = proc_.paints;
    dlg.Invalidate(kBar);
    Settle(30);
    EXPECT_GT(proc_.paints, paints);
    dlg.End(0);
  });
}

TEST_F(DialogBehaviour, TimersTickUntilKilledAndWaitDuringAModalDelay) {
  proc_.on_timer = [](QtDialogContext& dlg, int id) {
    if (id == 2) dlg.KillTimer(2);  // one tick only
  };
  Run([&](QtDialogContext& dlg) {
    EXPECT_TRUE(dlg.StartTimer(1, 5));
    EXPECT_TRUE(dlg.StartTimer(2, 5));
    Settle(60);
    const auto count = [&](int id) {
      return std::count(proc_.timer_ticks.begin(), proc_.timer_ticks.end(), id);
    };
    EXPECT_GE(count(1), 3);
    EXPECT_EQ(count(2), 1);

    // While the modal delay runs the timer waits, then fires once.
    proc_.timer_ticks.clear();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(TestUi().ModalDelay(&dlg, 80));
    EXPECT_GE(clock.elapsed(), 80);
    EXPECT_EQ(count(1), 1);

    dlg.KillTimer(1);
    Settle(5);
    proc_.timer_ticks.clear();
    Settle(30);
    EXPECT_TRUE(proc_.timer_ticks.empty());
    dlg.End(0);
  });
  // An ended dialog's timers are gone.
  EXPECT_TRUE(proc_.timer_ticks.empty());
}

TEST(DescriptorWatch, ReportsDataUntilUnwatchedAndWaitsForModalDelays) {
  QtUi& ui = TestUi();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int calls = 0;
  const int watch = ui.WatchReadable(fds[0], [&] {
    ++calls;
    char buffer[64];
    (void)!read(fds[0], buffer, sizeof buffer);
  });
  Settle(10);
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(write(fds[1], "ab", 2), 2);
  Settle(20);
  EXPECT_EQ(calls, 1);

  // Data that arrives during a modal delay is reported once, afterwards.
  ASSERT_EQ(write(fds[1], "cd", 2), 2);
  ui.ModalDelay(nullptr, 40);
  EXPECT_EQ(calls, 2);
  Settle(20);
  EXPECT_EQ(calls, 2);

  ui.Unwatch(watch);
  ASSERT_EQ(write(fds[1], "ef", 2), 2);
  Settle(20);
  EXPECT_EQ(calls, 2);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(DialogBehaviour, CentresOverTheOwnersClientArea) {
  RecordingProc owner_proc;
  const DialogResource owner_resource = BehaviourResource();
  QtDialogContext owner(owner_resource, owner_proc, nullptr);
  ShowAndActivate(owner.FormWidget());
  owner.FormWidget()->move(300, 200);
  Settle(5);
  Run([&](QtDialogContext&) {});  // nothing: just make sure one can run

  RecordingProc child_proc;
  DialogResource small = NoDefaultResource();
  QtDialogContext child(small, child_proc, &owner);
  child.CenterOverOwner();
  // Before it is shown, the dialog's frame is taken to be its owner's.
  QWidget* form = owner.FormWidget();
  const QPoint corner = form->mapToGlobal(QPoint(0, 0));
  const QSize frame = form->frameGeometry().size() - form->size();
  QSize outer = child.FormWidget()->size() + frame;
  int x = corner.x() + form->width() / 2 - outer.width() / 2;
  int y = corner.y() + form->height() / 2 - outer.height() / 2;
  EXPECT_EQ(child.FormWidget()->pos(), QPoint(std::max(x, 0), std::max(y, 0)));

  // Shown, it keeps that place; centred again, it uses its real frame.
  ShowAndActivate(child.FormWidget());
  EXPECT_EQ(child.FormWidget()->pos(), QPoint(std::max(x, 0), std::max(y, 0)));
  child.CenterOverOwner();
  outer = child.FormWidget()->frameGeometry().size();
  x = corner.x() + form->width() / 2 - outer.width() / 2;
  y = corner.y() + form->height() / 2 - outer.height() / 2;
  EXPECT_EQ(child.FormWidget()->pos(), QPoint(std::max(x, 0), std::max(y, 0)));
  child.FormWidget()->hide();
  owner.FormWidget()->hide();
}

}  // namespace
}  // namespace corvane
