#include "platform/qt/layout_plan.h"

#include <algorithm>

namespace corvane {
namespace {

struct Span {
  int first, end;  // [first, end)
  bool operator==(const Span& other) const {
    return first == other.first && end == other.end;
  }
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

// The columns of a band that is one row of a table: two or more columns
// with one control in each, none of them a frame around other controls.
// Empty when the band is no such row.
std::vector<Span> TableRowColumns(const std::vector<Cell>& cells,
                                  const std::vector<bool>& frames,
                                  const std::vector<int>& band) {
  const std::vector<std::vector<int>> parts = ColumnParts(cells, band);
  if (parts.size() < 2) return {};
  std::vector<Span> columns;
  for (const std::vector<int>& part : parts) {
    if (part.size() != 1) return {};
    const std::size_t index = static_cast<std::size_t>(part[0]);
    if (index < frames.size() && frames[index]) return {};
    columns.push_back(Cols(cells, part));
  }
  return columns;
}

LayoutNode Grid(const std::vector<Cell>& cells, std::vector<int> members) {
  LayoutNode node;
  node.first_row = Rows(cells, members).first;
  node.first_col = Cols(cells, members).first;
  node.cells = std::move(members);
  return node;
}

LayoutNode Plan(const std::vector<Cell>& cells, const std::vector<bool>& frames,
                std::vector<int> members) {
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
      node.children.push_back(Plan(cells, frames, std::move(part)));
    return node;
  }

  // Bands of rows. Consecutive bands that are plain grids are joined again,
  // so that the labels of a form keep one column. Two or more consecutive
  // rows of a table (one cell in each of the same columns) are joined too,
  // and stay one grid, so that the cells of a column line up down the table.
  std::vector<std::vector<int>> bands = Cut(cells, members, rows, Row, RowEnd);
  if (bands.size() >= 2) {
    const std::size_t count = bands.size();
    std::vector<std::vector<Span>> table_columns(count);
    for (std::size_t i = 0; i < count; ++i)
      table_columns[i] = TableRowColumns(cells, frames, bands[i]);
    struct Joined {
      std::vector<int> members;
      bool table;  // holds table rows: laid out as one grid as it stands
    };
    std::vector<Joined> joined;
    bool last_was_grid = false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<Span>& row = table_columns[i];
      const bool table_row =
          !row.empty() && ((i > 0 && table_columns[i - 1] == row) ||
                           (i + 1 < count && table_columns[i + 1] == row));
      const bool grid = table_row || ColumnParts(cells, bands[i]).size() < 2;
      if (grid && last_was_grid) {
        joined.back().members.insert(joined.back().members.end(),
                                     bands[i].begin(), bands[i].end());
        joined.back().table = joined.back().table || table_row;
      } else {
        joined.push_back(Joined{std::move(bands[i]), table_row});
      }
      last_was_grid = grid;
    }
    if (joined.size() >= 2) {
      node.kind = LayoutNode::Kind::kRows;
      for (Joined& band : joined)
        node.children.push_back(
            band.table ? Grid(cells, std::move(band.members))
                       : Plan(cells, frames, std::move(band.members)));
      return node;
    }
  }
  node.cells = std::move(members);
  return node;
}

}  // namespace

LayoutNode PlanLayout(const std::vector<Cell>& cells,
                      const std::vector<bool>& frames) {
  std::vector<int> members;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) members.push_back(i);
  return Plan(cells, frames, std::move(members));
}

}  // namespace corvane
