// The accessible interface of drop-down lists (QComboBox without an edit
// field): named by its label ("Battery Saver"), its value the chosen entry
// ("Automatic"), its one child the list of entries. Qt's own interface names
// the box by its entry on this platform, so a screen reader heard the label
// only. QComboBox itself announces every change of entry as a change of
// value, which reaches the screen reader as the new value.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace corvane {

class DropDownAccessible : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(QComboBox* combo);

  // Installs the interface for every drop-down list of the program.
  static void Install();

  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QComboBox* combo() const;
};

}  // namespace corvane
