#include "platform/qt/reading_order.h"

#include <algorithm>
#include <set>

namespace corvane {
namespace {

void Read(const DialogResource& resource, int group, std::set<int>& visited,
          std::vector<int>& order) {
  std::vector<int> members;
  for (int i = 0; i < static_cast<int>(resource.controls.size()); ++i)
    if (LayoutGroup(resource, resource.controls[i]) == group)
      members.push_back(i);
  std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
    const Cell& ca = resource.controls[a].cell;
    const Cell& cb = resource.controls[b].cell;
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
