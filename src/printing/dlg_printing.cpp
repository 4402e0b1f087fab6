// DlgPrinting: the progress of a print job, with Cancel.
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"
#include "printing/printing_ids.h"

namespace corvane {

// Builds the progress dialog's resource on the first call and hands out that same object from then
// on; the copy text starts empty because PrintPageCopies fills it just for jobs of more than one
// copy, while the page text is rewritten as pages start.
const DialogResource& DlgPrinting() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgPrinting";
    r.caption = "Printing";
    AddControls(r,
                {
                    Static(kPrintingFileText, "Printing", {0, 0}),
                    Named(Static(kPrintingPageText, "Page 1", {1, 0}), "Page"),
                    Named(Static(kPrintingCopyText, "", {2, 0}), "Copy"),
                    DefaultButton(kIdCancel, "Cancel", {3, 0}),
                });
    return r;
  }();
  return resource;
}

}  // namespace corvane
