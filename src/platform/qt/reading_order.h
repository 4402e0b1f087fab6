// The order in which a reader meets the controls of a dialog resource, which
// is also the order of the Tab key.
#pragma once

#include <vector>

#include "platform/dialog_resource.h"

namespace corvane {

// Indices into `resource.controls`. The controls of the dialog, and of each
// group box, are read down each column and the columns from left to right
// (a form set in columns is read like a newspaper); a table read by rows
// (`read_by_rows`) is read along each row, its push buttons after it. A control
// that runs across all columns on rows of its own cuts the form there: what is
// above it is read first, then it, then what is below (a comment field along
// the bottom is read last). A group box is followed at once by its own controls
// in the same order. Controls whose group is not a group box of the resource
// are read as controls of the dialog.
std::vector<int> ReadingOrder(const DialogResource& resource);

// The group box that holds `control` in the layout: its `group` when that is
// a group box of the resource, else 0 (the dialog itself).
int LayoutGroup(const DialogResource& resource, const ControlResource& control);

}  // namespace corvane
