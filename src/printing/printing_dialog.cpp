// DlgPrinting: the progress of a print job, with Cancel; its procedure
// marks the job cancelled.
#include "printing/printing_dialog.h"

#include <utility>

#include "platform/resources/resource_builders.h"
#include "platform/translation.h"

namespace corvane {

const DialogResource& DlgPrinting() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgPrinting";
    r.caption = "Printing";
    AddControls(
        r, {
               Static(kPrintingFileText, "Printing", {0, 0}),
               // A page of the printout, where "Page" elsewhere is
               // the paging of a channel.
               InContext(
                   Named(Static(kPrintingPageText, "Page 1", {1, 0}), "Page"),
                   "printout"),
               Named(Static(kPrintingCopyText, "", {2, 0}), "Copy"),
               DefaultButton(kIdCancel, "Cancel", {3, 0}),
           });
    return r;
  }();
  return resource;
}

DLGPROCPRINTING::DLGPROCPRINTING(bool& cancelled, std::string document_name)
    : cancelled_(cancelled), document_name_(std::move(document_name)) {}

void DLGPROCPRINTING::OnInit(DialogContext& dlg) {
  dlg.SetItemText(kPrintingFileText, TrFormat("Printing %s", document_name_));
  dlg.Focus(kIdCancel);
}

void DLGPROCPRINTING::OnCommand(DialogContext& /*dlg*/, int /*id*/,
                                Notify code) {
  if (code == Notify::kClicked) cancelled_ = true;
}

void DLGPROCPRINTING::OnClose(DialogContext& /*dlg*/) {}

}  // namespace corvane
