// The print system on Qt: QPrintDialog chooses the printer (a PDF file is
// one of them), QPrintPreviewDialog shows the pages, and the progress
// dialog of a job is a modeless dialog built from its resource. One
// printer setting serves the run: what the print dialog or the preview's
// page setup chose is there the next time.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/print_device.h"

class QDialog;
class QPrinter;

namespace corvane {

class QtDialogContext;

class QtPrintSystem : public PrintSystem {
 public:
  // Runs the print and preview dialogs and returns their result code; by
  // default exec(). Tests answer the dialogs through it.
  using DialogRunner = std::function<int(QDialog&)>;
  explicit QtPrintSystem(DialogRunner run_dialog = nullptr);
  ~QtPrintSystem() override;
  QtPrintSystem(const QtPrintSystem&) = delete;
  QtPrintSystem& operator=(const QtPrintSystem&) = delete;

  std::optional<PrinterChoice> PrintDialog(Window* owner) override;
  bool PrintPreview(
      Window* owner, const std::string& title,
      const std::function<void(PrintDevice&)>& draw_pages) override;
  DialogContext* OpenModeless(Window* owner, const DialogResource& resource,
                              DialogProc& proc) override;
  void CloseModeless(DialogContext* dialog) override;
  void DispatchPending() override;
  void EnableWindow(Window* window, bool on) override;

 private:
  int Run(QDialog& dialog);
  QPrinter& Printer();

  DialogRunner run_dialog_;
  std::unique_ptr<QPrinter> printer_;
  std::map<DialogContext*, std::unique_ptr<QtDialogContext>> modeless_;
};

}  // namespace corvane
