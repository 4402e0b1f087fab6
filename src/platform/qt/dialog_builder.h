// Turns a dialog resource into widgets: group boxes with their captions, the
// controls laid out by cell, labels as buddies of the fields they name,
// mnemonics, the default button, fixed entries, text limits, accessible
// names and the Tab order of reading.
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/dialog_resource.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace corvane {

struct BuiltControl {
  const ControlResource* resource = nullptr;
  QWidget* widget = nullptr;
  QLabel* label = nullptr;  // the label beside an edit field, list or combo
};

struct BuiltForm {
  std::map<int, BuiltControl> controls;  // by control number
  // Every control in reading order, the order the Tab key follows among
  // those that take the focus.
  std::vector<QWidget*> reading_order;
};

enum class FormKind {
  kDialog,  // a modal dialog: push buttons take Enter when they have focus
  kPanel,   // the main panel: Enter and Escape do nothing
};

// Creates the controls of `resource` on `form`, which gets a grid layout of
// its own sized to its contents.
BuiltForm BuildForm(const DialogResource& resource, QWidget* form,
                    FormKind kind);

// The accessible name of a control: `accessible_name` when given, else the
// label beside it, else its caption; without mnemonic markers and without
// the spaces that pad group box captions.
QString AccessibleNameOf(const ControlResource& control);

// The accessible name of a static text that shows a value and is named
// apart from it ("Selected" showing "7"): the name with the value, "Selected:
// 7", so that a screen reader reads the number; a value that already begins
// with the name ("Copy 3 of 99") is read as it is.
QString ValueTextName(const QString& name, const QString& value);
// The width a dialog window needs for its title `caption` to be read whole
// in its title bar, beside the window manager's icon and buttons.
int TitleWidth(const QWidget* dialog, const QString& caption);

// Whether `control` is such a static text.
bool IsNamedValueText(const ControlResource& control);

}  // namespace corvane
