#include "platform/qt/qt_dialog_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "platform/qt/dialog_centring.h"
#include "platform/qt/modal_delay.h"
#include "platform/qt/owner_draw_button.h"
#include "platform/qt/progress_accessible.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/read_only_field.h"
#include "platform/qt/tab_stop_delegate.h"
#include "platform/qt/tab_stops.h"

namespace corvane {
namespace {

// QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

bool IsCaptioned(ControlKind kind) {
  switch (kind) {
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
      return true;
    default:
      return false;
  }
}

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

QLineEdit* EditOf(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return nullptr;
}

}  // namespace

QtDialogContext::QtDialogContext(const DialogResource& resource,
                                 DialogProc& proc, Window* owner)
    : resource_(resource),
      proc_(proc),
      owner_(owner),
      title_(resource.caption) {
  QWidget* parent = WidgetOf(owner);
  dialog_ = std::make_unique<ModalDialogWindow>(
      parent != nullptr ? parent->window() : nullptr, *this);
  // Modal to its owner only, so that the help window stays usable.
  dialog_->setWindowModality(parent != nullptr ? Qt::WindowModal
                                               : Qt::ApplicationModal);
  dialog_->setWindowTitle(ToQString(resource.caption));
  dialog_->setAccessibleName(ToQString(resource.caption));
  dialog_->setObjectName(ToQString(resource.name));
  form_ = dialog_.get();
  Build(FormKind::kDialog);
}

QtDialogContext::QtDialogContext(const DialogResource& resource,
                                 DialogProc& proc, Window* owner,
                                 QWidget* panel)
    : resource_(resource),
      proc_(proc),
      owner_(owner),
      form_(panel),
      title_(resource.caption) {
  panel->setObjectName(ToQString(resource.name));
  panel->setAccessibleName(
      ToQString(resource.caption.empty() ? resource.name : resource.caption));
  Build(FormKind::kPanel);
}

QtDialogContext::~QtDialogContext() {
  closing_ = true;
  for (auto& [id, timer] : timers_) timer->stop();
  for (const auto& [widget, id] : ids_by_widget_)
    widget->removeEventFilter(this);
  dialog_.reset();
}

void QtDialogContext::Build(FormKind kind) {
  built_ = BuildForm(resource_, form_, kind);
  for (const auto& [id, control] : built_.controls) {
    ids_by_widget_[control.widget] = id;
    limits_[id] = control.resource->limit;
    Connect(control);
    if (control.resource->kind == ControlKind::kOwnerDrawButton) {
      auto* button = static_cast<OwnerDrawButton*>(control.widget);
      const int control_id = id;
      button->SetPainter([this, button, control_id](QPainter& painter) {
        QtCanvas canvas(painter, Size{button->width(), button->height()},
                        button->font());
        proc_.OnPaint(*this, control_id, canvas);
      });
    }
  }
}

void QtDialogContext::Connect(const BuiltControl& control) {
  const int id = control.resource->id;
  QWidget* widget = control.widget;
  if (widget->focusPolicy() != Qt::NoFocus) widget->installEventFilter(this);

  switch (control.resource->kind) {
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kCheckBox:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
              this, [this, id] { Deliver(id, Notify::kClicked); });
      break;
    case ControlKind::kRadioButton:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
              this, [this, id] { Deliver(id, Notify::kClicked); });
      // Checked by the user or by the procedure: the group's Tab stop moves.
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled,
              widget,
              [widget] { UpdateRadioTabStops(widget->parentWidget()); });
      UpdateRadioTabStops(widget->parentWidget());
      break;
    case ControlKind::kEdit:
    case ControlKind::kComboBox: {
      QLineEdit* edit = EditOf(widget);
      connect(edit, &QLineEdit::textEdited, this, [this, id, edit] {
        // Text set by the program may be longer than the limit; once the
        // user has brought it back within, the limit holds again.
        const int limit = limits_[id];
        if (limit > 0 && edit->maxLength() != limit &&
            edit->text().size() <= limit)
          edit->setMaxLength(limit);
        Deliver(id, Notify::kEditChanged);
      });
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::activated, this,
                [this, id] { Deliver(id, Notify::kSelChange); });
      break;
    }
    case ControlKind::kDropDownList: {
      auto* combo = static_cast<QComboBox*>(widget);
      connect(combo, &QComboBox::activated, this,
              [this, id] { Deliver(id, Notify::kSelChange); });
      break;
    }
    case ControlKind::kListBox: {
      auto* list = static_cast<QListWidget*>(widget);
      connect(list, &QListWidget::currentRowChanged, this,
              [this, id] { Deliver(id, Notify::kSelChange); });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, id] { Deliver(id, Notify::kDoubleClicked); });
      break;
    }
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
    case ControlKind::kOwnerDrawButton:
      break;
  }
}

void QtDialogContext::Deliver(int id, Notify code) {
  if (quiet_ > 0 || ended_ || closing_) return;
  proc_.OnCommand(*this, id, code);
}

bool QtDialogContext::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A drop-down opening, or another window coming to the front, does not
    // move the focus between the dialog's controls.
    // A field switched off takes the focus to be read, not to be edited: its
    // procedure hears nothing, as of a disabled field.
    const bool switched_off =
        qobject_cast<QLineEdit*>(watched) != nullptr &&
        !IsFieldEditable(static_cast<QLineEdit*>(watched));
    if (reason != Qt::PopupFocusReason &&
        reason != Qt::ActiveWindowFocusReason && !switched_off) {
      auto it = ids_by_widget_.find(watched);
      if (it != ids_by_widget_.end())
        Deliver(it->second, event->type() == QEvent::FocusIn
                                ? Notify::kSetFocus
                                : Notify::kKillFocus);
    }
  }
  return QObject::eventFilter(watched, event);
}

void QtDialogContext::Init() { proc_.OnInit(*this); }

int QtDialogContext::Run() {
  proc_.OnInit(*this);
  if (!ended_ && dialog_ != nullptr) dialog_->exec();
  return result_;
}

const BuiltControl* QtDialogContext::Find(int id) const {
  auto it = built_.controls.find(id);
  return it != built_.controls.end() ? &it->second : nullptr;
}

ControlKind QtDialogContext::KindOf(int id) const {
  const BuiltControl* control = Find(id);
  return control != nullptr ? control->resource->kind : ControlKind::kStatic;
}

QWidget* QtDialogContext::Control(int id) const {
  const BuiltControl* control = Find(id);
  return control != nullptr ? control->widget : nullptr;
}

QLabel* QtDialogContext::LabelOf(int id) const {
  const BuiltControl* control = Find(id);
  return control != nullptr ? control->label : nullptr;
}

QWidget* QtDialogContext::TopWidget() const {
  if (form_ == nullptr) return nullptr;
  return dialog_ != nullptr ? dialog_.get() : form_->window();
}

// --- text ---

std::string QtDialogContext::ItemText(int id, int max_chars) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return std::string();
  QString text;
  switch (KindOf(id)) {
    case ControlKind::kEdit:
      text = static_cast<QLineEdit*>(widget)->text();
      break;
    case ControlKind::kComboBox:
    case ControlKind::kDropDownList:
      // A drop-down list without edit field shows its selected entry.
      text = static_cast<QComboBox*>(widget)->currentText();
      break;
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      text = static_cast<QAbstractButton*>(widget)->text();
      break;
    case ControlKind::kStatic:
      text = static_cast<QLabel*>(widget)->text();
      break;
    case ControlKind::kGroupBox:
      text = static_cast<QGroupBox*>(widget)->title();
      break;
    case ControlKind::kListBox:
    case ControlKind::kOwnerDrawButton:
      text = widget->windowTitle();
      break;
  }
  return ToStdString(FirstCharacters(text, max_chars));
}

void QtDialogContext::SetItemText(int id, const std::string& text) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  Quiet quiet(*this);
  const QString value = ToQString(text);
  const ControlKind kind = KindOf(id);
  switch (kind) {
    case ControlKind::kEdit:
    case ControlKind::kComboBox: {
      // The program may set more text than the user may type: the limit
      // only applies to typing.
      QLineEdit* edit = EditOf(widget);
      const int limit = limits_[id];
      edit->setMaxLength(limit > 0 && value.size() <= limit
                             ? limit
                             : std::max<int>(limit > 0 ? limit : kNoLimit,
                                             static_cast<int>(value.size())));
      if (kind == ControlKind::kComboBox)
        static_cast<QComboBox*>(widget)->setEditText(value);
      else
        edit->setText(value);
      break;
    }
    case ControlKind::kDropDownList: {
      auto* combo = static_cast<QComboBox*>(widget);
      const int index = combo->findText(value, Qt::MatchExactly);
      if (index >= 0) combo->setCurrentIndex(index);
      break;
    }
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      static_cast<QAbstractButton*>(widget)->setText(value);
      break;
    case ControlKind::kStatic:
      static_cast<QLabel*>(widget)->setText(value);
      break;
    case ControlKind::kGroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(value);
      break;
    case ControlKind::kListBox:
      widget->setWindowTitle(value);
      break;
    case ControlKind::kOwnerDrawButton:
      widget->setWindowTitle(value);
      ProgressAccessible::NotifyValueChanged(
          static_cast<OwnerDrawButton*>(widget));
      break;
  }
  // Controls named by their caption keep being named by it.
  const BuiltControl* control = Find(id);
  if (IsCaptioned(kind) && control->resource->accessible_name.empty())
    widget->setAccessibleName(WithoutMnemonics(value).trimmed());
}

void QtDialogContext::LimitText(int id, int max_chars) {
  QLineEdit* edit = EditOf(Control(id));
  if (edit == nullptr) return;
  limits_[id] = max_chars > 0 ? max_chars : 0;
  const int limit = max_chars > 0 ? max_chars : kNoLimit;
  // A longer text already there stays; it cannot grow.
  edit->setMaxLength(
      std::max<int>(limit, static_cast<int>(edit->text().size())));
}

// --- buttons ---

bool QtDialogContext::IsChecked(int id) {
  auto* button = qobject_cast<QAbstractButton*>(Control(id));
  return button != nullptr && button->isChecked();
}

void QtDialogContext::SetChecked(int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(Control(id));
  if (button == nullptr || !button->isCheckable()) return;
  Quiet quiet(*this);
  if (!checked && button->autoExclusive() && button->isChecked()) {
    // An exclusive radio button refuses to be unchecked on its own; the
    // program may leave a group with none checked.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
    return;
  }
  button->setChecked(checked);
}

// --- lists ---

void QtDialogContext::ResetList(int id) {
  Quiet quiet(*this);
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
    list->clear();
  } else if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
    combo->clear();
    if (combo->isEditable()) combo->setEditText(QString());
  }
}

int QtDialogContext::AddEntry(int id, const std::string& text) {
  InsertEntry(id, -1, text);
  return EntryCount(id) - 1;
}

void QtDialogContext::InsertEntry(int id, int pos, const std::string& text) {
  Quiet quiet(*this);
  const QString entry = ToQString(text);
  const int count = EntryCount(id);
  if (pos < 0 || pos > count) pos = count;  // -1 appends, as in a real list
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
    auto* item = new QListWidgetItem(entry);
    if (entry.contains(QLatin1Char('\t'))) {
      // Screen readers read the columns as words, not tab characters.
      item->setData(Qt::AccessibleTextRole,
                    entry.split(QLatin1Char('\t'), Qt::SkipEmptyParts)
                        .join(QLatin1Char(' ')));
    }
    list->insertItem(pos, item);
  } else if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
    // A list without a choice keeps having none (Qt would pick the first
    // entry added to an empty box).
    const bool had_choice = combo->currentIndex() >= 0;
    const QString edit_text =
        combo->isEditable() ? combo->currentText() : QString();
    combo->insertItem(pos, entry);
    if (!had_choice) {
      combo->setCurrentIndex(-1);
      if (combo->isEditable()) combo->setEditText(edit_text);
    }
  }
}

void QtDialogContext::RemoveEntry(int id, int pos) {
  if (pos < 0 || pos >= EntryCount(id)) return;
  Quiet quiet(*this);
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
    const bool was_selected = Selection(id) == pos;
    delete list->takeItem(pos);
    // The removed line took the selection with it.
    if (was_selected) {
      list->clearSelection();
      list->setCurrentItem(nullptr);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
    const bool was_current = combo->currentIndex() == pos;
    const QString edit_text =
        combo->isEditable() ? combo->currentText() : QString();
    combo->removeItem(pos);
    if (was_current) {
      combo->setCurrentIndex(-1);
      if (combo->isEditable()) combo->setEditText(edit_text);
    }
  }
}

int QtDialogContext::EntryCount(int id) {
  if (auto* list = qobject_cast<QListWidget*>(Control(id)))
    return list->count();
  if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
    return combo->count();
  return 0;
}

std::string QtDialogContext::EntryText(int id, int pos) {
  if (pos < 0 || pos >= EntryCount(id)) return std::string();
  if (auto* list = qobject_cast<QListWidget*>(Control(id)))
    return ToStdString(list->item(pos)->text());
  if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
    return ToStdString(combo->itemText(pos));
  return std::string();
}

int QtDialogContext::Selection(int id) {
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
    QListWidgetItem* current = list->currentItem();
    return current != nullptr && current->isSelected() ? list->currentRow()
                                                       : -1;
  }
  if (auto* combo = qobject_cast<QComboBox*>(Control(id)))
    return combo->currentIndex();
  return -1;
}

void QtDialogContext::Select(int id, int pos) {
  Quiet quiet(*this);
  const bool valid = pos >= 0 && pos < EntryCount(id);
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
    if (valid) {
      list->setCurrentRow(pos, QItemSelectionModel::ClearAndSelect);
      list->scrollToItem(list->item(pos));
    } else {
      list->clearSelection();
      list->setCurrentItem(nullptr);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
    // Selecting by program shows the entry in a combo box's edit field.
    combo->setCurrentIndex(valid ? pos : -1);
    if (!valid && combo->isEditable()) combo->setEditText(QString());
  }
}

int QtDialogContext::TopIndex(int id) {
  auto* list = qobject_cast<QListWidget*>(Control(id));
  if (list == nullptr) return 0;
  list->doItemsLayout();
  return list->verticalScrollBar()->value();
}

void QtDialogContext::SetTopIndex(int id, int pos) {
  auto* list = qobject_cast<QListWidget*>(Control(id));
  if (list == nullptr || pos < 0 || pos >= list->count()) return;
  Quiet quiet(*this);
  // Lines added just before are laid out lazily; lay them out now so that
  // the scroll range already covers them.
  list->doItemsLayout();
  list->verticalScrollBar()->setValue(pos);
}

void QtDialogContext::SetTabStops(int id, const std::vector<int>& stops) {
  auto* list = qobject_cast<QListWidget*>(Control(id));
  if (list == nullptr) return;
  auto* delegate = qobject_cast<TabStopDelegate*>(list->itemDelegate());
  if (delegate == nullptr) return;
  delegate->SetStopUnits(stops);
  list->doItemsLayout();
  list->viewport()->update();
  FitListWidth(id);
  AlignHeadingsWith(id);
}

// The list is wide enough for its columns and ten characters past the last
// stop, so that lines do not need the horizontal scroll bar.
void QtDialogContext::FitListWidth(int list_id) {
  auto* list = static_cast<QListWidget*>(Control(list_id));
  auto* delegate = static_cast<TabStopDelegate*>(list->itemDelegate());
  const std::vector<int> stops = delegate->StopPixels(list);
  const int columns = delegate->stop_units().size() >= 2 ? stops.back() : 0;
  const int tail = static_cast<int>(AverageCharWidth(list->font()) * 10);
  const int width =
      2 * list->frameWidth() + 2 * delegate->TextIndent(list) + columns + tail +
      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  if (width > list->minimumWidth()) list->setMinimumWidth(width);
}

// A static text right above the list, written as a column heading, gets the
// list's columns.
void QtDialogContext::AlignHeadingsWith(int list_id) {
  const BuiltControl* list = Find(list_id);
  const Cell& cell = list->resource->cell;
  const int group = list->resource->group;
  for (const auto& [id, control] : built_.controls) {
    const ControlResource& r = *control.resource;
    if (r.kind != ControlKind::kStatic || r.group != group ||
        r.cell.col != cell.col || r.cell.row + r.cell.row_span != cell.row ||
        !IsColumnHeading(r.caption))
      continue;
    auto* list_widget = static_cast<QListWidget*>(list->widget);
    static_cast<StaticText*>(control.widget)
        ->AlignColumnsWith(list_widget, static_cast<TabStopDelegate*>(
                                            list_widget->itemDelegate()));
  }
}

void QtDialogContext::SetRedraw(int id, bool on) {
  if (QWidget* widget = Control(id)) widget->setUpdatesEnabled(on);
}

// --- state and focus ---

void QtDialogContext::Enable(int id, bool on) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  if (KindOf(id) == ControlKind::kEdit) {
    SetFieldEditable(static_cast<QLineEdit*>(widget), on);
    return;
  }
  widget->setEnabled(on);
  if (KindOf(id) == ControlKind::kRadioButton)
    UpdateRadioTabStops(widget->parentWidget());
}

bool QtDialogContext::IsEnabled(int id) {
  QWidget* widget = Control(id);
  if (KindOf(id) == ControlKind::kEdit &&
      !IsFieldEditable(static_cast<QLineEdit*>(widget)))
    return false;
  return widget != nullptr && widget->isEnabledTo(form_);
}

void QtDialogContext::Focus(int id) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  Quiet quiet(*this);
  widget->setFocus(Qt::OtherFocusReason);
  if (QLineEdit* edit = EditOf(widget)) edit->selectAll();
}

void QtDialogContext::Invalidate(int id) {
  if (QWidget* widget = Control(id)) widget->update();
}

void QtDialogContext::SetTitle(const std::string& title) {
  title_ = title;
  if (dialog_ != nullptr) {
    dialog_->setWindowTitle(ToQString(title));
    dialog_->setAccessibleName(ToQString(title));
  }
}

std::string QtDialogContext::Title() { return title_; }

void QtDialogContext::CenterOverOwner() {
  if (dialog_ == nullptr) return;
  QWidget* dialog = dialog_.get();
  dialog->ensurePolished();
  if (dialog->layout() != nullptr) dialog->layout()->activate();
  dialog->adjustSize();

  // The frame is known once the window is on screen; before that it is
  // taken to be as wide as the owner's.
  QSize outer = dialog->frameGeometry().size();
  QRect client;
  auto* owner = dynamic_cast<QtWindow*>(owner_);
  QWidget* owner_top = owner != nullptr ? owner->TopWidget() : nullptr;
  QWidget* owner_client = owner != nullptr ? owner->ClientWidget() : nullptr;
  if (owner_top != nullptr && owner_client != nullptr) {
    if (!dialog->isVisible())
      outer = dialog->size() +
              (owner_top->frameGeometry().size() - owner_top->size());
    client =
        QRect(owner_client->mapToGlobal(QPoint(0, 0)), owner_client->size());
  } else {
    QScreen* screen = QGuiApplication::primaryScreen();
    client = screen != nullptr ? screen->availableGeometry() : QRect();
  }
  const Point origin = CenteredDialogOrigin(
      Point{client.x(), client.y()}, Size{client.width(), client.height()},
      Size{outer.width(), outer.height()});
  dialog->move(origin.x, origin.y);
}

// --- timers ---

bool QtDialogContext::StartTimer(int timer_id, int period_ms) {
  QTimer*& timer = timers_[timer_id];
  if (timer == nullptr) {
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this,
            [this, timer_id] { OnTimerFired(timer_id); });
  }
  // Starting a running timer again restarts it with the new period.
  timer->start(period_ms > 0 ? period_ms : 1);
  return true;
}

void QtDialogContext::KillTimer(int timer_id) {
  auto it = timers_.find(timer_id);
  if (it != timers_.end()) it->second->stop();
}

void QtDialogContext::OnTimerFired(int timer_id) {
  if (ended_ || closing_) return;
  if (InModalDelay()) {
    // Like a window timer during the delay: it fires once afterwards.
    bool& pending = timer_pending_[timer_id];
    if (pending) return;
    pending = true;
    AfterModalDelay(this, [this, timer_id] {
      timer_pending_[timer_id] = false;
      auto it = timers_.find(timer_id);
      if (it != timers_.end() && it->second->isActive() && !ended_ && !closing_)
        proc_.OnTimer(*this, timer_id);
    });
    return;
  }
  proc_.OnTimer(*this, timer_id);
}

// --- ending ---

void QtDialogContext::End(int result) {
  // The panel lives as long as the main window; it cannot be ended.
  if (dialog_ == nullptr) return;
  result_ = result;
  if (ended_) return;
  ended_ = true;
  for (auto& [id, timer] : timers_) timer->stop();
  dialog_->Finish(result);
}

void QtDialogContext::OnEnterWithoutDefault() {
  // Without a default button Enter means command 1, unless that button is
  // there and disabled.
  QWidget* ok = Control(kIdOk);
  if (ok != nullptr && !ok->isEnabled()) return;
  Deliver(kIdOk, Notify::kClicked);
}

void QtDialogContext::OnEscape() {
  QWidget* cancel = Control(kIdCancel);
  if (cancel != nullptr && !cancel->isEnabled()) return;
  Deliver(kIdCancel, Notify::kClicked);
}

void QtDialogContext::OnCloseBox() {
  if (ended_ || closing_) return;
  proc_.OnClose(*this);
}

}  // namespace corvane
