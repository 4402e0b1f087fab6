#include "platform/qt/qt_print_system.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace corvane {
namespace {

// Keeps a control of the print dialog disabled: the dialog enables its page
// choices again each time it is shown or another printer is chosen.
class KeepDisabled : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isEnabled()) widget->setEnabled(false);
    }
    return false;
  }
};

// The program prints the whole printout and its copies one after the
// other. Without the page-range option Qt still offers "Pages from" and
// "Pages" and hands them to the print server, which would then print a
// part of the job and cut the program's later copies; so every choice but
// "Print all" is taken away.
void OfferWholePrintoutOnly(QPrintDialog& dialog) {
  auto* keeper = new KeepDisabled(&dialog);
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
    const QString name = radio->objectName();
    if (name != QStringLiteral("printRange") &&
        name != QStringLiteral("pagesRadioButton") &&
        name != QStringLiteral("printCurrentPage") &&
        name != QStringLiteral("printSelection"))
      continue;
    radio->setEnabled(false);
    radio->installEventFilter(keeper);
  }
}

}  // namespace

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
  OfferWholePrintoutOnly(dialog);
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
                                           const DialogResource& resource,
                                           DialogProc& proc) {
  auto dialog = std::make_unique<QtDialogContext>(resource, proc, owner);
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
