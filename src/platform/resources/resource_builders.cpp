/*
 * Turns the arguments of one table row into a filled-in ControlResource, and appends finished
 * controls to a dialog. The public builders pass through one of two private helpers, which set the
 * common fields, and then add what their kind needs, such as a limit or entries. The modifiers
 * take a control by value and return the changed control, so they can be wrapped around a builder
 * or around each other. Nothing is shared between calls; only the two functions that take a
 * DialogResource change an object of the caller's.
 */
#include "platform/resources/resource_builders.h"

#include <utility>

namespace corvane {
namespace {

// Sets the fields common to all kinds. Label, limit, entries, keys and accessible name stay at
// their defaults unless the caller sets them afterwards.
ControlResource Control(int id, ControlKind kind, std::string caption,
                        Cell cell, int group) {
  ControlResource control;
  control.id = id;
  control.kind = kind;
  control.caption = std::move(caption);
  control.group = group;
  control.cell = cell;
  return control;
}

// For kinds whose own text is content rather than a title: the caption stays empty and the
// descriptive text goes into `label`.
ControlResource Labelled(int id, ControlKind kind, std::string label, Cell cell,
                         int group) {
  ControlResource control = Control(id, kind, std::string(), cell, group);
  control.label = std::move(label);
  return control;
}

}  // namespace

ControlResource Static(int id, std::string caption, Cell cell, int group) {
  return Control(id, ControlKind::kStatic, std::move(caption), cell, group);
}

ControlResource Button(int id, std::string caption, Cell cell, int group) {
  return Control(id, ControlKind::kButton, std::move(caption), cell, group);
}

// Takes no group: the default button is placed in the grid of the dialog itself.
ControlResource DefaultButton(int id, std::string caption, Cell cell) {
  return Control(id, ControlKind::kDefaultButton, std::move(caption), cell, 0);
}

ControlResource CheckBox(int id, std::string caption, Cell cell, int group) {
  return Control(id, ControlKind::kCheckBox, std::move(caption), cell, group);
}

ControlResource Radio(int id, std::string caption, Cell cell, int group) {
  return Control(id, ControlKind::kRadioButton, std::move(caption), cell,
                 group);
}

// Group boxes always get group 0, so they cannot be nested. Controls join a box by passing its id
// as their `group`, and their cells then count from the box's own {0, 0}.
ControlResource GroupBox(int id, std::string caption, Cell cell) {
  return Control(id, ControlKind::kGroupBox, std::move(caption), cell, 0);
}

ControlResource Edit(int id, std::string label, Cell cell, int limit,
                     int group) {
  ControlResource control =
      Labelled(id, ControlKind::kEdit, std::move(label), cell, group);
  control.limit = limit;
  return control;
}

ControlResource DropDown(int id, std::string label, Cell cell,
                         std::vector<std::string> entries, int group) {
  ControlResource control =
      Labelled(id, ControlKind::kDropDownList, std::move(label), cell, group);
  control.entries = std::move(entries);
  return control;
}

ControlResource ComboBox(int id, std::string label, Cell cell, int limit,
                         std::vector<std::string> entries, int group) {
  ControlResource control =
      Labelled(id, ControlKind::kComboBox, std::move(label), cell, group);
  control.limit = limit;
  control.entries = std::move(entries);
  return control;
}

// A list box has no caption or label, so the accessible name is a required argument.
ControlResource ListBox(int id, std::string accessible_name, Cell cell) {
  return Named(Control(id, ControlKind::kListBox, std::string(), cell, 0),
               std::move(accessible_name));
}

ControlResource Grid(int id, std::string accessible_name, Cell cell,
                     std::vector<std::string> headings) {
  ControlResource grid =
      Named(Control(id, ControlKind::kGrid, std::string(), cell, 0),
            std::move(accessible_name));
  // The column headings travel in `entries`, the field that holds the choices of a drop-down list;
  // its meaning depends on the control's kind.
  grid.entries = std::move(headings);
  return grid;
}

ControlResource OwnerDrawn(int id, std::string accessible_name, Cell cell) {
  return Disabled(
      Named(Control(id, ControlKind::kOwnerDrawButton, std::string(), cell, 0),
            std::move(accessible_name)));
}

// Replaces any keys set before rather than adding to them.
ControlResource WithKeys(ControlResource control,
                         std::vector<std::string> keys) {
  control.keys = std::move(keys);
  return control;
}

ControlResource Disabled(ControlResource control) {
  control.disabled = true;
  return control;
}

ControlResource Named(ControlResource control, std::string accessible_name) {
  control.accessible_name = std::move(accessible_name);
  return control;
}

ControlResource InContext(ControlResource control, std::string context) {
  control.text_context = std::move(context);
  return control;
}

// `controls` is this function's own copy, so its elements can be moved out. Controls already in
// the resource stay in front.
void AddControls(DialogResource& resource,
                 std::vector<ControlResource> controls) {
  for (ControlResource& control : controls)
    resource.controls.push_back(std::move(control));
}

// With `first_row` 2 and three lines, the texts get rows 2, 3 and 4 and ids kLayoutIdBase + 2 to +
// 4, and 5 is returned. No lines return `first_row` unchanged. Since ids follow rows, other layout
// ids in the same dialog must avoid that range.
int InstructionLines(DialogResource& resource, int first_row,
                     const std::vector<std::string>& lines, int col_span) {
  int row = first_row;
  for (const std::string& line : lines) {
    resource.controls.push_back(
        Static(kLayoutIdBase + row, line, {row, 0, 1, col_span}));
    ++row;
  }
  return row;
}

}  // namespace corvane
