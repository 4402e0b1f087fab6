// The print dialog and the print preview, with the printer setting of the
// run: the part of printing that needs Qt's print support. They are built
// as a module of their own (libcorvane-print-support.so), which the program
// loads when it first prints (platform/qt/print_support_module.h), so that
// a start does not load Qt's print support.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/print_device.h"

class QDialog;
class QWidget;

namespace corvane {

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // What QtPrintSystem::PrintDialog and PrintPreview do, over `owner`.
  virtual std::optional<PrinterChoice> PrintDialog(QWidget* owner) = 0;
  virtual bool PrintPreview(
      QWidget* owner, const std::string& title,
      const std::function<void(PrintDevice&)>& draw_pages) = 0;
};

// Runs the print and preview dialogs and returns their result code; null
// runs them with exec().
using PrintDialogRunner = std::function<int(QDialog&)>;

// The module's entry point, by this name.
using NewPrintDialogsFunction =
    PrintDialogs* (*)(const PrintDialogRunner& run_dialog);
inline constexpr char kNewPrintDialogsName[] = "CorvaneNewPrintDialogs";

}  // namespace corvane

// Defined in the module, and in the tests that link its code.
extern "C" corvane::PrintDialogs* CorvaneNewPrintDialogs(
    const corvane::PrintDialogRunner& run_dialog);
