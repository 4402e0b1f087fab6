#include "platform/qt/reading_order.h"

#include <algorithm>
#include <set>

namespace corvane {
namespace {

int LastRow(const Cell& cell) {
  return cell.row + std::max(cell.row_span, 1) - 1;
}
int LastCol(const Cell& cell) {
  return cell.col + std::max(cell.col_span, 1) - 1;
}

// The rows of the members that run across all columns of the container and
// share their rows with no other member: a comment field along the bottom,
// an instruction line across the top. They cut the container into bands,
// each read on its own.
std::vector<int> BandRows(const DialogResource& resource,
                          const std::vector<int>& members) {
  if (members.empty()) return {};
  int first_col = resource.controls[members[0]].cell.col;
  int last_col = LastCol(resource.controls[members[0]].cell);
  for (int index : members) {
    first_col = std::min(first_col, resource.controls[index].cell.col);
    last_col = std::max(last_col, LastCol(resource.controls[index].cell));
  }
  std::vector<int> rows;
  for (int index : members) {
    const Cell& cell = resource.controls[index].cell;
    if (cell.col != first_col || LastCol(cell) != last_col) continue;
    bool alone = true;
    for (int other : members) {
      const Cell& o = resource.controls[other].cell;
      if (other != index && o.row <= LastRow(cell) && LastRow(o) >= cell.row)
        alone = false;
    }
    if (alone) rows.push_back(cell.row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Which band a cell is read in: even numbers for the parts between the
// full-width rows, odd numbers for those rows themselves.
int BandOf(const Cell& cell, const std::vector<int>& band_rows) {
  int band = 0;
  for (int row : band_rows) {
    if (cell.row == row) return band + 1;
    if (cell.row > row) band += 2;
  }
  return band;
}

bool IsPushButton(const ControlResource& control) {
  return control.kind == ControlKind::kButton ||
         control.kind == ControlKind::kDefaultButton;
}

void Read(const DialogResource& resource, int group, std::set<int>& visited,
          std::vector<int>& order) {
  std::vector<int> members;
  for (int i = 0; i < static_cast<int>(resource.controls.size()); ++i)
    if (LayoutGroup(resource, resource.controls[i]) == group)
      members.push_back(i);
  const std::vector<int> band_rows = BandRows(resource, members);
  const bool by_rows = resource.read_by_rows && group == 0;
  std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
    const Cell& ca = resource.controls[a].cell;
    const Cell& cb = resource.controls[b].cell;
    if (by_rows) {
      const bool button_a = IsPushButton(resource.controls[a]);
      const bool button_b = IsPushButton(resource.controls[b]);
      if (button_a != button_b) return button_b;
      if (!button_a)
        return ca.row != cb.row ? ca.row < cb.row : ca.col < cb.col;
    }
    const int band_a = BandOf(ca, band_rows);
    const int band_b = BandOf(cb, band_rows);
    if (band_a != band_b) return band_a < band_b;
    if (ca.col != cb.col) return ca.col < cb.col;
    return ca.row < cb.row;
  });
  for (int index : members) {
    order.push_back(index);
    const ControlResource& control = resource.controls[index];
    // A group box is read once, even if a faulty resource nests it in itself.
    if (control.kind == ControlKind::kGroupBox && control.id != 0 &&
        visited.insert(control.id).second)
      Read(resource, control.id, visited, order);
  }
}

}  // namespace

int LayoutGroup(const DialogResource& resource,
                const ControlResource& control) {
  if (control.group == 0 || control.group == control.id) return 0;
  const ControlResource* box = resource.Find(control.group);
  return box != nullptr && box->kind == ControlKind::kGroupBox ? control.group
                                                               : 0;
}

std::vector<int> ReadingOrder(const DialogResource& resource) {
  std::vector<int> order;
  std::set<int> visited;
  Read(resource, 0, visited, order);
  // Controls inside group boxes that nest each other in a circle are never
  // reached from the dialog: read them last rather than lose them.
  for (int i = 0; i < static_cast<int>(resource.controls.size()); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end())
      order.push_back(i);
  return order;
}

}  // namespace corvane
