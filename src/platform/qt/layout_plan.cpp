#include "platform/qt/layout_plan.h"

#include <algorithm>

namespace corvane {
namespace {

struct Span {
  int first, end;  // [first, end)
};

int Row(const Cell& cell) { return std::max(cell.row, 0); }
int Col(const Cell& cell) { return std::max(cell.col, 0); }
int RowEnd(const Cell& cell) { return Row(cell) + std::max(cell.row_span, 1); }
int ColEnd(const Cell& cell) { return Col(cell) + std::max(cell.col_span, 1); }

// Splits `members` at every boundary of [first, end) that no cell crosses;
// `start` and `stop` give a cell's extent along the axis.
template <typename Start, typename Stop>
std::vector<std::vector<int>> Cut(const std::vector<Cell>& cells,
                                  const std::vector<int>& members, Span range,
                                  Start start, Stop stop) {
  std::vector<int> cuts;
  for (int boundary = range.first + 1; boundary < range.end; ++boundary) {
    bool crossed = false;
    bool before = false;
    bool after = false;
    for (int index : members) {
      const Cell& cell = cells[index];
      if (start(cell) < boundary && stop(cell) > boundary) crossed = true;
      if (stop(cell) <= boundary) before = true;
      if (start(cell) >= boundary) after = true;
    }
    if (!crossed && before && after) cuts.push_back(boundary);
  }
  std::vector<std::vector<int>> parts(cuts.size() + 1);
  for (int index : members) {
    const int position = start(cells[index]);
    const std::size_t part =
        std::upper_bound(cuts.begin(), cuts.end(), position) - cuts.begin();
    parts[part].push_back(index);
  }
  parts.erase(
      std::remove_if(parts.begin(), parts.end(),
                     [](const std::vector<int>& p) { return p.empty(); }),
      parts.end());
  return parts;
}

// The extent of `members` along an axis; `start` and `stop` give a cell's.
template <typename Start, typename Stop>
Span Extent(const std::vector<Cell>& cells, const std::vector<int>& members,
            Start start, Stop stop) {
  Span span{1 << 30, 0};
  for (int index : members) {
    span.first = std::min(span.first, start(cells[index]));
    span.end = std::max(span.end, stop(cells[index]));
  }
  return span;
}

Span Rows(const std::vector<Cell>& cells, const std::vector<int>& members) {
  return Extent(cells, members, Row, RowEnd);
}

Span Cols(const std::vector<Cell>& cells, const std::vector<int>& members) {
  return Extent(cells, members, Col, ColEnd);
}

std::vector<std::vector<int>> ColumnParts(const std::vector<Cell>& cells,
                                          const std::vector<int>& members) {
  std::vector<std::vector<int>> parts =
      Cut(cells, members, Cols(cells, members), Col, ColEnd);
  // Columns side by side start at the same row, or their tops would no
  // longer line up (a heading above a list, buttons beside the list).
  const int top = Rows(cells, members).first;
  for (const std::vector<int>& part : parts)
    if (Rows(cells, part).first != top) return {members};
  return parts;
}

LayoutNode Plan(const std::vector<Cell>& cells, std::vector<int> members) {
  LayoutNode node;
  const Span rows = Rows(cells, members);
  const Span cols = Cols(cells, members);
  node.first_row = members.empty() ? 0 : rows.first;
  node.first_col = members.empty() ? 0 : cols.first;
  if (members.size() <= 1) {
    node.cells = std::move(members);
    return node;
  }

  std::vector<std::vector<int>> columns = ColumnParts(cells, members);
  if (columns.size() >= 2) {
    node.kind = LayoutNode::Kind::kColumns;
    for (std::vector<int>& part : columns)
      node.children.push_back(Plan(cells, std::move(part)));
    return node;
  }

  // Bands of rows. Consecutive bands that are plain grids are joined again,
  // so that the labels of a form keep one column.
  std::vector<std::vector<int>> bands = Cut(cells, members, rows, Row, RowEnd);
  if (bands.size() >= 2) {
    std::vector<std::vector<int>> joined;
    bool last_was_grid = false;
    for (std::vector<int>& band : bands) {
      const bool grid = ColumnParts(cells, band).size() < 2;
      if (grid && last_was_grid)
        joined.back().insert(joined.back().end(), band.begin(), band.end());
      else
        joined.push_back(std::move(band));
      last_was_grid = grid;
    }
    if (joined.size() >= 2) {
      node.kind = LayoutNode::Kind::kRows;
      for (std::vector<int>& band : joined)
        node.children.push_back(Plan(cells, std::move(band)));
      return node;
    }
  }
  node.cells = std::move(members);
  return node;
}

}  // namespace

LayoutNode PlanLayout(const std::vector<Cell>& cells) {
  std::vector<int> members;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) members.push_back(i);
  return Plan(cells, std::move(members));
}

}  // namespace corvane
