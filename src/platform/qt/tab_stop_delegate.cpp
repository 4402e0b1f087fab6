/*
 * Draws tab-separated list lines in columns and lines a heading label up with them. Painting, size
 * hints and headings follow one path: measure the words, turn the stop units into pixels with
 * StopPixels, and let FieldPositions give each left edge. The heading takes its stops from the
 * delegate with the list's font rather than its own, so both share the same columns. Until
 * AlignColumnsWith has been given a list and a delegate, the label paints as a plain QLabel.
 */
#include "platform/qt/tab_stop_delegate.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

#include "platform/qt/qt_text.h"
#include "platform/qt/tab_stops.h"

namespace corvane {
namespace {

// AverageCharWidth divides by 52, the number of letters here, so the two must change together.
constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

QStyle* StyleOf(const QWidget* widget) {
  return widget != nullptr ? widget->style() : QApplication::style();
}

std::vector<int> Widths(const QFontMetrics& metrics, const QStringList& words) {
  std::vector<int> widths;
  for (const QString& word : words)
    widths.push_back(metrics.horizontalAdvance(word));
  return widths;
}

// The left edge of the text in an item of `rect`, as the style lays it out.
QRect TextRect(const QStyleOptionViewItem& option, const QWidget* view) {
  // Works on a copy, because the probe forces a display text: an item with an empty line still
  // gets a text area laid out.
  QStyleOptionViewItem probe = option;
  probe.features |= QStyleOptionViewItem::HasDisplay;
  if (probe.text.isEmpty()) probe.text = QStringLiteral("x");
  QStyle* style = StyleOf(view);
  // Qt's common style insets item text by this same margin when it draws, so text painted by the
  // delegate lands where the style would have put it.
  const int margin =
      style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &probe, view);
  return rect.adjusted(margin, 0, -margin, 0);
}

}  // namespace

double AverageCharWidth(const QFont& font) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1String(kAlphabet)) / 52.0;
}

TabStopDelegate::TabStopDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

void TabStopDelegate::SetStopUnits(const std::vector<int>& units) {
  // Only the units are kept. Pixels are worked out at each use, so a later font change in the view
  // needs no new call.
  stop_units_ = units;
}

std::vector<int> TabStopDelegate::StopPixels(const QWidget* view) const {
  const QFont font = view != nullptr ? view->font() : QApplication::font();
  return TabStopPixels(stop_units_, AverageCharWidth(font));
}

int TabStopDelegate::TextIndent(const QWidget* view) const {
  QStyleOptionViewItem option;
  if (view != nullptr) option.initFrom(view);
  // The rectangle starts at x 0, so the left edge that comes back is the indent itself.
  option.rect = QRect(0, 0, 200, 20);
  option.features = QStyleOptionViewItem::HasDisplay;
  return TextRect(option, view).left();
}

int TabStopDelegate::LineWidth(const QWidget* view, const QString& line) const {
  const QFontMetrics metrics(view != nullptr ? view->font()
                                             : QApplication::font());
  const QStringList fields = line.split(QLatin1Char('\t'));
  const std::vector<int> widths = Widths(metrics, fields);
  const std::vector<int> positions = FieldPositions(widths, StopPixels(view));
  // The last field's left edge plus its width: with fields 30 and 50 wide and a stop at 80, the
  // line needs 80 + 50 = 130 pixels.
  return positions.empty() ? 0 : positions.back() + widths.back();
}

void TabStopDelegate::paint(QPainter* painter,
                            const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // Taken before the text is cleared below, since the style draws the item without its text and
  // the fields are drawn here.
  const QString line = item.text;
  const QWidget* view = item.widget;
  const QRect text_rect = TextRect(item, view);

  // Background, selection and focus frame as the style draws them.
  item.text.clear();
  StyleOf(view)->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

  const QPalette::ColorGroup group =
      !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
      : (item.state & QStyle::State_Active) ? QPalette::Active
                                            : QPalette::Inactive;
  const QPalette::ColorRole role = (item.state & QStyle::State_Selected)
                                       ? QPalette::HighlightedText
                                       : QPalette::Text;
  // The view paints its other items with the same painter, so the font and pen set here must not
  // outlast this call.
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(group, role));
  const QFontMetrics metrics(item.font);
  const QStringList fields = line.split(QLatin1Char('\t'));
  const std::vector<int> widths = Widths(metrics, fields);
  // The stops come from the view's font even when the item has a font of its own, which keeps the
  // columns equal in all rows.
  const std::vector<int> positions = FieldPositions(widths, StopPixels(view));
  for (int i = 0; i < fields.size(); ++i) {
    // drawText clips to its rectangle; the extra pixel leaves room for a glyph that reaches
    // slightly past its advance.
    const QRect field(text_rect.left() + positions[i], text_rect.top(),
                      widths[i] + 1, text_rect.height());
    painter->drawText(field,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      fields[i]);
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  // Qt's own measure expands tabs its own way; only the height is kept.
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QString line = index.data(Qt::DisplayRole).toString();
  // The indent counts twice, as the text area is inset on the right as well: a line of 130 with an
  // indent of 3 asks for 136.
  size.setWidth(LineWidth(option.widget, line) + 2 * TextIndent(option.widget));
  return size;
}

StaticText::StaticText(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  // Keeps QLabel from detecting markup in a text that holds characters such as <.
  setTextFormat(Qt::PlainText);
}

void StaticText::AlignColumnsWith(QListWidget* list,
                                  const TabStopDelegate* delegate) {
  list_ = list;
  delegate_ = delegate;
  // The size hint depends on the list and delegate, so the layout has to ask for it again. The
  // delegate is held by plain pointer and must stay alive as long as the list does.
  updateGeometry();
  update();
}

QStringList StaticText::Words() const {
  QStringList words;
  for (const std::string& word : HeadingColumns(ToStdString(text())))
    words << ToQString(word);
  return words;
}

std::vector<int> StaticText::ColumnPositions() const {
  if (list_ == nullptr || delegate_ == nullptr) return {};
  const QStringList words = Words();
  const std::vector<int> positions = FieldPositions(
      Widths(fontMetrics(), words), delegate_->StopPixels(list_));
  // The list's first column starts at its viewport plus the item indent.
  const QWidget* top = window();
  // Both left edges are mapped to the window because the list and the label may have different
  // parents; they must share that window. List text at 24, a label at 20 and a position of 80 give
  // 84.
  const int list_text_x = list_->viewport()->mapTo(top, QPoint(0, 0)).x() +
                          delegate_->TextIndent(list_);
  const int own_x = mapTo(top, QPoint(0, 0)).x();
  std::vector<int> result;
  for (int position : positions)
    result.push_back(list_text_x - own_x + position);
  return result;
}

QSize StaticText::sizeHint() const {
  QSize size = QLabel::sizeHint();
  if (list_ != nullptr && delegate_ != nullptr) {
    const QStringList words = Words();
    const std::vector<int> positions = FieldPositions(
        Widths(fontMetrics(), words), delegate_->StopPixels(list_));
    if (!positions.empty()) {
      // Uses no mapped positions, since a layout asks for the hint before the widgets are placed;
      // the label is taken to start at the list's left edge.
      const int width = list_->frameWidth() + delegate_->TextIndent(list_) +
                        positions.back() +
                        fontMetrics().horizontalAdvance(words.back()) + 2;
      if (width > size.width()) size.setWidth(width);
    }
  }
  return size;
}

QSize StaticText::minimumSizeHint() const {
  // With columns the full hint is also the minimum, or a tight layout could cut off the last
  // heading.
  return has_columns() ? sizeHint() : QLabel::minimumSizeHint();
}

void StaticText::paintEvent(QPaintEvent* event) {
  if (list_ == nullptr || delegate_ == nullptr) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(
      isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QStringList words = Words();
  const std::vector<int> positions = ColumnPositions();
  const std::vector<int> widths = Widths(fontMetrics(), words);
  // FieldPositions returns one position per width, so the three lists share an index.
  for (int i = 0; i < words.size(); ++i)
    painter.drawText(QRect(positions[i], 0, widths[i] + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     words[i]);
}

}  // namespace corvane
