// Builders for the controls of a dialog resource, so that each resource file
// reads as a table of its controls. A cell is a place in the grid of the
// control's group box (`group`), or of the dialog itself for group 0.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_resource.h"

namespace corvane {

ControlResource Static(int id, std::string caption, Cell cell, int group = 0);
ControlResource Button(int id, std::string caption, Cell cell, int group = 0);
// The push button that Enter presses.
ControlResource DefaultButton(int id, std::string caption, Cell cell);
ControlResource CheckBox(int id, std::string caption, Cell cell, int group = 0);
ControlResource Radio(int id, std::string caption, Cell cell, int group = 0);
ControlResource GroupBox(int id, std::string caption, Cell cell);
// An edit field with `label` beside it, holding at most `limit` characters
// (0: no limit).
ControlResource Edit(int id, std::string label, Cell cell, int limit,
                     int group = 0);
ControlResource DropDown(int id, std::string label, Cell cell,
                         std::vector<std::string> entries, int group = 0);
// A drop-down list whose edit field holds at most `limit` characters.
ControlResource ComboBox(int id, std::string label, Cell cell, int limit,
                         std::vector<std::string> entries, int group = 0);
ControlResource ListBox(int id, std::string accessible_name, Cell cell);
// A grid with the column `headings`.
ControlResource Grid(int id, std::string accessible_name, Cell cell,
                     std::vector<std::string> headings);
// A disabled button the dialog procedure draws itself (a progress bar).
ControlResource OwnerDrawn(int id, std::string accessible_name, Cell cell);

// `control` initially disabled.
ControlResource Disabled(ControlResource control);
// A push button pressed by `keys` as well (see ControlResource::keys).
ControlResource WithKeys(ControlResource control,
                         std::vector<std::string> keys);
// `control` named for assistive tools, for a field with no caption or label.
ControlResource Named(ControlResource control, std::string accessible_name);
// The control with its texts looked up in the catalog's `context`.
ControlResource InContext(ControlResource control, std::string context);

// Appends `controls` to the resource, in order.
void AddControls(DialogResource& resource,
                 std::vector<ControlResource> controls);

// Appends one static text a line, from `first_row` down, each spanning
// `col_span` columns of the dialog and numbered kLayoutIdBase + its row.
// Returns the row after the last line.
int InstructionLines(DialogResource& resource, int first_row,
                     const std::vector<std::string>& lines, int col_span);

}  // namespace corvane
