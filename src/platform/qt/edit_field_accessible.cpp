/*
 * Presents a line edit to assistive technology as an editable text. Install() registers the
 * factory, through which Qt obtains an EditFieldAccessible for a field it asks about. Offsets
 * count in the displayed text, which is fetched anew at each call, and the methods that move the
 * caret or the selection clamp them to it. The editing methods and setText() for the value meet in
 * Replace(), which works through the field's own selection, so an edit from outside also changes
 * the selection and caret the user sees.
 */
#include "platform/qt/edit_field_accessible.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/qt/accessible_text.h"

namespace corvane {
namespace {

QAccessibleInterface* EditFieldFactory(const QString& class_name,
                                       QObject* object) {
  // DialogEditField declares no Q_OBJECT, so Qt knows it as QLineEdit and it is served here like a
  // plain field.
  if (class_name != QLatin1String("QLineEdit") || object == nullptr ||
      !object->isWidgetType())
    return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit != nullptr ? new EditFieldAccessible(edit) : nullptr;
}

}  // namespace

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
  // Each base is cast to its own type first, since a void* keeps the bare address and the two
  // interfaces lie at different ones.
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString EditFieldAccessible::text(QAccessible::Text type) const {
  // The value is the text as shown: in echo mode Password these are the mask characters.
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
  // Every echo mode but Normal counts, NoEcho and PasswordEchoOnEdit included.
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

// A line edit has one selection at most, so adding one replaces the one there.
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
  // QLineEdit takes a start and a signed length, so reversed offsets work: 5 and 2 give length -3,
  // which selects characters 2 to 4 and leaves the caret at 2.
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
  return TextBetween(edit()->displayText(), start_offset, end_offset);
}

QString EditFieldAccessible::Piece(int offset,
                                   QAccessible::TextBoundaryType boundary,
                                   int step, int* start_offset,
                                   int* end_offset) const {
  return AnswerPiece(edit()->displayText(), offset, boundary, step,
                     start_offset, end_offset);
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
  WholeTextRun(edit()->displayText(), offset, start_offset, end_offset);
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
  // This is where the first character starts, not the caret: with the caret at 42 and 30 pixels of
  // text before it, the text starts at 12, and a character 18 pixels in lies at 30. It turns
  // negative once the text has scrolled far enough to the left.
  const int caret_x =
      caret.center().x() -
      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
  const int x = caret_x + metrics.horizontalAdvance(shown.left(offset));
  const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
  // At least one pixel wide, so that a character without an advance, such as a combining mark,
  // still has a rectangle.
  const QRect local(x, caret.top(), std::max(width, 1), caret.height());
  return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditFieldAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = edit()->mapFromGlobal(point);
  if (!edit()->rect().contains(local)) return -1;
  // The result is a caret position, so a point to the right of the text gives the character count.
  return static_cast<int>(edit()->cursorPositionAt(local));
}

void EditFieldAccessible::scrollToSubstring(int start_index, int end_index) {
  // Moving the caret scrolls the field; the end first, so that the start
  // is in view afterwards.
  const int count = characterCount();
  // The caret stays at the start index afterwards, and a selection is dropped.
  edit()->setCursorPosition(std::clamp(end_index, 0, count));
  edit()->setCursorPosition(std::clamp(start_index, 0, count));
}

// --- editing ---

void EditFieldAccessible::Replace(int start_offset, int end_offset,
                                  const QString& text) {
  // insert() and del() change a read-only or disabled field too when called from code, so the edit
  // is refused here.
  if (edit()->isReadOnly() || !edit()->isEnabled()) return;
  const int count = characterCount();
  start_offset = std::clamp(start_offset, 0, count);
  // The end is held at or after the start: 5 and 2 become 5 and 5, an insertion that removes
  // nothing.
  end_offset = std::clamp(end_offset, start_offset, count);
  // Without this return, del() with nothing selected would remove the character after the caret.
  if (text.isEmpty() && start_offset == end_offset) return;
  // An empty range selects nothing and just places the caret, where insert() then writes.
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
