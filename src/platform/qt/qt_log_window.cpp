#include "platform/qt/qt_log_window.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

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
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 option.fontMetrics.height());
  }
};

}  // namespace

QtLogWindow::QtLogWindow(const std::string& title) {
  auto* window = new QWidget(
      nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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
  list->setItemDelegate(new LogLineDelegate(list));
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, Qt::white);
  list->setPalette(palette);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  window->setFocusProxy(list);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    window->setGeometry(area.x() + area.width() * 3 / 4,
                        area.y() + area.height() / 2, area.width() / 4,
                        area.height() / 2);
  }
  window->show();
  window_ = window;
  list_ = list;
}

QtLogWindow::~QtLogWindow() { delete window_.data(); }

bool QtLogWindow::IsOpen() const { return window_ != nullptr; }

int QtLogWindow::LineCount() const {
  return list_ != nullptr ? list_->count() : 0;
}

void QtLogWindow::RemoveFirstLine() {
  if (list_ != nullptr && list_->count() > 0) delete list_->takeItem(0);
}

void QtLogWindow::AppendLine(const std::string& text) {
  if (list_ == nullptr) return;
  list_->addItem(ToQString(text));
  list_->setCurrentRow(list_->count() - 1);
  list_->scrollToItem(list_->currentItem());
}

void QtLogWindow::SetRedraw(bool on) {
  if (list_ != nullptr) list_->setUpdatesEnabled(on);
}

std::unique_ptr<LogWindow> QtLogWindows::CreateLogWindow(
    const std::string& title) {
  return std::make_unique<QtLogWindow>(title);
}

}  // namespace corvane
