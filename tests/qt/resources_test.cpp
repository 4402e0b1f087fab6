// Every dialog resource of the program and the main menu, built by the Qt
// backend: each control as the resource gives it, named for screen readers,
// and reached by Tab in reading order.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/dialog_registry.h"
#include "app/main_menu.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/owner_draw_button.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/tab_stop_delegate.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// Decodes the resource's bytes as UTF-8, so expected texts compare equal to what the widgets hold.
// Going through c_str() means a text ends at its first NUL byte.
QString Q(const std::string& text) { return QString::fromUtf8(text.c_str()); }

// Touches the backend before handing out the list, because callers go on to build widgets from it
// and Qt cannot create a widget without its application object.
std::vector<const DialogResource*> Resources() {
  TestUi();
  return AllDialogResources();
}

// Builds one dialog from its resource without running it: no owner and no hooks in the procedure,
// so a test sees the controls as the builder left them. The operators hand out the context, which
// dies with this object.
class BuiltResource {
 public:
  explicit BuiltResource(const DialogResource& resource)
      : dialog_(std::make_unique<QtDialogContext>(resource, proc_, nullptr)) {}
  QtDialogContext& operator*() { return *dialog_; }
  QtDialogContext* operator->() { return dialog_.get(); }

 private:
  // Must stay declared before dialog_: members are built in this order and destroyed in reverse,
  // so the procedure handed to the context exists before it and outlives it.
  RecordingProc proc_;
  std::unique_ptr<QtDialogContext> dialog_;
};

// The entries in display order; an empty list for a widget that is neither a list box nor a combo
// box. At most one of the two casts succeeds, so the lists are never mixed.
QStringList ItemsOf(QWidget* widget) {
  QStringList items;
  if (auto* list = qobject_cast<QListWidget*>(widget))
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Kind and caption of the widget of `control`; an empty text when they are
// as the resource says, else what differs.
std::string Mismatch(const ControlResource& control, QWidget* widget) {
  // Captions keep their '&' markers here, because text() and title() return them unstripped.
  // Removing the markers would make each caption with a mnemonic differ.
  const QString caption = Q(control.caption);
  switch (control.kind) {
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      auto* button = qobject_cast<QPushButton*>(widget);
      if (button == nullptr) return "not a push button";
      if (button->text() != caption) return "caption";
      // Compared both ways: a default button that lost its role fails, and so does a plain button
      // that gained it.
      if (button->isDefault() != (control.kind == ControlKind::kDefaultButton))
        return "default button";
      return "";
    }
    case ControlKind::kCheckBox: {
      auto* box = qobject_cast<QCheckBox*>(widget);
      if (box == nullptr) return "not a check box";
      return box->text() == caption ? "" : "caption";
    }
    case ControlKind::kRadioButton: {
      auto* radio = qobject_cast<QRadioButton*>(widget);
      if (radio == nullptr) return "not a radio button";
      // Auto-exclusive buttons with the same parent uncheck one another, which is why the parent
      // is checked as well in the test below.
      if (!radio->autoExclusive()) return "not exclusive";
      return radio->text() == caption ? "" : "caption";
    }
    case ControlKind::kEdit: {
      auto* edit = qobject_cast<QLineEdit*>(widget);
      if (edit == nullptr) return "not an edit field";
      // A limit of 0 or less stands for no limit of its own, and the field then keeps QLineEdit's
      // default of 32767. A limit of 8 must give exactly 8.
      if (edit->maxLength() != (control.limit > 0 ? control.limit : 32767))
        return "text limit";
      return edit->text() == caption ? "" : "initial text";
    }
    case ControlKind::kDropDownList:
    case ControlKind::kComboBox: {
      auto* combo = qobject_cast<QComboBox*>(widget);
      if (combo == nullptr) return "not a combo box";
      if (combo->isEditable() != (control.kind == ControlKind::kComboBox))
        return "edit field";
      // Qt selects the first entry by itself when entries go into an empty combo box, so the
      // builder has to clear the choice for the index to be -1 here.
      if (combo->currentIndex() != -1) return "a choice before the procedure";
      // isEditable() has to be tested first: lineEdit() is null for a drop-down list, and the call
      // to maxLength() would go through that null pointer.
      if (combo->isEditable() && control.limit > 0 &&
          combo->lineEdit()->maxLength() != control.limit)
        return "text limit";
      return "";
    }
    case ControlKind::kListBox:
      return qobject_cast<QListWidget*>(widget) ? "" : "not a list box";
    case ControlKind::kStatic: {
      auto* label = qobject_cast<QLabel*>(widget);
      if (label == nullptr) return "not a static text";
      // QLabel's default format guesses whether a text is markup, so a caption holding something
      // like a tag would be rendered instead of shown as written.
      if (label->textFormat() != Qt::PlainText) return "read as markup";
      return label->text() == caption ? "" : "caption";
    }
    case ControlKind::kGroupBox: {
      auto* group = qobject_cast<QGroupBox*>(widget);
      if (group == nullptr) return "not a group box";
      return group->title() == caption ? "" : "caption";
    }
    case ControlKind::kGrid: {
      auto* grid = qobject_cast<QTableWidget*>(widget);
      if (grid == nullptr) return "not a grid";
      // A grid's entries are its column headings, not rows. The count is compared first so that
      // the loop below cannot index past the end of entries.
      if (grid->columnCount() != static_cast<int>(control.entries.size()))
        return "columns";
      for (int col = 0; col < grid->columnCount(); ++col)
        if (grid->horizontalHeaderItem(col) == nullptr ||
            grid->horizontalHeaderItem(col)->text() != Q(control.entries[col]))
          return "headings";
      return "";
    }
    case ControlKind::kOwnerDrawButton:
      if (qobject_cast<OwnerDrawButton*>(widget) == nullptr)
        return "not owner-drawn";
      // An owner-drawn button is expected to be disabled as a widget, whatever the resource's own
      // disabled flag says; that flag is compared through the context's IsEnabled() instead.
      return widget->isEnabled() ? "takes input" : "";
  }
  // Each case above returns, so this is reached only by a kind that has no case. A newly added
  // kind therefore fails the test until it is handled here.
  return "unknown kind";
}

TEST(Resources, EveryControlIsBuiltAsTheResourceGivesIt) {
  for (const DialogResource* resource : Resources()) {
    SCOPED_TRACE(resource->name);
    BuiltResource dlg(*resource);
    EXPECT_EQ(dlg->Title(), resource->caption);
    EXPECT_EQ(dlg->FormWidget()->windowTitle(), Q(resource->caption));
    for (const ControlResource& control : resource->controls) {
      SCOPED_TRACE(control.id);
      QWidget* widget = dlg->Control(control.id);
      // A fatal check, since the lines below dereference the widget. It leaves the whole test, so
      // later controls and dialogs are not looked at; the two traces tell which dialog and control
      // stopped it.
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(Mismatch(control, widget), "");

      // The group box it sits in, or the dialog itself.
      const ControlResource* box = resource->Find(control.group);
      // Group 0 means no group. A group number that belongs to some other kind of control does not
      // make it a parent, so such a control must sit directly on the form.
      const bool in_box = control.group != 0 && box != nullptr &&
                          box->kind == ControlKind::kGroupBox;
      EXPECT_EQ(widget->parentWidget(),
                in_box ? dlg->Control(control.group) : dlg->FormWidget());
      EXPECT_EQ(dlg->IsEnabled(control.id), !control.disabled);
      // A field switched off is read-only, still reachable and readable.
      if (control.kind == ControlKind::kEdit) {
        // Asks about the widget and its ancestors below the form, leaving out the form's own
        // state. A disabled field would lose the focus that read-only keeps.
        EXPECT_TRUE(widget->isEnabledTo(dlg->FormWidget()));
        EXPECT_EQ(static_cast<QLineEdit*>(widget)->isReadOnly(),
                  control.disabled);
      }

      QStringList entries;
      for (const std::string& entry : control.entries) entries << Q(entry);
      if (control.kind == ControlKind::kListBox ||
          control.kind == ControlKind::kDropDownList ||
          control.kind == ControlKind::kComboBox) {
        // Grids are left out because their entries are headings, which Mismatch() has compared
        // already.
        EXPECT_EQ(ItemsOf(widget), entries);
      }

      // Only the four kinds tested below get a separate label widget. For another kind, or an
      // empty label text, LabelOf() must return null even if the resource carries a label.
      QLabel* label = dlg->LabelOf(control.id);
      if (!control.label.empty() &&
          (control.kind == ControlKind::kEdit ||
           control.kind == ControlKind::kListBox ||
           control.kind == ControlKind::kDropDownList ||
           control.kind == ControlKind::kComboBox)) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), Q(control.label));
        // The buddy is where the label's mnemonic sends the focus; without it Alt and the letter
        // would not reach the field.
        EXPECT_EQ(label->buddy(), widget);
        EXPECT_EQ(label->parentWidget(), widget->parentWidget());
      } else {
        EXPECT_EQ(label, nullptr);
      }
    }
  }
}

// A narrow dialog still shows its whole title ("Transmit Message Memories",
// not "Transmit M...Memories").
TEST(Resources, EveryDialogIsAtLeastAsWideAsItsTitle) {
  for (const DialogResource* resource : Resources()) {
    if (resource->caption.empty() || resource->name == "DlgMain") continue;
    SCOPED_TRACE(resource->name);
    BuiltResource dlg(*resource);
    QWidget* window = dlg->FormWidget();
    // The dialog is not shown here, so its size has to be worked out from the layout before
    // width() means anything.
    window->adjustSize();
    QFont bold = window->font();
    bold.setBold(true);
    // Measured in bold, with four line heights added as room beside the title. A title 180 pixels
    // wide in a font 15 pixels high asks for a window of at least 180 + 60 = 240.
    EXPECT_GE(window->width(), QFontMetrics(bold).horizontalAdvance(
                                   QString::fromStdString(resource->caption)) +
                                   4 * QFontMetrics(bold).height());
  }
}

TEST(Resources, EveryControlHasAnAccessibleName) {
  for (const DialogResource* resource : Resources()) {
    SCOPED_TRACE(resource->name);
    BuiltResource dlg(*resource);
    for (const ControlResource& control : resource->controls) {
      SCOPED_TRACE(control.id);
      QWidget* widget = dlg->Control(control.id);
      ASSERT_NE(widget, nullptr);
      const bool named_by_label = control.kind == ControlKind::kEdit ||
                                  control.kind == ControlKind::kListBox ||
                                  control.kind == ControlKind::kDropDownList ||
                                  control.kind == ControlKind::kComboBox;
      // An explicit accessible name wins; otherwise the label names fields and lists, and the
      // caption names the other kinds. Markers are removed afterwards, so "&Left" is expected as
      // "Left".
      std::string source = control.accessible_name;
      if (source.empty())
        source = named_by_label ? control.label : control.caption;
      // A value shown beside its name is read with it ("Selected: 0").
      const QString expected =
          IsNamedValueText(control)
              ? ValueTextName(Unmarked(source), Unmarked(control.caption))
              : Unmarked(source);
      // Checked apart from the comparison, because a resource without any name would give an empty
      // expected text and the comparison alone would pass.
      EXPECT_FALSE(widget->accessibleName().isEmpty());
      EXPECT_EQ(widget->accessibleName(), expected);
      // What a screen reader is told.
      QAccessibleInterface* accessible =
          QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(accessible, nullptr);
      // The interface may compose its own answer, so the property being right does not prove that
      // this one is.
      EXPECT_EQ(accessible->text(QAccessible::Name), expected);
    }
  }
}

// The controls the Tab key reaches from the first one, in order, as
// control numbers, once round.
std::vector<int> TabCycle(QtDialogContext& dlg) {
  // Turns the form's table round, from widget to number, so that the focused widget can be
  // reported as a control number.
  std::map<QWidget*, int> ids;
  for (const auto& [id, control] : dlg.form().controls)
    ids[control.widget] = id;
  // Focus is only given within an active window, so without this QApplication::focusWidget() would
  // not follow the Tab key.
  ShowAndActivate(dlg.FormWidget());
  QWidget* first = nullptr;
  // The start is the first enabled widget in reading order that accepts Tab; labels and other
  // widgets without Tab focus are passed over. A dialog with no such widget gives an empty cycle.
  for (QWidget* widget : dlg.form().reading_order)
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      first = widget;
      break;
    }
  std::vector<int> cycle;
  if (first == nullptr) return cycle;
  first->setFocus(Qt::TabFocusReason);
  Settle(2);
  // The bound ends a walk that never comes back to its start: stops 5, 6, 7, 6, 7 and so on would
  // otherwise loop for ever.
  for (int step = 0; step < 200; ++step) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) break;
    auto it = ids.find(focus);
    // Focus on a widget that is not a numbered control ends the walk early; the short list then
    // fails the caller's comparison.
    if (it == ids.end()) break;
    // Back at the first stop, the round is complete. It is tested before the push, so the first
    // number is not repeated at the end.
    if (!cycle.empty() && it->second == cycle.front()) break;
    cycle.push_back(it->second);
    PressKey(focus, Qt::Key_Tab);
    Settle(1);
  }
  // Takes the window out of the way, so that the next dialog shown can become active. A caller
  // that needs focus in this one again has to show it again.
  dlg.FormWidget()->hide();
  return cycle;
}

TEST(Resources, TabFollowsReadingOrderThroughEveryControl) {
  for (const DialogResource* resource : Resources()) {
    SCOPED_TRACE(resource->name);
    BuiltResource dlg(*resource);
    // A group of radio buttons is one stop, at its first button while none
    // is checked; the arrow keys move within the group.
    std::vector<int> expected;
    std::vector<QWidget*> groups_seen;
    // ReadingOrder() yields indexes into controls, not control numbers.
    for (int index : ReadingOrder(*resource)) {
      const ControlResource& control = resource->controls[index];
      QWidget* widget = dlg->Control(control.id);
      // Edit fields switched off stay Tab stops, to be read.
      if (!(widget->focusPolicy() & Qt::TabFocus) ||
          (control.disabled && control.kind != ControlKind::kEdit)) {
        continue;
      }
      // Buttons are grouped by parent, as Qt's exclusivity does, so those placed directly on the
      // form make one group. Disabled ones were skipped above, hence the stop is the first enabled
      // button.
      if (control.kind == ControlKind::kRadioButton) {
        QWidget* group = widget->parentWidget();
        if (std::find(groups_seen.begin(), groups_seen.end(), group) !=
            groups_seen.end())
          continue;
        groups_seen.push_back(group);
      }
      expected.push_back(control.id);
    }
    EXPECT_EQ(TabCycle(*dlg), expected);
  }
}

// The code memories and autodial memories are filled in row by row: a code
// then its Decode box, a name then its number; the Personal ID first, the
// buttons last.
TEST(Resources, PagingTablesAreTabbedRowByRow) {
  const DialogResource* codes = FindDialogResource("DlgPageCodes");
  ASSERT_NE(codes, nullptr);
  std::vector<int> expected = {101};
  // Gives 201, 301, 202, 302 up to 209, 309: with the Personal ID and the three buttons, 22 stops.
  for (int memory = 1; memory <= 9; ++memory) {
    expected.push_back(200 + memory);
    expected.push_back(300 + memory);
  }
  expected.insert(expected.end(), {kIdOk, kIdCancel, kIdHelp});
  {
    // The inner block destroys this dialog before the autodial one is built.
    BuiltResource dlg(*codes);
    EXPECT_EQ(TabCycle(*dlg), expected);
  }

  const DialogResource* autodial = FindDialogResource("DlgAutoDial");
  ASSERT_NE(autodial, nullptr);
  BuiltResource dlg(*autodial);
  const std::vector<int> cycle = TabCycle(*dlg);
  // Guards the indexing of the first three entries below.
  ASSERT_GE(cycle.size(), 4u);
  // Memory 1's name, then its number, then memory 2's name.
  const ControlResource* first_name = autodial->Find(cycle[0]);
  const ControlResource* first_number = autodial->Find(cycle[1]);
  const ControlResource* second_name = autodial->Find(cycle[2]);
  ASSERT_TRUE(first_name && first_number && second_name);
  // Compares layout cells instead of fixed numbers: same row and further right for the number, one
  // row down for the next name.
  EXPECT_EQ(first_name->cell.row, first_number->cell.row);
  EXPECT_LT(first_name->cell.col, first_number->cell.col);
  EXPECT_EQ(second_name->cell.row, first_name->cell.row + 1);
  EXPECT_EQ(cycle.back(), kIdHelp);
}

TEST(Resources, MainPanelTabOrderReadsColumnByColumn) {
  const DialogResource* panel = FindDialogResource("DlgMain");
  if (panel == nullptr) GTEST_SKIP() << "DlgMain is not registered";
  BuiltResource dlg(*panel);
  // The drop-down settings and the auto lamp-on boxes, the lock and duplex
  // groups, the toggles, then the comment along the bottom.
  std::vector<int> expected = {101, 102, 103, 129, 104, 105, 106, 108, 109,
                               110, 111, 112, 113, 116, 117, 118, 119, 120,
                               121, 122, 123, 124, 125, 126, 128, 127, 107};
  EXPECT_EQ(TabCycle(*dlg), expected);

  // The duplex group's stop is its checked button; Down moves the choice.
  dlg->SetChecked(114, true);
  // Index 12 held 113, the group's first button and its stop while none was checked. The rest of
  // the round must stay as it was.
  expected[12] = 114;
  EXPECT_EQ(TabCycle(*dlg), expected);
  // TabCycle() has hidden the form, and focus needs it visible and active again.
  ShowAndActivate(dlg->FormWidget());
  dlg->Control(114)->setFocus(Qt::TabFocusReason);
  PressKey(dlg->Control(114), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), dlg->Control(115));
  EXPECT_TRUE(dlg->IsChecked(115));
  EXPECT_FALSE(dlg->IsChecked(114));
}

// The keys the menu resource gives the item of `command`, as Qt reads them.
QList<QKeySequence> ShortcutsOf(int command) {
  QList<QKeySequence> keys;
  // Gathers the keys of each entry for the command, in resource order, which matters because the
  // lists are compared in order. A command without an entry gives an empty list, so its action
  // must have no shortcut.
  for (const MenuShortcut& shortcut : MainMenu().shortcuts)
    if (shortcut.command == command)
      for (const std::string& key : shortcut.keys)
        keys.append(QKeySequence(Q(key), QKeySequence::PortableText));
  return keys;
}

// The scan stop lists are named with their heading, by field and label.
TEST(Resources, ScanStopListsAreNamedWithTheirHeading) {
  const DialogResource* panel = FindDialogResource("DlgMain");
  ASSERT_NE(panel, nullptr);
  BuiltResource dlg(*panel);
  EXPECT_EQ(dlg->Control(103)->accessibleName(),
            QStringLiteral("Scan Stop Mode Left"));
  EXPECT_EQ(dlg->LabelOf(103)->accessibleName(),
            QStringLiteral("Scan Stop Mode Left"));
  // The visible label stays short; the heading is added to the accessible names alone.
  EXPECT_EQ(dlg->LabelOf(103)->text(), QStringLiteral("&Left"));
  EXPECT_EQ(dlg->Control(129)->accessibleName(),
            QStringLiteral("Scan Stop Mode Right"));
}

// The letter after '&' in a caption or label, lower-cased; 0 for none.
QChar MnemonicOf(const std::string& text) {
  const QString q = Q(text);
  // Stops one short of the end, so a lone '&' as the last character counts as no mnemonic.
  for (int i = 0; i + 1 < q.size(); ++i) {
    if (q[i] != QLatin1Char('&')) continue;
    // A doubled '&' is a literal ampersand, and both characters are skipped. In "A && &B" the pair
    // at 2 and 3 is passed and 'b' is returned; skipping only one would return the space at 4.
    if (q[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return q[i + 1].toLower();
  }
  return QChar();
}

// Within a dialog every mnemonic letter leads to one control; on the main
// panel none is a letter of the menu bar's menus.
TEST(Resources, MnemonicsAreUniqueAndClearOfTheMenuBar) {
  std::set<QChar> menu_letters;
  for (const MenuItemResource& menu : MainMenu().menus)
    menu_letters.insert(MnemonicOf(menu.text));
  for (const DialogResource* resource : Resources()) {
    SCOPED_TRACE(resource->name);
    // Starts afresh for each dialog, so the same letter may serve in two dialogs.
    std::map<QChar, int> seen;
    for (const ControlResource& control : resource->controls)
      for (const std::string* text : {&control.caption, &control.label}) {
        // Lower-cased on both sides, so "&Left" and "&list" count as a clash on 'l'.
        const QChar letter = MnemonicOf(*text);
        if (letter.isNull()) continue;
        // The message is evaluated only on failure, when the letter is already in the map, so
        // seen[letter] there does not add an entry.
        EXPECT_EQ(seen.count(letter), 0u)
            << "'" << letter.toLatin1() << "' of " << control.id
            << " is also the mnemonic of " << seen[letter];
        seen[letter] = control.id;
        if (resource->name == "DlgMain") {
          EXPECT_EQ(menu_letters.count(letter), 0u)
              << "'" << letter.toLatin1() << "' of " << control.id
              << " opens a menu";
        }
      }
  }
}

// Browse Template comes right after the choice it serves.
TEST(Resources, BrowseTemplateFollowsUseTemplateFile) {
  const DialogResource* send = FindDialogResource("DlgWriteFT51");
  ASSERT_NE(send, nullptr);
  BuiltResource dlg(*send);
  const std::vector<int> cycle = TabCycle(*dlg);
  auto use = std::find(cycle.begin(), cycle.end(), 102);
  // Must come before the next check, since stepping past end() is undefined.
  ASSERT_NE(use, cycle.end());
  ASSERT_NE(use + 1, cycle.end());
  EXPECT_EQ(*(use + 1), 103);
}

// Compares a menu with its resource by position and calls itself for submenus, with path telling
// where a difference lies. A fatal check leaves only the current call, so the menus beside a wrong
// submenu are still compared.
void ExpectMenu(const std::vector<MenuItemResource>& items, QMenu* menu,
                const std::string& path) {
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), static_cast<int>(items.size())) << path;
  for (int i = 0; i < actions.size(); ++i) {
    const MenuItemResource& item = items[i];
    QAction* action = actions[i];
    const std::string where = path + "/" + item.text;
    // Submenus are recognised by having items, before the text is looked at; an item with neither
    // items nor text is a separator, and the remaining ones are commands.
    if (!item.items.empty()) {
      ASSERT_NE(action->menu(), nullptr) << where;
      EXPECT_EQ(action->text(), Q(item.text)) << where;
      ExpectMenu(item.items, action->menu(), where);
    } else if (item.text.empty()) {
      EXPECT_TRUE(action->isSeparator()) << where;
    } else {
      EXPECT_EQ(action->text(), Q(item.text)) << where;
      EXPECT_EQ(CommandOf(action), item.command) << where;
      EXPECT_EQ(action->shortcuts(), ShortcutsOf(item.command)) << where;
    }
  }
}

TEST(Resources, MainMenuIsBuiltItemForItem) {
  TestUi();
  const MenuResource& resource = MainMenu();
  QMenuBar bar;
  // Declared before the menu is built, because the callback holds it by reference and must find it
  // alive.
  std::vector<int> chosen;
  BuiltMenu built = BuildMenuBar(
      &bar, resource, [&](int command) { chosen.push_back(command); });
  const QList<QAction*> top = bar.actions();
  ASSERT_EQ(top.size(), static_cast<int>(resource.menus.size()));
  for (int i = 0; i < top.size(); ++i) {
    EXPECT_EQ(top[i]->text(), Q(resource.menus[i].text));
    ASSERT_NE(top[i]->menu(), nullptr);
    ExpectMenu(resource.menus[i].items, top[i]->menu(), resource.menus[i].text);
  }
  // Choosing an item tells its command number.
  for (const auto& [command, action] : built.actions) action->trigger();
  // Collected by the same walk as the triggering, so both lists share one order. An action that is
  // disabled, or tells another number, makes them differ.
  std::vector<int> expected;
  for (const auto& [command, action] : built.actions)
    expected.push_back(command);
  EXPECT_EQ(chosen, expected);
  // Two empty lists would compare equal, so a menu without actions has to be caught here.
  EXPECT_FALSE(expected.empty());
}

// The fields of the paging, autodial and merge dialogs have access keys.
TEST(Resources, PagingAndMergeFieldsHaveAccessKeys) {
  for (const char* name : {"DlgPageCodes", "DlgTxMsg", "DlgPageOptions",
                           "DlgAutoDial", "DlgMergeMem"}) {
    SCOPED_TRACE(name);
    const DialogResource* resource = FindDialogResource(name);
    ASSERT_NE(resource, nullptr);
    int fields = 0, with_keys = 0;
    for (const ControlResource& control : resource->controls) {
      // A check box carries its access key in its own caption; an edit field or drop-down list has
      // it in the label beside it.
      const std::string& text = control.kind == ControlKind::kCheckBox
                                    ? control.caption
                                    : control.label;
      if (control.kind != ControlKind::kEdit &&
          control.kind != ControlKind::kCheckBox &&
          control.kind != ControlKind::kDropDownList)
        continue;
      if (text.empty()) continue;  // a box named apart ("Decode 3")
      ++fields;
      if (!MnemonicOf(text).isNull()) ++with_keys;
    }
    // Without this a dialog in which no field was found would pass with 0 equal to 0.
    EXPECT_GT(fields, 0);
    EXPECT_EQ(with_keys, fields);
  }
}

}  // namespace
}  // namespace corvane
