#include "platform/qt/drop_down_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace corvane {
namespace {

QAccessibleInterface* DropDownFactory(const QString& class_name,
                                      QObject* object) {
  if (class_name != QLatin1String("QComboBox")) return nullptr;
  auto* combo = qobject_cast<QComboBox*>(object);
  // A combo box with an edit field is read through its field.
  if (combo == nullptr || combo->isEditable()) return nullptr;
  return new DropDownAccessible(combo);
}

}  // namespace

DropDownAccessible::DropDownAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {}

void DropDownAccessible::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&DropDownFactory);
}

QComboBox* DropDownAccessible::combo() const {
  return static_cast<QComboBox*>(widget());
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

void DropDownAccessible::doAction(const QString& action) {
  if (action == QAccessibleActionInterface::showMenuAction() ||
      action == QAccessibleActionInterface::pressAction())
    combo()->showPopup();
}

}  // namespace corvane
