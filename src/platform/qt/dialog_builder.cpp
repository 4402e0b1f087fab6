#include "platform/qt/dialog_builder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>

#include "platform/control_text.h"
#include "platform/qt/dialog_edit_field.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/layout_plan.h"
#include "platform/qt/owner_draw_button.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/read_only_field.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/tab_stop_delegate.h"

namespace corvane {
namespace {

bool HasLabelColumn(const ControlResource& control) {
  return !control.label.empty() &&
         (control.kind == ControlKind::kEdit ||
          control.kind == ControlKind::kComboBox ||
          control.kind == ControlKind::kDropDownList ||
          control.kind == ControlKind::kListBox);
}

QStringList Entries(const ControlResource& control) {
  QStringList entries;
  for (const std::string& entry : control.entries) entries << ToQString(entry);
  return entries;
}

// The entries as the operator reads them: a list of fixed choices and the
// headings of a grid in the operator's language.
QStringList TranslatedEntries(const ControlResource& control) {
  QStringList entries;
  for (const std::string& entry : control.entries)
    entries << ToQString(ControlText(control, entry));
  return entries;
}

QWidget* CreateControl(const ControlResource& control, QWidget* parent,
                       FormKind kind) {
  // An edit field's caption is its first content, as the program reads it
  // back; every other caption is read by the operator.
  const QString caption =
      control.kind == ControlKind::kEdit
          ? ToQString(control.caption)
          : ToQString(ControlText(control, control.caption));
  switch (control.kind) {
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(caption, parent);
      // In a dialog a focused push button takes Enter, as on every desktop;
      // the panel has no default action at all.
      button->setAutoDefault(kind == FormKind::kDialog);
      button->setDefault(kind == FormKind::kDialog &&
                         control.kind == ControlKind::kDefaultButton);
      return button;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(caption, parent);
    case ControlKind::kRadioButton:
      return new QRadioButton(caption, parent);
    case ControlKind::kEdit: {
      auto* edit = new DialogEditField(parent);
      if (control.limit > 0) edit->setMaxLength(control.limit);
      // The resource's text is the field's first content.
      edit->setText(caption);
      return edit;
    }
    case ControlKind::kDropDownList: {
      auto* combo = new QComboBox(parent);
      // Shown in the operator's language, each entry keeps its own text for
      // the procedure.
      for (const std::string& entry : control.entries)
        combo->addItem(ToQString(ControlText(control, entry)),
                       ToQString(entry));
      combo->setCurrentIndex(-1);  // no choice until the procedure makes one
      // Sized to its entries; the adapter makes it follow changes of them.
      return combo;
    }
    case ControlKind::kComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // Typed text stays as typed: no completion from the entries.
      combo->setCompleter(nullptr);
      combo->addItems(Entries(control));
      combo->setCurrentIndex(-1);
      combo->setEditText(QString());
      if (control.limit > 0) combo->lineEdit()->setMaxLength(control.limit);
      // Sized to its entries; the adapter makes it follow changes of them.
      return combo;
    }
    case ControlKind::kListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      list->setUniformItemSizes(true);
      list->setItemDelegate(new TabStopDelegate(list));
      list->addItems(TranslatedEntries(control));
      // Room for sixteen lines, as a list of channels wants.
      list->setMinimumHeight((list->fontMetrics().lineSpacing() + 2) * 16 +
                             2 * list->frameWidth());
      return list;
    }
    case ControlKind::kGrid: {
      auto* grid =
          new DialogGrid(0, static_cast<int>(control.entries.size()), parent);
      grid->setHorizontalHeaderLabels(TranslatedEntries(control));
      // The first column names the row; no numbers beside it.
      grid->verticalHeader()->hide();
      grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
      grid->setSelectionBehavior(QAbstractItemView::SelectItems);
      grid->setEditTriggers(QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
      // Tab leaves the grid for the next control; arrows move in it.
      grid->setTabKeyNavigation(false);
      grid->setWordWrap(false);
      grid->setMinimumHeight((grid->fontMetrics().lineSpacing() + 6) * 16);
      // Every column as wide as its heading and a frequency or a short name
      // (eight characters), and the grid wide enough to show them all.
      const QFontMetrics metrics(grid->font());
      const int least = metrics.horizontalAdvance(QLatin1Char('0')) * 8;
      int width = 2 * grid->frameWidth() +
                  grid->verticalScrollBar()->sizeHint().width();
      for (int column = 0; column < grid->columnCount(); ++column) {
        const int heading = grid->horizontalHeader()->sectionSizeHint(column);
        const int column_width = std::max(heading, least + 12);
        grid->setColumnWidth(column, column_width);
        width += column_width;
      }
      grid->setMinimumWidth(width);
      return grid;
    }
    case ControlKind::kStatic:
      return new StaticText(caption, parent);
    case ControlKind::kGroupBox:
      return new QGroupBox(caption, parent);
    case ControlKind::kOwnerDrawButton: {
      auto* button = new OwnerDrawButton(parent);
      button->setEnabled(false);
      button->setWindowTitle(caption);  // its text, which it never shows
      return button;
    }
  }
  return new QWidget(parent);
}

bool IsButton(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kDefaultButton;
}

bool Grows(ControlKind kind) {
  return kind == ControlKind::kGroupBox || kind == ControlKind::kListBox ||
         kind == ControlKind::kGrid;
}

struct Member {
  const ControlResource* control;
  QWidget* widget;
  QLabel* label;
};

// Each column of a grid becomes two layout columns: labels, then the fields
// they name. Controls without a label use both.
void PlaceInGrid(QGridLayout* grid, const Member& member, int first_row,
                 int first_col) {
  const Cell& cell = member.control->cell;
  const int row = std::max(cell.row, 0) - first_row;
  const int col = 2 * (std::max(cell.col, 0) - first_col);
  const int row_span = std::max(cell.row_span, 1);
  const int col_span = 2 * std::max(cell.col_span, 1);
  const ControlKind kind = member.control->kind;
  Qt::Alignment align;
  // A push button stays at the top of a tall row; one that spans several
  // columns keeps its own width, centred.
  if (IsButton(kind))
    align = cell.col_span > 1 ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignTop;
  if (member.label != nullptr) {
    grid->addWidget(member.label, row, col, 1, 1,
                    Grows(kind) ? Qt::AlignTop | Qt::AlignLeft
                                : Qt::AlignVCenter | Qt::AlignLeft);
    grid->addWidget(member.widget, row, col + 1, row_span, col_span - 1, align);
  } else {
    grid->addWidget(member.widget, row, col, row_span, col_span, align);
  }
}

// Columns that each hold one push button and nothing else.
bool IsButtonRow(const LayoutNode& node, const std::vector<Member>& members) {
  for (const LayoutNode& child : node.children)
    if (child.kind != LayoutNode::Kind::kGrid || child.cells.size() != 1 ||
        !IsButton(members[child.cells[0]].control->kind))
      return false;
  return !node.children.empty();
}

QLayout* Realize(const LayoutNode& node, const std::vector<Member>& members) {
  if (node.kind == LayoutNode::Kind::kGrid) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    int last_row = 0;
    bool last_grows = false;
    for (int index : node.cells) {
      const Member& member = members[index];
      PlaceInGrid(grid, member, node.first_row, node.first_col);
      const Cell& cell = member.control->cell;
      const int end =
          std::max(cell.row, 0) + std::max(cell.row_span, 1) - node.first_row;
      if (end > last_row) {
        last_row = end;
        last_grows = false;
      }
      if (end == last_row && (member.control->kind == ControlKind::kListBox ||
                              member.control->kind == ControlKind::kGrid))
        last_grows = true;
    }
    // When the block is taller than its rows, a list at the bottom takes
    // the extra height; anything else stays at the top.
    grid->setRowStretch(last_grows ? last_row - 1 : last_row, 1);
    return grid;
  }
  if (node.kind == LayoutNode::Kind::kColumns) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (IsButtonRow(node, members)) {
      // A row of push buttons: each as wide as the widest, to the right.
      int width = 0;
      for (const LayoutNode& child : node.children)
        width =
            std::max(width, members[child.cells[0]].widget->sizeHint().width());
      row->addStretch(1);
      for (const LayoutNode& child : node.children) {
        QWidget* button = members[child.cells[0]].widget;
        button->setMinimumWidth(width);
        row->addWidget(button, 0, Qt::AlignTop);
      }
      return row;
    }
    for (const LayoutNode& child : node.children)
      row->addLayout(Realize(child, members));
    row->addStretch(1);  // columns keep their own widths, from the left
    return row;
  }
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  for (const LayoutNode& child : node.children)
    column->addLayout(Realize(child, members));
  return column;
}

// Lays out the controls of one container (the form or a group box).
void LayOut(QWidget* container, QBoxLayout* outer,
            const std::vector<Member>& members) {
  std::vector<Cell> cells;
  std::vector<bool> frames;
  for (const Member& member : members) {
    cells.push_back(member.control->cell);
    frames.push_back(member.control->kind == ControlKind::kGroupBox);
  }
  (void)container;
  if (!members.empty())
    outer->addLayout(Realize(PlanLayout(cells, frames), members));
}

}  // namespace

QString AccessibleNameOf(const ControlResource& control) {
  std::string name = control.accessible_name;
  if (name.empty() && HasLabelColumn(control)) name = control.label;
  if (name.empty()) name = control.caption;
  if (name.empty()) name = control.label;
  return WithoutMnemonics(ToQString(ControlText(control, name))).trimmed();
}

QString ValueTextName(const QString& name, const QString& value) {
  const QString shown = WithoutMnemonics(value).trimmed();
  if (shown.isEmpty()) return name;
  if (shown.startsWith(name)) return shown;
  return name + QStringLiteral(": ") + shown;
}

int TitleWidth(const QWidget* dialog, const QString& caption) {
  // Title bars commonly draw the title in bold; the window manager's icon
  // and three buttons take about six text heights beside it.
  QFont title_font = dialog->font();
  title_font.setBold(true);
  const QFontMetrics metrics(title_font);
  return metrics.horizontalAdvance(caption) + 6 * metrics.height();
}

// The keys of a push button press it from anywhere in its window. A cell
// being edited is committed first, as leaving it would, so that the
// button's command sees what was typed.
static void AddButtonKeys(const ControlResource& control, QWidget* form,
                          QAbstractButton* button) {
  for (const std::string& key : control.keys) {
    auto* shortcut = new QShortcut(
        QKeySequence(ToQString(key), QKeySequence::PortableText), form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
      if (!button->isEnabled() || !button->isVisible()) return;
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus->parentWidget() != nullptr)
        if (auto* view = qobject_cast<QAbstractItemView*>(
                focus->parentWidget()->parentWidget()))
          if (focus->parentWidget() == view->viewport()) view->setFocus();
      button->click();
    });
  }
}

bool IsNamedValueText(const ControlResource& control) {
  return control.kind == ControlKind::kStatic &&
         !control.accessible_name.empty();
}

BuiltForm BuildForm(const DialogResource& resource, QWidget* form,
                    FormKind kind) {
  BuiltForm built;
  std::map<int, QWidget*> containers;  // by group number; 0 is the form
  std::map<int, std::vector<Member>> members;
  containers[0] = form;

  for (int index : ReadingOrder(resource)) {
    const ControlResource& control = resource.controls[index];
    const int group = LayoutGroup(resource, control);
    auto container = containers.find(group);
    QWidget* parent = container != containers.end() ? container->second : form;

    QWidget* widget = CreateControl(control, parent, kind);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      AddButtonKeys(control, form, button);
    widget->setObjectName(QStringLiteral("control%1").arg(control.id));
    widget->setAccessibleName(
        IsNamedValueText(control)
            ? ValueTextName(AccessibleNameOf(control),
                            ToQString(ControlText(control, control.caption)))
            : AccessibleNameOf(control));
    // The edit field of a combo box is what takes the focus: it carries the
    // box's name.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      if (combo->lineEdit() != nullptr)
        combo->lineEdit()->setAccessibleName(AccessibleNameOf(control));
    if (control.disabled) {
      if (auto* edit = qobject_cast<QLineEdit*>(widget))
        SetFieldEditable(edit, false);
      else
        widget->setEnabled(false);
    }

    QLabel* label = nullptr;
    if (HasLabelColumn(control)) {
      label =
          new QLabel(ToQString(ControlText(control, control.label)), parent);
      label->setTextFormat(Qt::PlainText);
      label->setBuddy(widget);
      // A field named apart from its label ("Scan Stop Mode Left" beside
      // "Left"): screen readers name the field by its label, so the label
      // reads as the full name.
      if (!control.accessible_name.empty())
        label->setAccessibleName(AccessibleNameOf(control));
    }
    if (control.kind == ControlKind::kGroupBox &&
        containers.count(control.id) == 0)
      containers[control.id] = widget;

    members[container != containers.end() ? group : 0].push_back(
        Member{&control, widget, label});
    built.reading_order.push_back(widget);
    built.controls.emplace(control.id, BuiltControl{&control, widget, label});
  }

  auto* outer = new QVBoxLayout(form);
  // Dialogs keep the size of their contents, as on every desktop (one made
  // to be resized is at least that large), and are at least as wide as
  // their title ("Transmit Message Memories" whole).
  outer->setSizeConstraint(resource.resizable ? QLayout::SetMinimumSize
                                              : QLayout::SetFixedSize);
  if (kind == FormKind::kDialog && !resource.caption.empty())
    outer->addStrut(TitleWidth(form, Translated(resource.caption)));
  LayOut(form, outer, members[0]);
  for (const auto& [group, container] : containers) {
    if (group == 0) continue;
    auto* inner = new QVBoxLayout(container);
    LayOut(container, inner, members[group]);
  }

  // The Tab key follows reading order.
  QWidget* previous = nullptr;
  for (QWidget* widget : built.reading_order) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return built;
}

}  // namespace corvane
