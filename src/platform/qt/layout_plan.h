// How the cells of a dialog (or of a group box) are arranged on screen: the
// grid is cut into columns where no cell crosses from one into the next, and
// into bands of rows where no cell crosses between them, so that each
// column of a form is stacked on its own instead of sharing row heights
// with its neighbours. Two or more rows of a table (one control in each of
// the same columns) stay one grid, so that their columns line up. What
// cannot be cut stays one grid.
#pragma once

#include <vector>

#include "platform/dialog_resource.h"

namespace corvane {

struct LayoutNode {
  enum class Kind {
    kGrid,     // `cells` laid out in one grid
    kColumns,  // `children` side by side, left to right
    kRows,     // `children` one below the other
  };
  Kind kind = Kind::kGrid;
  std::vector<int> cells;  // indices into the planned cells (kGrid only)
  std::vector<LayoutNode> children;
  int first_row = 0;  // top row and left column of the block
  int first_col = 0;
};

// `frames` marks the cells that frame other controls (group boxes); they are
// never cells of a table.
LayoutNode PlanLayout(const std::vector<Cell>& cells,
                      const std::vector<bool>& frames = {});

}  // namespace corvane
