#include "platform/qt/qt_print_system.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace corvane {

QtPrintSystem::QtPrintSystem(DialogRunner run_dialog)
    : run_dialog_(std::move(run_dialog)) {}

QtPrintSystem::~QtPrintSystem() = default;

int QtPrintSystem::Run(QDialog& dialog) {
  return run_dialog_ ? run_dialog_(dialog) : dialog.exec();
}

std::optional<PrinterChoice> QtPrintSystem::PrintDialog(Window* owner) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  PreparePrinter(*printer);
  QPrintDialog dialog(printer.get(), WidgetOf(owner));
  // The whole printout, nothing less: no page ranges, no selection.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  if (Run(dialog) != QDialog::Accepted) return std::nullopt;
  PrinterChoice choice;
  choice.copies = std::max(1, printer->copyCount());
  // The program prints the copies itself; the printer makes one of each.
  printer->setCopyCount(1);
  QPrinter* device_printer = printer.get();
  choice.device =
      std::make_unique<QtPrintDevice>(device_printer, std::move(printer));
  return choice;
}

void QtPrintSystem::PrintPreview(
    Window* owner, const std::string& title,
    const std::function<void(PrintDevice&)>& draw_pages) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  printer.setDocName(ToQString(title));
  QPrintPreviewDialog dialog(&printer, WidgetOf(owner));
  dialog.setWindowTitle(
      QStringLiteral("Print Preview - %1").arg(ToQString(title)));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&draw_pages](QPrinter* target) {
                     QtPrintDevice device(target);
                     draw_pages(device);
                   });
  Run(dialog);
}

DialogContext* QtPrintSystem::OpenModeless(Window* owner,
                                           const std::string& name,
                                           DialogProc& proc) {
  const DialogResource* resource = FindDialogResource(name);
  if (resource == nullptr) return nullptr;
  auto dialog = std::make_unique<QtDialogContext>(*resource, proc, owner);
  QWidget* window = dialog->TopWidget();
  window->setWindowModality(Qt::NonModal);
  // A dialog of a disabled owner still takes input.
  window->setEnabled(true);
  dialog->Init();
  window->show();
  window->activateWindow();
  DialogContext* context = dialog.get();
  modeless_[context] = std::move(dialog);
  return context;
}

void QtPrintSystem::CloseModeless(DialogContext* dialog) {
  modeless_.erase(dialog);
}

void QtPrintSystem::DispatchPending() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPrintSystem::EnableWindow(Window* window, bool on) {
  if (QWidget* widget = WidgetOf(window)) widget->setEnabled(on);
}

}  // namespace corvane
