// The accessible interface of every one-line edit field (QLineEdit): its
// text, caret and selection as a screen reader reads them, by character,
// word, sentence and line at every offset from 0 to the length. Qt's own
// interface for line edits can loop forever on a word query at the end of
// the text and leaves the last character out of some selections; this one
// splits the text into segments once per query and answers from them.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace corvane {

class EditFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit EditFieldAccessible(QLineEdit* edit);

  // Installs the interface for every QLineEdit of the program.
  static void Install();

  // --- QAccessibleInterface ---
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QAccessible::State state() const override;

  // --- QAccessibleTextInterface ---
  void selection(int selection_index, int* start_offset,
                 int* end_offset) const override;
  int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset,
                    int end_offset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start_offset, int end_offset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start_offset, int* end_offset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start_offset, int* end_offset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start_offset, int* end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  QString attributes(int offset, int* start_offset,
                     int* end_offset) const override;

  // --- QAccessibleEditableTextInterface ---
  void deleteText(int start_offset, int end_offset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start_offset, int end_offset,
                   const QString& text) override;

 private:
  QLineEdit* edit() const;
  QString Piece(int offset, QAccessible::TextBoundaryType boundary, int step,
                int* start_offset, int* end_offset) const;
  // Replaces [start, end) as typing would, so that the dialog hears of it.
  void Replace(int start_offset, int end_offset, const QString& text);
};

}  // namespace corvane
