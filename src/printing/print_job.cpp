/*
 * Carries a print command from its layout to the message on the status line. PrintWithDialog
 * obtains a printer and calls RunPrintJob, which sets up the progress dialog and abort procedure,
 * starts the document, lays it out, prints the pages and ends it. A single flag, `cancelled`,
 * lives in RunPrintJob; the abort procedure and the page loop read it by reference, so a stop
 * noticed in one place holds in the other. PreviewAndPrint first draws the same layout through
 * DrawPrintout, which has neither progress nor cancelling.
 */
#include "printing/print_job.h"

#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "printing/page_loop.h"
#include "printing/print_lines.h"
#include "printing/printing_dialog.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

constexpr const char* kFailedCaption = TrLater("ERROR");
constexpr const char* kAbortProcFailed = TrLater("Printing Failed (1).");
constexpr const char* kStartDocFailed = TrLater("Printing Failed (2).");
constexpr const char* kEndDocFailed = TrLater("Printing Failed (3)");

// The failure's text, and the device's reason on a line of its own below
// it when the device can tell one.
void PrintingFailed(const char* text, const PrintDevice& device) {
  const std::string reason = device.FailureReason();
  const std::string shown =
      reason.empty() ? Tr(text) : Tr(text) + ("\n" + reason);
  TheUi().MessageBox(nullptr, shown, kFailedCaption, Icon::kError,
                     Buttons::kOk);
}

// Called by the print system while it works: keeps the program (and the
// progress dialog's Cancel) responsive, and says whether to go on.
class PRINTABORTPROC {
 public:
  PRINTABORTPROC(PrintSystem& system, const bool& cancelled)
      : system_(system), cancelled_(cancelled) {}
  bool operator()() const {
    // Handling the pending input may set the flag, so it is read again for the result, and a
    // Cancel takes effect in this same call.
    if (!cancelled_) system_.DispatchPending();
    return !cancelled_;
  }

 private:
  PrintSystem& system_;
  // A reference, because the value changes during the job; the procedure must therefore not be
  // called once RunPrintJob has returned.
  const bool& cancelled_;
};

class DialogProgress : public PrintProgress {
 public:
  explicit DialogProgress(DialogContext* dlg) : dlg_(dlg) {}
  void ShowCopy(int copy, int copies) override {
    // Without a dialog the job still prints, just without showing its progress.
    if (dlg_ != nullptr)
      dlg_->SetItemText(kPrintingCopyText,
                        TrFormat("Copy %d of %d", copy, copies));
  }
  void ShowPage(int page) override {
    if (dlg_ != nullptr)
      dlg_->SetItemText(kPrintingPageText, TrFormat("Page %d", page));
  }

 private:
  DialogContext* dlg_;
};

}  // namespace

void RunPrintJob(PrinterChoice& choice, const PrintLayout& layout,
                 const std::string& document_name, Window* owner) {
  PrintSystem& system = ThePrintSystem();
  // The choice must hold a device; PrintWithDialog checks this before it calls.
  PrintDevice& device = *choice.device;
  bool cancelled = false;
  // The abort procedure dispatches input in the middle of the job, so the owner is disabled to
  // keep the operator from starting other commands there meanwhile.
  system.EnableWindow(owner, false);
  DLGPROCPRINTING progress_proc(cancelled, document_name);
  DialogContext* progress =
      system.OpenModeless(owner, DlgPrinting(), progress_proc);

  if (!device.SetAbortProc(PRINTABORTPROC(system, cancelled))) {
    PrintingFailed(kAbortProcFailed, device);
    cancelled = true;
  }
  if (!device.StartDoc(document_name)) {
    PrintingFailed(kStartDocFailed, device);
    cancelled = true;
  }
  int sheets = 0;
  if (!cancelled) {
    DialogProgress shown(progress);
    // Laid out after StartDoc has succeeded, as PrintLayout asks, and against the printer's own
    // metrics.
    const PrintPages pages = layout(device);
    // Three pages in two copies count as 6 for the status line.
    sheets = pages.count * choice.copies;
    PrintPageCopies(device, pages, choice.copies, choice.collate, cancelled,
                    &shown);
  }
  // A cancelled job skips EndDoc and counts as not printed, so it ends without a status message.
  const bool printed = !cancelled && device.EndDoc();
  // The flag is read afresh, since it may have been set while EndDoc ran; a failure that follows a
  // Cancel is not reported as an error.
  if (!cancelled && !printed) PrintingFailed(kEndDocFailed, device);

  // Enabled before the dialog closes, so that the owner can take the activation back; a window
  // still disabled at that moment could not.
  system.EnableWindow(owner, true);
  if (progress != nullptr) system.CloseModeless(progress);
  // The job uses up the device: the choice cannot be passed to RunPrintJob again.
  choice.device.reset();
  // Said on the status line, which a screen reader hears.
  if (printed) ShowStatus(PrintedStatus(sheets, choice.destination));
}

std::string PrintedStatus(int pages, const std::string& destination) {
  const unsigned long n = static_cast<unsigned long>(pages);
  return destination.empty()
             ? TrFormatPlural(n, "Printed %d page.", "Printed %d pages.", pages)
             : TrFormatPlural(n, "Printed %d page to %s",
                              "Printed %d pages to %s", pages, destination);
}

void RunPrintJob(PrinterChoice& choice, const PrintText& text,
                 const std::string& document_name, Window* owner) {
  RunPrintJob(choice, ListLayout(text.Lines()), document_name, owner);
}

void DrawPrintout(PrintDevice& device, const PrintLayout& layout,
                  const std::string& document_name) {
  if (!device.StartDoc(document_name)) return;
  const bool never_cancelled = false;
  // The page loop takes the flag by reference, hence a named constant that stays false. One copy
  // is drawn whatever number is printed later.
  PrintPageCopies(device, layout(device), 1, true, never_cancelled, nullptr);
  device.EndDoc();
}

void DrawPrintout(PrintDevice& device, const PrintText& text,
                  const std::string& document_name) {
  DrawPrintout(device, ListLayout(text.Lines()), document_name);
}

void PrintWithDialog(const PrintLayout& layout,
                     const std::string& document_name) {
  std::optional<PrinterChoice> choice =
      ThePrintSystem().PrintDialog(MainOwner());
  // No choice, or one without a device, ends the command without a message.
  if (!choice || choice->device == nullptr) return;
  RunPrintJob(*choice, layout, document_name, MainOwner());
}

void PreviewAndPrint(const PrintLayout& layout,
                     const std::string& document_name) {
  // The callback refers to this function's arguments, so it is valid only until PrintPreview
  // returns.
  const bool print = ThePrintSystem().PrintPreview(
      MainOwner(), document_name, [&](PrintDevice& device) {
        DrawPrintout(device, layout, document_name);
      });
  // The layout runs again for the printer chosen here, so its page breaks can differ from those
  // previewed on another device.
  if (print) PrintWithDialog(layout, document_name);
}

void PrintCommand() {
  const std::string title = Files().FileTitle;
  std::optional<PrintText> text = BuildPrintText(CurrentDoc(), title);
  // CompletePrintText has already told the operator why there is no text.
  if (!text) return;
  PrintWithDialog(ListLayout(text->Lines()), title);
}

void PrintPreviewCommand() {
  const std::string title = Files().FileTitle;
  std::optional<PrintText> text = BuildPrintText(CurrentDoc(), title);
  if (!text) return;
  PreviewAndPrint(ListLayout(text->Lines()), title);
}

}  // namespace corvane
