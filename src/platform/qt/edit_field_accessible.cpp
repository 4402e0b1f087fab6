#include "platform/qt/edit_field_accessible.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace corvane {
namespace {

QAccessibleInterface* EditFieldFactory(const QString& class_name,
                                       QObject* object) {
  if (class_name != QLatin1String("QLineEdit") || object == nullptr ||
      !object->isWidgetType())
    return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit != nullptr ? new EditFieldAccessible(edit) : nullptr;
}

// Positions where `type` pieces start, walking the finder forward once. A
// finder that stops moving ends the walk: no query can loop.
std::vector<int> FinderStarts(const QString& text,
                              QTextBoundaryFinder::BoundaryType type,
                              bool words_only) {
  std::vector<int> starts{0};
  QTextBoundaryFinder finder(type, text);
  finder.toStart();
  int previous = 0;
  for (qsizetype steps = 0; steps <= text.size(); ++steps) {
    const qsizetype next = finder.toNextBoundary();
    if (next <= previous || next >= text.size()) break;
    previous = static_cast<int>(next);
    if (!words_only ||
        finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
      starts.push_back(previous);
  }
  return starts;
}

}  // namespace

std::vector<int> SegmentStarts(const QString& text,
                               QAccessible::TextBoundaryType boundary) {
  if (text.isEmpty()) return {};
  switch (boundary) {
    case QAccessible::CharBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Grapheme, false);
    case QAccessible::WordBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Word, true);
    case QAccessible::SentenceBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Sentence, false);
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      break;
  }
  return {0};  // a one-line field is one line, one paragraph
}

EditFieldAccessible::EditFieldAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

void EditFieldAccessible::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&EditFieldFactory);
}

QLineEdit* EditFieldAccessible::edit() const {
  return static_cast<QLineEdit*>(widget());
}

void* EditFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString EditFieldAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return edit()->displayText();
  if (type == QAccessible::Name) {
    // The name comes from the dialog (or a label): never the text itself.
    QString name = edit()->accessibleName();
    if (name.isEmpty()) name = QAccessibleWidget::text(type);
    return name;
  }
  return QAccessibleWidget::text(type);
}

void EditFieldAccessible::setText(QAccessible::Text type, const QString& text) {
  if (type != QAccessible::Value) {
    QAccessibleWidget::setText(type, text);
    return;
  }
  Replace(0, characterCount(), text);
}

QAccessible::State EditFieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !edit()->isReadOnly();
  state.readOnly = edit()->isReadOnly();
  state.selectableText = true;
  state.multiLine = false;
  state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
  return state;
}

// --- selection and caret ---

void EditFieldAccessible::selection(int selection_index, int* start_offset,
                                    int* end_offset) const {
  *start_offset = *end_offset = 0;
  if (selection_index != 0 || !edit()->hasSelectedText()) return;
  *start_offset = static_cast<int>(edit()->selectionStart());
  *end_offset = static_cast<int>(edit()->selectionEnd());
}

int EditFieldAccessible::selectionCount() const {
  return edit()->hasSelectedText() ? 1 : 0;
}

void EditFieldAccessible::addSelection(int start_offset, int end_offset) {
  setSelection(0, start_offset, end_offset);
}

void EditFieldAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) edit()->deselect();
}

void EditFieldAccessible::setSelection(int selection_index, int start_offset,
                                       int end_offset) {
  if (selection_index != 0) return;
  const int count = characterCount();
  start_offset = std::clamp(start_offset, 0, count);
  end_offset = std::clamp(end_offset, 0, count);
  edit()->setSelection(start_offset, end_offset - start_offset);
}

int EditFieldAccessible::cursorPosition() const {
  return static_cast<int>(edit()->cursorPosition());
}

void EditFieldAccessible::setCursorPosition(int position) {
  edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

// --- text ---

int EditFieldAccessible::characterCount() const {
  return static_cast<int>(edit()->displayText().size());
}

QString EditFieldAccessible::text(int start_offset, int end_offset) const {
  const QString shown = edit()->displayText();
  if (end_offset < 0 || end_offset > shown.size())
    end_offset = static_cast<int>(shown.size());
  start_offset = std::clamp(start_offset, 0, end_offset);
  return shown.mid(start_offset, end_offset - start_offset);
}

bool EditFieldAccessible::PieceNear(int offset,
                                    QAccessible::TextBoundaryType boundary,
                                    int step, int* start_offset,
                                    int* end_offset) const {
  const QString shown = edit()->displayText();
  const int length = static_cast<int>(shown.size());
  if (offset == -1) offset = length;  // -1: the end of the text
  if (offset < 0 || offset > length) {
    *start_offset = *end_offset = -1;
    return false;
  }
  const std::vector<int> starts = SegmentStarts(shown, boundary);
  const int count = static_cast<int>(starts.size());
  // The piece holding the offset; at the end of the text the caret is past
  // the last character but still in the last word, sentence or line.
  int index =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) -
                       starts.begin()) -
      1;
  if (offset == length)
    index = boundary == QAccessible::CharBoundary ? count : count - 1;
  const int target = index + step;
  if (target < 0 || target >= count) {
    *start_offset = *end_offset = target < 0 ? 0 : length;
    return false;
  }
  *start_offset = starts[target];
  *end_offset = target + 1 < count ? starts[target + 1] : length;
  return true;
}

QString EditFieldAccessible::Piece(int offset,
                                   QAccessible::TextBoundaryType boundary,
                                   int step, int* start_offset,
                                   int* end_offset) const {
  if (!PieceNear(offset, boundary, step, start_offset, end_offset))
    return QString();
  return text(*start_offset, *end_offset);
}

QString EditFieldAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
    int* end_offset) const {
  return Piece(offset, boundary, -1, start_offset, end_offset);
}

QString EditFieldAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
    int* end_offset) const {
  return Piece(offset, boundary, 1, start_offset, end_offset);
}

QString EditFieldAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
    int* end_offset) const {
  return Piece(offset, boundary, 0, start_offset, end_offset);
}

QString EditFieldAccessible::attributes(int offset, int* start_offset,
                                        int* end_offset) const {
  // One run without attributes over the whole text.
  const int length = characterCount();
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) {
    *start_offset = *end_offset = -1;
    return QString();
  }
  *start_offset = 0;
  *end_offset = length;
  return QString();
}

// --- geometry ---

QRect EditFieldAccessible::characterRect(int offset) const {
  const QString shown = edit()->displayText();
  if (offset < 0 || offset >= shown.size()) return QRect();
  // The caret rectangle tells where the text is scrolled to; characters lie
  // at their advances from there.
  const QFontMetrics metrics = edit()->fontMetrics();
  const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caret_x =
      caret.center().x() -
      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
  const int x = caret_x + metrics.horizontalAdvance(shown.left(offset));
  const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
  const QRect local(x, caret.top(), std::max(width, 1), caret.height());
  return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditFieldAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = edit()->mapFromGlobal(point);
  if (!edit()->rect().contains(local)) return -1;
  return static_cast<int>(edit()->cursorPositionAt(local));
}

void EditFieldAccessible::scrollToSubstring(int start_index, int end_index) {
  // Moving the caret scrolls the field; the end first, so that the start
  // is in view afterwards.
  const int count = characterCount();
  edit()->setCursorPosition(std::clamp(end_index, 0, count));
  edit()->setCursorPosition(std::clamp(start_index, 0, count));
}

// --- editing ---

void EditFieldAccessible::Replace(int start_offset, int end_offset,
                                  const QString& text) {
  if (edit()->isReadOnly() || !edit()->isEnabled()) return;
  const int count = characterCount();
  start_offset = std::clamp(start_offset, 0, count);
  end_offset = std::clamp(end_offset, start_offset, count);
  if (text.isEmpty() && start_offset == end_offset) return;
  edit()->setSelection(start_offset, end_offset - start_offset);
  // As typed: the field's limit holds and the dialog is told.
  if (text.isEmpty())
    edit()->del();
  else
    edit()->insert(text);
}

void EditFieldAccessible::deleteText(int start_offset, int end_offset) {
  if (start_offset < end_offset) Replace(start_offset, end_offset, QString());
}

void EditFieldAccessible::insertText(int offset, const QString& text) {
  Replace(offset, offset, text);
}

void EditFieldAccessible::replaceText(int start_offset, int end_offset,
                                      const QString& text) {
  Replace(start_offset, end_offset, text);
}

}  // namespace corvane
