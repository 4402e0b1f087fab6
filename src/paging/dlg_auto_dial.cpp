// DlgAutoDial: the ten autodial memories as a table of name and number, rows
// "1"-"9" then "0", with the "*" and "#" switch under the numbers.
#include <string>

#include "model/paging_fields.h"
#include "paging/autodial_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

constexpr int kNameHeading = kLayoutIdBase + 1;
constexpr int kNumberHeading = kLayoutIdBase + 2;
// A number edit takes 16 digits with the dashes and spaces of a layout.
constexpr int kNumberFieldChars = 21;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgAutoDial";
  dlg.caption = "Auto Dial Memories";
  // Filled in row by row: a name, then its number.
  dlg.read_by_rows = true;
  AddControls(dlg, {
                       Static(kNameHeading, "Name", {0, 0}),
                       Static(kNumberHeading, "Number", {0, 1}),
                   });
  for (int row = 1; row <= kAutodialRows; ++row) {
    const std::string label = std::to_string(EntryOfRow(row));
    AddControls(
        dlg, {
                 Named(Edit(NameEdit(row), "&" + label, {row, 0},
                            kAutodialNameChars),
                       "Autodial " + label + " name"),
                 Named(Edit(NumberEdit(row), "", {row, 1}, kNumberFieldChars),
                       "Autodial " + label + " number"),
             });
  }
  AddControls(dlg, {
                       CheckBox(kCheckStarHash, "&Use * for E and # for F",
                                {kAutodialRows + 1, 1}),
                       DefaultButton(kIdOk, "OK", {0, 2}),
                       Button(kIdCancel, "Cancel", {1, 2}),
                       Button(kIdHelp, "Help", {2, 2}),
                   });
  return dlg;
}

}  // namespace

const DialogResource& DlgAutoDial() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
