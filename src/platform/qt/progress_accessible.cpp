/*
 * Presents an owner-drawn button to assistive technology as a progress bar whose value is read
 * from the widget's window title. Install registers a factory with Qt, which then builds the
 * interface when one is requested for such a button. No value is stored here: queries and change
 * events both parse the title, so it must hold the new text before NotifyValueChanged is called.
 */
#include "platform/qt/progress_accessible.h"

#include <algorithm>

#include "platform/qt/owner_draw_button.h"

namespace corvane {
namespace {

QAccessibleInterface* ProgressFactory(const QString& class_name,
                                      QObject* object) {
  // Null leaves the object to Qt's other factories.
  if (class_name != QLatin1String("corvane::OwnerDrawButton")) return nullptr;
  auto* bar = qobject_cast<OwnerDrawButton*>(object);
  return bar != nullptr ? new ProgressAccessible(bar) : nullptr;
}

}  // namespace

ProgressAccessible::ProgressAccessible(OwnerDrawButton* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

void ProgressAccessible::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&ProgressFactory);
}

void ProgressAccessible::NotifyValueChanged(OwnerDrawButton* bar) {
  QAccessibleValueChangeEvent event(bar, PercentOf(bar->windowTitle()));
  QAccessible::updateAccessibility(&event);
}

int ProgressAccessible::PercentOf(const QString& text) {
  int percent = 0;
  for (QChar c : text) {
    if (!c.isDigit()) break;
    // Capping after each digit keeps a long number from overflowing: "250%" runs 2, 25, 100. Text
    // without a leading digit stays 0.
    percent = std::min(100, percent * 10 + c.digitValue());
  }
  return percent;
}

void* ProgressAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The value interface is a second base with its own address, so the cast must come before the
  // pointer turns into void*.
  if (type == QAccessible::ValueInterface)
    return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ProgressAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return widget()->windowTitle();
  return QAccessibleWidget::text(type);
}

QAccessible::State ProgressAccessible::state() const {
  // The bar takes no input, which is why the control is disabled; it is an
  // indicator, not a control that is out of use.
  QAccessible::State state = QAccessibleWidget::state();
  state.disabled = false;
  state.focusable = false;
  return state;
}

QVariant ProgressAccessible::currentValue() const {
  return PercentOf(widget()->windowTitle());
}

}  // namespace corvane
