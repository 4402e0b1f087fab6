// DlgPageCodes: the Personal ID and the nine code memories of one Side, a
// table of code and Decode box per row, with the buttons to the right.
#include <string>

#include "model/paging_fields.h"
#include "paging/page_codes_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

constexpr int kCodeHeading = kLayoutIdBase + 1;
constexpr int kDecodeHeading = kLayoutIdBase + 2;
constexpr int kFirstCodeRow = 2;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgPageCodes";
  dlg.caption = "DTMF Page Codes";
  // Filled in row by row: a code, then its Decode box.
  dlg.read_by_rows = true;
  AddControls(dlg, {
                       Edit(kEditPersonalId, "&Personal ID (P)", {0, 0}, 0),
                       Static(kCodeHeading, "Page Code", {1, 0}),
                       Static(kDecodeHeading, "Decode", {1, 1}),
                   });
  for (int memory = 1; memory <= kCodeMemoryCount; ++memory) {
    const std::string number = std::to_string(memory);
    const int row = kFirstCodeRow + memory - 1;
    AddControls(dlg,
                {
                    Named(Edit(CodeEdit(memory), "&" + number, {row, 0}, 0),
                          "Page Code " + number),
                    Named(CheckBox(DecodeCheck(memory), "", {row, 1}),
                          "Decode " + number),
                });
  }
  // Level with the headings, so that the rows keep one grid.
  AddControls(dlg, {
                       DefaultButton(kIdOk, "OK", {1, 2}),
                       Button(kIdCancel, "Cancel", {2, 2}),
                       Button(kIdHelp, "Help", {3, 2}),
                   });
  return dlg;
}

}  // namespace

const DialogResource& DlgPageCodes() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
