#include "platform/qt/control_adapters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "platform/qt/owner_draw_button.h"
#include "platform/qt/progress_accessible.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/read_only_field.h"

namespace corvane {
namespace {

// QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

// Tab enters a group of radio buttons at its checked button, directly: the
// other buttons of the group take the focus by a click or the arrow keys
// only, so the focus never passes an unchecked button on its way in. A
// group without an enabled checked button is entered at its first button.
void UpdateRadioTabStops(QWidget* group) {
  if (group == nullptr) return;
  const QList<QRadioButton*> radios =
      group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  bool has_checked = false;
  for (QRadioButton* radio : radios)
    if (radio->autoExclusive() && radio->isChecked() && radio->isEnabled())
      has_checked = true;
  for (QRadioButton* radio : radios) {
    if (!radio->autoExclusive()) continue;
    radio->setFocusPolicy(!has_checked || radio->isChecked() ? Qt::StrongFocus
                                                             : Qt::ClickFocus);
  }
}

// The base of every adapter over one widget.
template <typename Widget>
class WidgetAdapter : public ControlAdapter {
 public:
  explicit WidgetAdapter(QWidget* widget)
      : widget_(static_cast<Widget*>(widget)) {}
  void SetEnabled(bool on) override { widget_->setEnabled(on); }
  bool IsEnabledTo(const QWidget* form) const override {
    return widget_->isEnabledTo(form);
  }

 protected:
  Widget* widget_;
};

// Text limits of an edit field (alone or in a combo box). The program may
// set more text than the user may type: the limit only applies to typing.
class TypingLimit {
 public:
  TypingLimit(QLineEdit* edit, int limit) : edit_(edit), limit_(limit) {}

  void Set(int max_chars) {
    limit_ = max_chars > 0 ? max_chars : 0;
    const int limit = max_chars > 0 ? max_chars : kNoLimit;
    // A longer text already there stays; it cannot grow.
    edit_->setMaxLength(
        std::max<int>(limit, static_cast<int>(edit_->text().size())));
  }
  // Before the program sets `text`.
  void Allow(const QString& text) {
    const int size = static_cast<int>(text.size());
    edit_->setMaxLength(limit_ > 0 && size <= limit_
                            ? limit_
                            : std::max(limit_ > 0 ? limit_ : kNoLimit, size));
  }
  // After the user typed: text set by the program may be longer than the
  // limit; once the user has brought it back within, the limit holds again.
  void AfterTyping() {
    if (limit_ > 0 && edit_->maxLength() != limit_ &&
        edit_->text().size() <= limit_)
      edit_->setMaxLength(limit_);
  }

 private:
  QLineEdit* edit_;
  int limit_;
};

void ConnectTyping(QLineEdit* edit, TypingLimit& limit, QObject* receiver,
                   const ControlAdapter::Deliver& deliver) {
  QObject::connect(edit, &QLineEdit::textEdited, receiver, [&limit, deliver] {
    limit.AfterTyping();
    deliver(Notify::kEditChanged);
  });
}

// Push buttons and check boxes.
class ButtonAdapter : public WidgetAdapter<QAbstractButton> {
 public:
  using WidgetAdapter::WidgetAdapter;
  bool NamedByText() const override { return true; }
  void Connect(QObject* receiver, Deliver deliver) override {
    QObject::connect(widget_, &QAbstractButton::clicked, receiver,
                     [deliver] { deliver(Notify::kClicked); });
  }
  QString Text() const override { return widget_->text(); }
  void SetText(const QString& text) override { widget_->setText(text); }
  bool IsChecked() const override { return widget_->isChecked(); }
  void SetChecked(bool checked) override {
    if (!widget_->isCheckable()) return;
    if (!checked && widget_->autoExclusive() && widget_->isChecked()) {
      // An exclusive radio button refuses to be unchecked on its own; the
      // program may leave a group with none checked.
      widget_->setAutoExclusive(false);
      widget_->setChecked(false);
      widget_->setAutoExclusive(true);
      return;
    }
    widget_->setChecked(checked);
  }
};

class RadioAdapter : public ButtonAdapter {
 public:
  using ButtonAdapter::ButtonAdapter;
  void Connect(QObject* receiver, Deliver deliver) override {
    ButtonAdapter::Connect(receiver, std::move(deliver));
    // Checked by the user or by the procedure: the group's Tab stop moves.
    QWidget* widget = widget_;
    QObject::connect(widget_, &QAbstractButton::toggled, widget,
                     [widget] { UpdateRadioTabStops(widget->parentWidget()); });
    UpdateRadioTabStops(widget_->parentWidget());
  }
  void SetEnabled(bool on) override {
    ButtonAdapter::SetEnabled(on);
    UpdateRadioTabStops(widget_->parentWidget());
  }
};

class StaticAdapter : public WidgetAdapter<QLabel> {
 public:
  using WidgetAdapter::WidgetAdapter;
  bool NamedByText() const override { return true; }
  QString Text() const override { return widget_->text(); }
  void SetText(const QString& text) override { widget_->setText(text); }
};

class GroupBoxAdapter : public WidgetAdapter<QGroupBox> {
 public:
  using WidgetAdapter::WidgetAdapter;
  bool NamedByText() const override { return true; }
  QString Text() const override { return widget_->title(); }
  void SetText(const QString& text) override { widget_->setTitle(text); }
};

// The owner-drawn button (a progress bar): its text is the window title,
// which nothing shows but a screen reader reads as the bar's value.
class OwnerDrawAdapter : public WidgetAdapter<OwnerDrawButton> {
 public:
  using WidgetAdapter::WidgetAdapter;
  QString Text() const override { return widget_->windowTitle(); }
  void SetText(const QString& text) override {
    widget_->setWindowTitle(text);
    ProgressAccessible::NotifyValueChanged(widget_);
  }
};

class EditAdapter : public WidgetAdapter<QLineEdit> {
 public:
  EditAdapter(QWidget* widget, int limit)
      : WidgetAdapter(widget), limit_(widget_, limit) {}
  void Connect(QObject* receiver, Deliver deliver) override {
    ConnectTyping(widget_, limit_, receiver, deliver);
  }
  QString Text() const override { return widget_->text(); }
  void SetText(const QString& text) override {
    limit_.Allow(text);
    widget_->setText(text);
  }
  QLineEdit* Edit() const override { return widget_; }
  void SetLimit(int max_chars) override { limit_.Set(max_chars); }
  // A field switched off stays readable: Tab reaches it and a screen
  // reader reads it, but it takes no typing and looks disabled.
  void SetEnabled(bool on) override { SetFieldEditable(widget_, on); }
  bool IsEnabledTo(const QWidget* form) const override {
    return IsFieldEditable(widget_) && widget_->isEnabledTo(form);
  }

 private:
  TypingLimit limit_;
};

// Drop-down lists, with an edit field (combo boxes) or without.
class ComboAdapter : public WidgetAdapter<QComboBox> {
 public:
  ComboAdapter(QWidget* widget, int limit) : WidgetAdapter(widget) {
    if (widget_->lineEdit() != nullptr)
      limit_ = std::make_unique<TypingLimit>(widget_->lineEdit(), limit);
  }
  void Connect(QObject* receiver, Deliver deliver) override {
    if (limit_ != nullptr)
      ConnectTyping(widget_->lineEdit(), *limit_, receiver, deliver);
    QObject::connect(widget_, &QComboBox::activated, receiver,
                     [deliver] { deliver(Notify::kSelChange); });
  }
  // A drop-down list without edit field shows its selected entry.
  QString Text() const override {
    const int index = widget_->currentIndex();
    if (limit_ == nullptr && index >= 0) return EntryText(index);
    return widget_->currentText();
  }
  void SetText(const QString& text) override {
    if (limit_ != nullptr) {
      limit_->Allow(text);
      widget_->setEditText(text);
      return;
    }
    int index = widget_->findData(text, Qt::UserRole, Qt::MatchExactly);
    if (index < 0) index = widget_->findText(text, Qt::MatchExactly);
    if (index >= 0) widget_->setCurrentIndex(index);
  }
  QLineEdit* Edit() const override { return widget_->lineEdit(); }
  void SetLimit(int max_chars) override {
    if (limit_ != nullptr) limit_->Set(max_chars);
  }

  void ResetEntries() override {
    FollowEntries();
    widget_->clear();
    if (widget_->isEditable()) widget_->setEditText(QString());
  }
  void InsertEntry(int pos, const QString& text) override {
    // A list without a choice keeps having none (Qt would pick the first
    // entry added to an empty box).
    FollowEntries();
    const bool had_choice = widget_->currentIndex() >= 0;
    const QString edit_text = EditText();
    // A list of fixed choices reads in the operator's language; each entry
    // keeps its own text for the procedure. A combo box's entries are values
    // to type as well, shown as they stand.
    if (limit_ == nullptr)
      widget_->insertItem(pos, Translated(text), text);
    else
      widget_->insertItem(pos, text);
    if (!had_choice) Unselect(edit_text);
  }
  void RemoveEntry(int pos) override {
    FollowEntries();
    const bool was_current = widget_->currentIndex() == pos;
    const QString edit_text = EditText();
    widget_->removeItem(pos);
    if (was_current) Unselect(edit_text);
  }
  int EntryCount() const override { return widget_->count(); }
  QString EntryText(int pos) const override {
    const QVariant own = widget_->itemData(pos, Qt::UserRole);
    return own.isValid() ? own.toString() : widget_->itemText(pos);
  }
  int Selection() const override { return widget_->currentIndex(); }
  void Select(int pos) override {
    // Selecting by program shows the entry in a combo box's edit field.
    const bool valid = pos >= 0 && pos < widget_->count();
    widget_->setCurrentIndex(valid ? pos : -1);
    if (!valid && widget_->isEditable()) widget_->setEditText(QString());
  }

 private:
  // A box is as wide as its longest entry from the start: Qt sizes it to
  // the entries it has when first shown. From the first change of its
  // entries on it follows every change. (Asking for that from the start
  // would build the popup list of every box with its window.)
  void FollowEntries() {
    widget_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  QString EditText() const {
    return widget_->isEditable() ? widget_->currentText() : QString();
  }
  // No entry chosen, the edit field keeping `edit_text`.
  void Unselect(const QString& edit_text) {
    widget_->setCurrentIndex(-1);
    if (widget_->isEditable()) widget_->setEditText(edit_text);
  }

  std::unique_ptr<TypingLimit> limit_;  // combo boxes only
};

class ListAdapter : public WidgetAdapter<QListWidget> {
 public:
  using WidgetAdapter::WidgetAdapter;
  void Connect(QObject* receiver, Deliver deliver) override {
    QObject::connect(widget_, &QListWidget::currentRowChanged, receiver,
                     [deliver] { deliver(Notify::kSelChange); });
    QObject::connect(widget_, &QListWidget::itemDoubleClicked, receiver,
                     [deliver] { deliver(Notify::kDoubleClicked); });
  }
  QString Text() const override { return widget_->windowTitle(); }
  void SetText(const QString& text) override { widget_->setWindowTitle(text); }

  void ResetEntries() override {
    widget_->clear();
    // No current line either: the first Down picks the first line, instead
    // of the focus making it current unselected and Down passing it.
    widget_->setCurrentIndex(QModelIndex());
  }
  void InsertEntry(int pos, const QString& text) override {
    auto* item = new QListWidgetItem(text);
    if (text.contains(QLatin1Char('\t'))) {
      // Screen readers read the columns as words, not tab characters.
      item->setData(Qt::AccessibleTextRole,
                    text.split(QLatin1Char('\t'), Qt::SkipEmptyParts)
                        .join(QLatin1Char(' ')));
    }
    widget_->insertItem(pos, item);
  }
  void RemoveEntry(int pos) override {
    const bool was_selected = Selection() == pos;
    delete widget_->takeItem(pos);
    // The removed line took the selection with it.
    if (was_selected) Unselect();
  }
  int EntryCount() const override { return widget_->count(); }
  QString EntryText(int pos) const override {
    return widget_->item(pos)->text();
  }
  int Selection() const override {
    QListWidgetItem* current = widget_->currentItem();
    return current != nullptr && current->isSelected() ? widget_->currentRow()
                                                       : -1;
  }
  void Select(int pos) override {
    if (pos < 0 || pos >= widget_->count()) {
      Unselect();
      return;
    }
    widget_->setCurrentRow(pos, QItemSelectionModel::ClearAndSelect);
    widget_->scrollToItem(widget_->item(pos));
  }
  void SetEntryName(int pos, const QString& name) override {
    if (pos >= 0 && pos < widget_->count())
      widget_->item(pos)->setData(Qt::AccessibleTextRole, name);
  }
  int TopIndex() const override {
    widget_->doItemsLayout();
    return widget_->verticalScrollBar()->value();
  }
  void SetTopIndex(int pos) override {
    if (pos < 0 || pos >= widget_->count()) return;
    // Lines added just before are laid out lazily; lay them out now so that
    // the scroll range already covers them.
    widget_->doItemsLayout();
    widget_->verticalScrollBar()->setValue(pos);
  }

 private:
  void Unselect() {
    widget_->clearSelection();
    widget_->setCurrentItem(nullptr);
  }
};

bool IsCtrlEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress &&
      event->type() != QEvent::ShortcutOverride)
    return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & Qt::ControlModifier) != 0;
}

bool IsPlainEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == 0;
}

// Enter on a grid: Ctrl+Enter on a cell (no editor open) is taken before
// any shortcut of the window and handed to `press` with no editor; Enter
// alone, on a cell or passed on by the editor it committed, stays in the
// grid instead of pressing a button of the dialog.
class CtrlEnterFilter : public QObject {
 public:
  CtrlEnterFilter(QObject* parent, std::function<void(QWidget*)> press)
      : QObject(parent), press_(std::move(press)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (IsPlainEnter(event)) {
      event->accept();
      return true;
    }
    if (!IsCtrlEnter(event)) return QObject::eventFilter(object, event);
    event->accept();
    if (event->type() == QEvent::KeyPress) press_(nullptr);
    return true;
  }

 private:
  std::function<void(QWidget*)> press_;
};

// The grid's cell editors, each watched for Ctrl+Enter before the delegate
// sees the key (Enter alone commits as usual).
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(QObject* parent, std::function<void(QWidget*)> press)
      : QStyledItemDelegate(parent), press_(std::move(press)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (IsCtrlEnter(event)) {
      event->accept();
      if (event->type() == QEvent::KeyPress)
        press_(static_cast<QWidget*>(object));
      return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
  // A cell is drawn as the style draws it, its text laid out once: the
  // style's own drawing lays a cell's text out three times, which makes a
  // grid of a few hundred cells slow to open.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // A plain cell (not selected, current, hovered or coloured) has nothing
    // to draw under its text: the grid's own background is already there.
    const bool plain =
        !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus |
                        QStyle::State_MouseOver)) &&
        cell.backgroundBrush.style() == Qt::NoBrush &&
        !(cell.features & QStyleOptionViewItem::Alternate);
    if (!plain)
      style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty()) return;
    const int margin =
        style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group =
        !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                              : QPalette::Inactive;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                     : QPalette::Text));
    // Only a text that may not fit is measured, and cut if it does not.
    const QFontMetrics& metrics = cell.fontMetrics;
    const bool fits =
        2 * metrics.averageCharWidth() * static_cast<int>(text.size()) <=
            room.width() ||
        metrics.horizontalAdvance(text) <= room.width();
    // Drawn at its base line: no layout of lines for a single line.
    const int base =
        room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(
        QPoint(room.left(), base),
        fits ? text : metrics.elidedText(text, Qt::ElideRight, room.width()));
    painter->restore();
  }

 private:
  std::function<void(QWidget*)> press_;
};

// A grid's cells are items made on demand; the procedure's own changes
// never notify, only the user's edits do.
class GridAdapter : public WidgetAdapter<QTableWidget> {
 public:
  using WidgetAdapter::WidgetAdapter;
  void Connect(QObject* receiver, Deliver deliver) override {
    deliver_ = deliver;
    QObject::connect(widget_, &QTableWidget::itemChanged, receiver,
                     [this, deliver](QTableWidgetItem* item) {
                       if (filling_ > 0 || item == nullptr) return;
                       if (for_selection_) {
                         delivered_ = true;
                         deliver(Notify::kCellsChanged);
                         return;
                       }
                       widget_->setCurrentItem(item);
                       deliver(Notify::kCellChanged);
                     });
    const auto press = [this](QWidget* editor) { PressCtrlEnter(editor); };
    delegate_ = new CellDelegate(widget_, press);
    widget_->setItemDelegate(delegate_);
    widget_->installEventFilter(new CtrlEnterFilter(widget_, press));
  }
  QString Text() const override { return widget_->windowTitle(); }
  void SetText(const QString& text) override { widget_->setWindowTitle(text); }

  void SetRows(int rows) override {
    Filling filling(*this);
    widget_->setRowCount(std::max(rows, 0));
  }
  int Rows() const override { return widget_->rowCount(); }
  QString CellText(int row, int col) const override {
    const QTableWidgetItem* item = widget_->item(row, col);
    return item != nullptr ? item->text() : QString();
  }
  void SetCellText(int row, int col, const QString& text) override {
    if (!Inside(row, col)) return;
    Filling filling(*this);
    QTableWidgetItem* item = widget_->item(row, col);
    if (item == nullptr)
      widget_->setItem(row, col, new QTableWidgetItem(text));
    else if (item->text() != text)
      item->setText(text);
  }
  void SetRowName(int row, const QString& name) override {
    if (row < 0 || row >= widget_->rowCount()) return;
    Filling filling(*this);
    QTableWidgetItem* header = widget_->verticalHeaderItem(row);
    if (header == nullptr) {
      // Named before it is set: the header changes once.
      header = new QTableWidgetItem(QString::number(row + 1));
      header->setData(Qt::AccessibleTextRole, name);
      widget_->setVerticalHeaderItem(row, header);
    } else if (header->data(Qt::AccessibleTextRole).toString() != name) {
      header->setData(Qt::AccessibleTextRole, name);
    }
  }
  GridCell CurrentCell() const override {
    const QModelIndex current = widget_->currentIndex();
    if (!current.isValid()) return GridCell();
    return GridCell{current.row(), current.column()};
  }
  void SetCurrentCell(GridCell cell) override {
    if (!Inside(cell.row, cell.col)) {
      widget_->setCurrentIndex(QModelIndex());
      return;
    }
    // The cell alone is selected, as on the scripted backend, also when it
    // was current already.
    widget_->setCurrentCell(cell.row, cell.col,
                            QItemSelectionModel::ClearAndSelect);
  }
  std::vector<int> SelectedRows() const override {
    std::vector<int> rows;
    if (widget_->selectionModel() == nullptr) return rows;
    for (const QModelIndex& index :
         widget_->selectionModel()->selectedIndexes())
      rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
  }
  void SetSelectedRows(const std::vector<int>& rows) override {
    QItemSelectionModel* model = widget_->selectionModel();
    if (model == nullptr || widget_->columnCount() == 0) return;
    QItemSelection selection;
    for (int row : rows)
      if (Inside(row, 0))
        selection.select(
            widget_->model()->index(row, 0),
            widget_->model()->index(row, widget_->columnCount() - 1));
    Filling filling(*this);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
  }
  void SetColumnHidden(int col, bool hidden) override {
    if (col >= 0 && col < widget_->columnCount())
      widget_->setColumnHidden(col, hidden);
  }

 private:
  struct Filling {
    explicit Filling(GridAdapter& grid) : grid_(grid) { ++grid_.filling_; }
    ~Filling() { --grid_.filling_; }
    GridAdapter& grid_;
  };
  bool Inside(int row, int col) const {
    return row >= 0 && row < widget_->rowCount() && col >= 0 &&
           col < widget_->columnCount();
  }
  // Ctrl+Enter: the text typed into `editor` (or, on a cell, the cell's
  // own text) is meant for every selected row. The editor closes first, so
  // that no message the procedure shows finds it still open.
  void PressCtrlEnter(QWidget* editor) {
    const QModelIndex index = widget_->currentIndex();
    if (!index.isValid() || !deliver_) return;
    delivered_ = false;
    if (editor != nullptr) {
      emit delegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
      for_selection_ = true;
      delegate_->setModelData(editor, widget_->model(), index);
      for_selection_ = false;
    }
    if (!delivered_) deliver_(Notify::kCellsChanged);
  }
  int filling_ = 0;
  Deliver deliver_;
  CellDelegate* delegate_ = nullptr;
  bool for_selection_ = false;
  bool delivered_ = false;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeControlAdapter(
    const ControlResource& control, QWidget* widget) {
  switch (control.kind) {
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kCheckBox:
      return std::make_unique<ButtonAdapter>(widget);
    case ControlKind::kRadioButton:
      return std::make_unique<RadioAdapter>(widget);
    case ControlKind::kStatic:
      return std::make_unique<StaticAdapter>(widget);
    case ControlKind::kGroupBox:
      return std::make_unique<GroupBoxAdapter>(widget);
    case ControlKind::kEdit:
      return std::make_unique<EditAdapter>(widget, control.limit);
    case ControlKind::kComboBox:
    case ControlKind::kDropDownList:
      return std::make_unique<ComboAdapter>(widget, control.limit);
    case ControlKind::kListBox:
      return std::make_unique<ListAdapter>(widget);
    case ControlKind::kGrid:
      return std::make_unique<GridAdapter>(widget);
    case ControlKind::kOwnerDrawButton:
      break;
  }
  return std::make_unique<OwnerDrawAdapter>(widget);
}

}  // namespace corvane
