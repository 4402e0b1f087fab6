// The print system on Qt: QPrintDialog chooses the printer (a PDF file is
// one of them), QPrintPreviewDialog shows the pages, and the progress
// dialog of a job is a modeless dialog built from its resource. One
// printer setting serves the run: what the print dialog or the preview's
// page setup chose is there the next time. The two dialogs, and Qt's print
// support with them, are loaded when the program first prints
// (platform/qt/print_dialogs.h).
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/print_device.h"
#include "platform/qt/print_dialogs.h"
#include "platform/qt/print_support_module.h"

class QDialog;

namespace corvane {

class QtDialogContext;

class QtPrintSystem : public PrintSystem {
 public:
  // Runs the print and preview dialogs and returns their result code; by
  // default exec(). Tests answer the dialogs through it.
  using DialogRunner = PrintDialogRunner;
  // Loads the module and returns its entry point, or null with the reason.
  using ModuleLoader = NewPrintDialogsFunction (*)(std::string* error);
  // `new_dialogs` makes the two dialogs; by default the entry point of the
  // module, loaded by `load_module` when they are first wanted.
  explicit QtPrintSystem(DialogRunner run_dialog = nullptr,
                         NewPrintDialogsFunction new_dialogs = nullptr,
                         ModuleLoader load_module = LoadPrintSupportModule);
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
  // Null when the module cannot be loaded: the operator is told why, as for
  // a job that cannot start.
  PrintDialogs* Dialogs();

  DialogRunner run_dialog_;
  NewPrintDialogsFunction new_dialogs_;
  ModuleLoader load_module_;
  std::unique_ptr<PrintDialogs> dialogs_;
  std::map<DialogContext*, std::unique_ptr<QtDialogContext>> modeless_;
};

}  // namespace corvane
