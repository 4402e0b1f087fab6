// The owner-drawn control of the transfer dialogs reads as a progress bar:
// its text ("42%", set by the dialog as it paints it) is its value from 0 to
// 100, announced as it changes.
#pragma once

#include <QAccessibleWidget>

namespace corvane {

class OwnerDrawButton;

class ProgressAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface {
 public:
  explicit ProgressAccessible(OwnerDrawButton* bar);

  // Installs the interface for every owner-drawn control of the program.
  static void Install();
  // Tells assistive technology that the bar's value changed.
  static void NotifyValueChanged(OwnerDrawButton* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  // The percent at the start of `text` ("42%": 42), within 0..100.
  static int PercentOf(const QString& text);
};

}  // namespace corvane
