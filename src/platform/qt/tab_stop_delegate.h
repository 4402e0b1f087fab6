// List box lines with tab characters drawn in columns, and static texts that
// head such a list with the same columns.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <vector>

namespace corvane {

// Average character width of `font` the way dialog units measure it: the
// width of the 52 letters divided by 52.
double AverageCharWidth(const QFont& font);

// Draws every line of a list box with each tab-separated field starting at
// its tab stop. Lines without tabs are drawn as one field.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TabStopDelegate(QObject* parent = nullptr);

  // Stops in dialog template units of the view's font.
  void SetStopUnits(const std::vector<int>& units);
  const std::vector<int>& stop_units() const { return stop_units_; }
  // The stops in pixels for `view`.
  std::vector<int> StopPixels(const QWidget* view) const;
  // Distance from an item's left edge to where its first field starts.
  int TextIndent(const QWidget* view) const;
  // Width a line needs, in pixels, with its fields in their columns.
  int LineWidth(const QWidget* view, const QString& line) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

 private:
  std::vector<int> stop_units_;
};

// A static text. When it heads a list box with tab stops, its words (split
// where two or more spaces separate them) are drawn at the list's columns.
class StaticText : public QLabel {
  Q_OBJECT
 public:
  explicit StaticText(const QString& text, QWidget* parent = nullptr);

  // Draws the words in the columns of `list`, whose lines are drawn by
  // `delegate`.
  void AlignColumnsWith(QListWidget* list, const TabStopDelegate* delegate);
  bool has_columns() const { return list_ != nullptr; }
  // Left edge of each word in this widget's coordinates (for tests).
  std::vector<int> ColumnPositions() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList Words() const;
  QPointer<QListWidget> list_;
  const TabStopDelegate* delegate_ = nullptr;
};

}  // namespace corvane
