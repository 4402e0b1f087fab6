/*
 * Lines enter through AppendLine, wait in held_ and reach the list widget only in Flush, which
 * runs at once or, while redrawing is suspended, when the outermost suspension ends. Removals made
 * in the meantime are just counted in dropped_, so the line count has to combine the list, that
 * counter and the queue. Qt deletes the window and its list when the operator closes them; the
 * line methods then find a null pointer and do nothing.
 */
#include "platform/qt/qt_log_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kTextIndent = 2;

// Every line on the window background, its text 2 pixels in from the left
// at the top of the line, current or not.
class LogLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    painter->setClipRect(option.rect);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override {
    // The height is the bare font height, without the room a style may add around an item; paint()
    // puts the text at the very top of the same rectangle.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 option.fontMetrics.height());
  }
};

// Gives the list the focus whenever its window becomes active, so that a
// screen reader lands on the lines, not on the frame around them.
class FocusListOnActivate : public QObject {
 public:
  FocusListOnActivate(QWidget* window, QListWidget* list)
      : QObject(window), list_(list) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && list_ != nullptr &&
        !list_->hasFocus())
      list_->setFocus(Qt::ActiveWindowFocusReason);
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QListWidget> list_;
};

}  // namespace

QtLogWindow::QtLogWindow(const std::string& title) {
  // A main window, so that assistive technology sees a window (a frame),
  // not a filler.
  auto* window = new QMainWindow(
      nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Closing deletes the window and its child list, which clears both QPointers; IsOpen and the
  // null tests in the other methods rely on this.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(QStringLiteral("DebugLog"));
  window->setWindowTitle(ToQString(title));
  window->setAccessibleName(ToQString(title));

  auto* list = new QListWidget(window);
  list->setObjectName(QStringLiteral("DebugLogLines"));
  list->setAccessibleName(QStringLiteral("Debug log lines"));
  list->setSortingEnabled(false);
  list->setUniformItemSizes(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setFrameShape(QFrame::NoFrame);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The view does not take ownership of a delegate, so the list is also made its parent.
  list->setItemDelegate(new LogLineDelegate(list));
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, Qt::white);
  list->setPalette(palette);
  window->setCentralWidget(list);
  window->setFocusProxy(list);
  window->installEventFilter(new FocusListOnActivate(window, list));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // On a 1920 by 1080 screen at the origin this gives x 1440, y 540 and a size of 480 by 540.
    const QRect area = screen->geometry();
    window->setGeometry(area.x() + area.width() * 3 / 4,
                        area.y() + area.height() / 2, area.width() / 4,
                        area.height() / 2);
  }
  window->show();
  window->activateWindow();
  window_ = window;
  list_ = list;
}

QtLogWindow::~QtLogWindow() { delete window_.data(); }

bool QtLogWindow::IsOpen() const { return window_ != nullptr; }

int QtLogWindow::LineCount() const {
  if (list_ == nullptr) return 0;
  // With 500 lines in the list, 3 dropped and 10 held, the result is 507: the count the list will
  // have after Flush.
  return list_->count() - dropped_ + static_cast<int>(held_.size());
}

// Takes away the oldest line still counted. During a suspension the list's lines go first and the
// held ones, being newer, only after them, so dropped_ never exceeds the list's count.
void QtLogWindow::RemoveFirstLine() {
  if (list_ == nullptr) return;
  if (redraw_off_ == 0) {
    if (list_->count() > 0) delete list_->takeItem(0);
  } else if (dropped_ < list_->count()) {
    ++dropped_;
  } else if (!held_.isEmpty()) {
    held_.removeFirst();
  }
}

void QtLogWindow::AppendLine(const std::string& text) {
  if (list_ == nullptr) return;
  held_.append(ToQString(text));
  if (redraw_off_ == 0) Flush();
}

void QtLogWindow::SetRedraw(bool on) {
  if (list_ == nullptr) return;
  // Calls nest: only the outermost off and its matching on have an effect, and an on without an
  // off is ignored. Flush runs before updates are enabled again, so the list repaints with its
  // final contents.
  if (!on && redraw_off_++ == 0) list_->setUpdatesEnabled(false);
  if (on && redraw_off_ > 0 && --redraw_off_ == 0) {
    Flush();
    list_->setUpdatesEnabled(true);
  }
}

void QtLogWindow::Flush() {
  // dropped_ counts from the front of the list and is cleared even when nothing is held, or the
  // next Flush would remove those rows a second time.
  if (dropped_ > 0) list_->model()->removeRows(0, dropped_);
  dropped_ = 0;
  if (held_.isEmpty()) return;
  list_->addItems(held_);
  held_.clear();
  list_->setCurrentRow(list_->count() - 1);
  list_->scrollToBottom();
}

std::unique_ptr<LogWindow> QtLogWindows::CreateLogWindow(
    const std::string& title) {
  return std::make_unique<QtLogWindow>(title);
}

}  // namespace corvane
