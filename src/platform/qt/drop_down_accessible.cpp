/*
 * Presents a combo box to assistive technology as a read-only text with one child, the list of
 * entries. Once Install() has run, Qt asks DropDownFactory for an interface when a box first needs
 * one, and the constructor hooks the box's index changes. Value, text and offsets are read from
 * the box at each call, so they follow the chosen entry. The end at which the caret stands is a
 * property on the box, written by MoveCaretOnChange and read by cursorPosition().
 */
#include "platform/qt/drop_down_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>

#include "platform/qt/accessible_text.h"

namespace corvane {
namespace {

QAccessibleInterface* DropDownFactory(const QString& class_name,
                                      QObject* object) {
  // Qt tries an object's class names from the most derived up to the base, so a subclass can
  // arrive here under this name too; nullptr lets Qt look further.
  if (class_name != QLatin1String("QComboBox")) return nullptr;
  auto* combo = qobject_cast<QComboBox*>(object);
  // A combo box with an edit field is read through its field.
  if (combo == nullptr || combo->isEditable()) return nullptr;
  return new DropDownAccessible(combo);
}

// Where the caret of a drop-down's text stands: at the start or at the end
// of the chosen entry, swapping at each change.
constexpr char kCaretAtEnd[] = "corvaneCaretAtEnd";

// The property is unset at first and reads as false, so the first change puts the caret at the
// end: 9 for "Automatic", then 0 at the next change. It is stored before the event goes out, so
// that cursorPosition() agrees with the event when a reader asks back.
void MoveCaretOnChange(QComboBox* combo) {
  const bool at_end = !combo->property(kCaretAtEnd).toBool();
  combo->setProperty(kCaretAtEnd, at_end);
  QAccessibleTextCursorEvent event(
      combo, at_end ? static_cast<int>(combo->currentText().size()) : 0);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The connection lives as long as the box; a second one would swap the caret twice per change and
// leave it where it was.
DropDownAccessible::DropDownAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {
  // Qt keeps one interface per box for the box's lifetime.
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                   [combo] { MoveCaretOnChange(combo); });
}

void DropDownAccessible::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&DropDownFactory);
}

QComboBox* DropDownAccessible::combo() const {
  return static_cast<QComboBox*>(widget());
}

void* DropDownAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast comes before the conversion to void*, because the text base lies at another address
  // within the object than the first base.
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString DropDownAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return combo()->currentText();
  return QAccessibleWidget::text(type);
}

QAccessible::State DropDownAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.expanded = combo()->view()->isVisible();
  state.collapsed = !state.expanded;
  return state;
}

int DropDownAccessible::childCount() const { return 1; }

QAccessibleInterface* DropDownAccessible::child(int index) const {
  if (index != 0) return nullptr;
  return QAccessible::queryAccessibleInterface(combo()->view());
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child->object() == combo()->view() ? 0 : -1;
}

QStringList DropDownAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(),
          QAccessibleActionInterface::pressAction()};
}

// Both actions open the list; neither closes it, and other names are ignored.
void DropDownAccessible::doAction(const QString& action) {
  if (action == QAccessibleActionInterface::showMenuAction() ||
      action == QAccessibleActionInterface::pressAction())
    combo()->showPopup();
}

// --- text ---

void DropDownAccessible::selection(int /*selection_index*/, int* start_offset,
                                   int* end_offset) const {
  *start_offset = *end_offset = 0;
}

int DropDownAccessible::cursorPosition() const {
  return combo()->property(kCaretAtEnd).toBool() ? characterCount() : 0;
}

int DropDownAccessible::characterCount() const {
  return static_cast<int>(combo()->currentText().size());
}

QString DropDownAccessible::text(int start_offset, int end_offset) const {
  return TextBetween(combo()->currentText(), start_offset, end_offset);
}

// `step` is -1, 0 or 1 for the piece before, at or after the offset.
QString DropDownAccessible::Piece(int offset,
                                  QAccessible::TextBoundaryType boundary,
                                  int step, int* start_offset,
                                  int* end_offset) const {
  return AnswerPiece(combo()->currentText(), offset, boundary, step,
                     start_offset, end_offset);
}

QString DropDownAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
    int* end_offset) const {
  return Piece(offset, boundary, -1, start_offset, end_offset);
}

QString DropDownAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
    int* end_offset) const {
  return Piece(offset, boundary, 1, start_offset, end_offset);
}

QString DropDownAccessible::textAtOffset(int offset,
                                         QAccessible::TextBoundaryType boundary,
                                         int* start_offset,
                                         int* end_offset) const {
  return Piece(offset, boundary, 0, start_offset, end_offset);
}

QString DropDownAccessible::attributes(int offset, int* start_offset,
                                       int* end_offset) const {
  WholeTextRun(combo()->currentText(), offset, start_offset, end_offset);
  return QString();
}

}  // namespace corvane
