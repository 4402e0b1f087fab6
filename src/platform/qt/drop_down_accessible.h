// The accessible interface of drop-down lists (QComboBox without an edit
// field): named by its label ("Battery Saver"), its value the chosen entry
// ("Automatic"), its one child the list of entries. Qt's own interface names
// the box by its entry on this platform, so a screen reader heard the label
// only. Its text is the chosen entry too: Orca reads a drop-down's value
// from its text when the box has no selection to offer. QComboBox itself
// announces every change of entry as a change of value, which reaches the
// screen reader as the new value.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace corvane {

class DropDownAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface {
 public:
  explicit DropDownAccessible(QComboBox* combo);

  // Installs the interface for every drop-down list of the program.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

  // --- QAccessibleTextInterface: the chosen entry, read-only ---
  void selection(int selection_index, int* start_offset,
                 int* end_offset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override;
  void setCursorPosition(int) override {}
  QString text(int start_offset, int end_offset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start_offset, int* end_offset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start_offset, int* end_offset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start_offset, int* end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start_offset,
                     int* end_offset) const override;

 private:
  QComboBox* combo() const;
  QString Piece(int offset, QAccessible::TextBoundaryType boundary, int step,
                int* start_offset, int* end_offset) const;
};

}  // namespace corvane
