#include "platform/qt/qt_dialog_context.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include "platform/qt/announcer.h"
#include "platform/qt/control_adapters.h"
#include "platform/qt/dialog_centring.h"
#include "platform/qt/dialog_edit_field.h"
#include "platform/qt/modal_delay.h"
#include "platform/qt/owner_draw_button.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/read_only_field.h"
#include "platform/qt/tab_stop_delegate.h"
#include "platform/qt/tab_stops.h"

namespace corvane {
namespace {

// Where a dialog that may be resized starts: room for lines of a sentence.
const QSize kResizableStartSize(640, 400);

// Texts the operator reads and never types: captions of buttons, boxes and
// static texts.
bool IsReadOnlyText(ControlKind kind) {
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
  dialog_->setWindowTitle(Translated(resource.caption));
  dialog_->setAccessibleName(Translated(resource.caption));
  dialog_->setObjectName(ToQString(resource.name));
  form_ = dialog_.get();
  Build(FormKind::kDialog);
  if (resource.resizable) {
    dialog_->setSizeGripEnabled(true);
    dialog_->resize(dialog_->sizeHint().expandedTo(kResizableStartSize));
  }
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
  panel->setAccessibleName(resource.caption.empty()
                               ? ToQString(resource.name)
                               : Translated(resource.caption));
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
    adapters_[id] = MakeControlAdapter(*control.resource, control.widget);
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
  adapters_.at(id)->Connect(this,
                            [this, id](Notify code) { Deliver(id, code); });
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

void QtDialogContext::Init() {
  proc_.OnInit(*this);
  if (!ended_ && resource_.centred) CenterOverOwner();
}

int QtDialogContext::Run() {
  Init();
  if (!ended_ && dialog_ != nullptr) dialog_->exec();
  return result_;
}

const BuiltControl* QtDialogContext::Find(int id) const {
  auto it = built_.controls.find(id);
  return it != built_.controls.end() ? &it->second : nullptr;
}

QWidget* QtDialogContext::Control(int id) const {
  const BuiltControl* control = Find(id);
  return control != nullptr ? control->widget : nullptr;
}

ControlAdapter* QtDialogContext::Adapter(int id) const {
  auto it = adapters_.find(id);
  return it != adapters_.end() ? it->second.get() : nullptr;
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
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return std::string();
  QString text = control->Text();
  auto set = set_texts_.find(id);
  if (set != set_texts_.end() && set->second.shown == text)
    text = ToQString(set->second.text);
  return ToStdString(FirstCharacters(text, max_chars));
}

void QtDialogContext::SetItemText(int id, const std::string& text) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  const ControlResource& resource = *Find(id)->resource;
  // What only the operator reads is shown in the operator's language; the
  // procedure reads back the text it set.
  const QString value =
      IsReadOnlyText(resource.kind) ? TranslatedLines(text) : ToQString(text);
  if (IsReadOnlyText(resource.kind)) set_texts_[id] = {text, value};
  control->SetText(value);
  QWidget* widget = Control(id);
  // Controls named by their caption keep being named by it.
  if (control->NamedByText() && resource.accessible_name.empty())
    widget->setAccessibleName(WithoutMnemonics(value).trimmed());
  // A value shown beside its name is read with it, and a new value while
  // the dialog is open is told ("Selected: 1" after a filter).
  if (IsNamedValueText(resource)) {
    const QString name = ValueTextName(AccessibleNameOf(resource), value);
    if (name == widget->accessibleName()) return;
    widget->setAccessibleName(name);
    if (dialog_ != nullptr && dialog_->isVisible()) Announce(name);
  }
}

void QtDialogContext::LimitText(int id, int max_chars) {
  if (ControlAdapter* control = Adapter(id)) control->SetLimit(max_chars);
}

// --- buttons ---

bool QtDialogContext::IsChecked(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr && control->IsChecked();
}

void QtDialogContext::SetChecked(int id, bool checked) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetChecked(checked);
}

// --- lists ---

void QtDialogContext::ResetList(int id) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->ResetEntries();
}

int QtDialogContext::AddEntry(int id, const std::string& text) {
  InsertEntry(id, -1, text);
  return EntryCount(id) - 1;
}

void QtDialogContext::InsertEntry(int id, int pos, const std::string& text) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  const int count = control->EntryCount();
  if (pos < 0 || pos > count) pos = count;  // -1 appends, as in a real list
  control->InsertEntry(pos, ToQString(text));
}

void QtDialogContext::RemoveEntry(int id, int pos) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr || pos < 0 || pos >= control->EntryCount()) return;
  Quiet quiet(*this);
  control->RemoveEntry(pos);
}

void QtDialogContext::SetGridRows(int id, int rows) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetRows(rows);
}

int QtDialogContext::GridRows(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->Rows() : 0;
}

std::string QtDialogContext::CellText(int id, int row, int col) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? ToStdString(control->CellText(row, col))
                            : std::string();
}

void QtDialogContext::SetCellText(int id, int row, int col,
                                  const std::string& text) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetCellText(row, col, ToQString(text));
}

void QtDialogContext::SetRowName(int id, int row, const std::string& name) {
  ControlAdapter* control = Adapter(id);
  if (control != nullptr) control->SetRowName(row, ToQString(name));
}

GridCell QtDialogContext::CurrentCell(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->CurrentCell() : GridCell();
}

void QtDialogContext::SetCurrentCell(int id, GridCell cell) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetCurrentCell(cell);
}

std::vector<int> QtDialogContext::SelectedRows(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->SelectedRows() : std::vector<int>();
}

void QtDialogContext::SetSelectedRows(int id, const std::vector<int>& rows) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetSelectedRows(rows);
}

void QtDialogContext::SetColumnHidden(int id, int col, bool hidden) {
  ControlAdapter* control = Adapter(id);
  if (control != nullptr) control->SetColumnHidden(col, hidden);
}

int QtDialogContext::EntryCount(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->EntryCount() : 0;
}

std::string QtDialogContext::EntryText(int id, int pos) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr || pos < 0 || pos >= control->EntryCount())
    return std::string();
  return ToStdString(control->EntryText(pos));
}

int QtDialogContext::Selection(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->Selection() : -1;
}

void QtDialogContext::Select(int id, int pos) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->Select(pos);
}

void QtDialogContext::SetEntryName(int id, int pos, const std::string& name) {
  if (ControlAdapter* control = Adapter(id))
    control->SetEntryName(pos, ToQString(name));
}

void QtDialogContext::SetControlName(int id, const std::string& name) {
  if (QWidget* widget = Control(id)) widget->setAccessibleName(ToQString(name));
}

int QtDialogContext::TopIndex(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr ? control->TopIndex() : 0;
}

void QtDialogContext::SetTopIndex(int id, int pos) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  control->SetTopIndex(pos);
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
  if (ControlAdapter* control = Adapter(id)) control->SetEnabled(on);
}

bool QtDialogContext::IsEnabled(int id) {
  ControlAdapter* control = Adapter(id);
  return control != nullptr && control->IsEnabledTo(form_);
}

void QtDialogContext::Focus(int id) {
  ControlAdapter* control = Adapter(id);
  if (control == nullptr) return;
  Quiet quiet(*this);
  // The text is selected before the focus arrives, so that a screen reader
  // hears the field once, selected.
  if (QLineEdit* edit = control->Edit()) SelectAllQuietly(edit);
  Control(id)->setFocus(Qt::OtherFocusReason);
}

void QtDialogContext::Invalidate(int id) {
  if (QWidget* widget = Control(id)) widget->update();
}

void QtDialogContext::SetTitle(const std::string& title) {
  const bool changed = title != title_;
  title_ = title;
  if (dialog_ == nullptr) return;
  dialog_->setWindowTitle(Translated(title));
  dialog_->setAccessibleName(Translated(title));
  if (changed && dialog_->isVisible()) AnnounceTitle(Translated(title));
}

// A screen reader says nothing when the title of the window it is in
// changes ("Right Memory Channels" after "Other Side"). The control that has
// the focus carries the new title as its description, unless it has one of
// its own, so the title is read with that control; and it is told at once
// as a notification of the window.
void QtDialogContext::AnnounceTitle(const QString& title) {
  static constexpr char kTitleNote[] = "corvaneTitleNote";
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || form_ == nullptr || !form_->isAncestorOf(focus))
    return;
  if (focus->accessibleDescription().isEmpty() ||
      focus->property(kTitleNote).toBool()) {
    focus->setProperty(kTitleNote, true);
    focus->setAccessibleDescription(title);
  }
  Announce(title);
}

// Nor does it say a text that changes away from the focus ("Selected: 1"):
// that is told as a notification of the window the form is in.
void QtDialogContext::Announce(const QString& text) {
  if (form_ != nullptr) AnnounceInWindow(form_->window(), text);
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

void QtDialogContext::OnHelpKey() {
  // The topic its Help button opens; a dialog without one has no topic.
  QWidget* help = Control(kIdHelp);
  if (help == nullptr || !help->isEnabled()) return;
  Deliver(kIdHelp, Notify::kClicked);
}

void QtDialogContext::OnCloseBox() {
  if (ended_ || closing_) return;
  proc_.OnClose(*this);
}

}  // namespace corvane
