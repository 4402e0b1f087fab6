#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/qt/preview_keyboard.h"
#include "platform/qt/print_dialogs.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Keeps a control of the print dialog disabled, or hidden: the dialog
// enables its page choices again each time it is shown or another printer
// is chosen, and shows its option rows again when it lays out its tabs.
class KeepOut : public QObject {
 public:
  KeepOut(QObject* parent, bool hide) : QObject(parent), hide_(hide) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    if (event->type() == QEvent::EnabledChange && !hide_ && widget->isEnabled())
      widget->setEnabled(false);
    if (event->type() == QEvent::ShowToParent && hide_) widget->hide();
    return false;
  }

 private:
  bool hide_;
};

void KeepOutOf(QPrintDialog& dialog, std::initializer_list<const char*> names,
               bool hide) {
  auto* keeper = new KeepOut(&dialog, hide);
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (std::none_of(names.begin(), names.end(),
                     [&](const char* n) { return name == QLatin1String(n); }))
      continue;
    if (hide)
      widget->hide();
    else
      widget->setEnabled(false);
    widget->installEventFilter(keeper);
  }
}

// The program prints the whole printout and its copies one after the
// other. Without the page-range option Qt still offers "Pages from" and
// "Pages" and hands them to the print server, which would then print a
// part of the job and cut the program's later copies; so every choice but
// "Print all" is taken away.
void OfferWholePrintoutOnly(QPrintDialog& dialog) {
  KeepOutOf(
      dialog,
      {"printRange", "pagesRadioButton", "printCurrentPage", "printSelection"},
      false);
}

// Which pages of the job (odd or even) and their reverse order would be
// carried out by the print server over all the program's copies at once,
// not over each copy: the dialog does not offer them.
void LeaveOutWholeJobOrdering(QPrintDialog& dialog) {
  KeepOutOf(dialog, {"pageSetLabel", "pageSetCombo", "reverse"}, true);
}

// The preview's Print action, found by its text as the preview names it.
QAction* PreviewPrintAction(QPrintPreviewDialog& dialog) {
  const QString print =
      QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : dialog.findChildren<QAction*>())
    if (action->text() == print) return action;
  return nullptr;
}

class QtPrintDialogs : public PrintDialogs {
 public:
  explicit QtPrintDialogs(PrintDialogRunner run_dialog)
      : run_dialog_(std::move(run_dialog)) {}

  std::optional<PrinterChoice> PrintDialog(QWidget* owner) override {
    QPrinter* printer = &Printer();
    PreparePrinter(*printer);
    QPrintDialog dialog(printer, owner);
    // The whole printout, nothing less: no page ranges, no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    OfferWholePrintoutOnly(dialog);
    LeaveOutWholeJobOrdering(dialog);
    if (Run(dialog) != QDialog::Accepted) return std::nullopt;
    PrinterChoice choice;
    choice.copies = std::max(1, printer->copyCount());
    choice.collate = printer->collateCopies();
    choice.destination = ToStdString(printer->outputFileName().isEmpty()
                                         ? printer->printerName()
                                         : printer->outputFileName());
    // The program prints the copies itself; the printer makes one of each.
    printer->setCopyCount(1);
    choice.device =
        std::make_unique<QtPrintDevice>(printer, QtPrintDevice::Target::kJob);
    return choice;
  }

  bool PrintPreview(
      QWidget* owner, const std::string& title,
      const std::function<void(PrintDevice&)>& draw_pages) override {
    QPrinter& printer = Printer();
    PreparePrinter(printer);
    printer.setDocName(ToQString(title));
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(ToQString(TrFormat("Print Preview - %s", title)));
    MakePreviewKeyboardFriendly(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&draw_pages](QPrinter* target) {
                       QtPrintDevice device(target,
                                            QtPrintDevice::Target::kPrinter);
                       draw_pages(device);
                     });
    // Its Print closes the preview and leaves the job to the program, which
    // runs the print dialog and job of its print command: the preview's own
    // would print through another dialog, without the progress and Cancel.
    bool print = false;
    if (QAction* action = PreviewPrintAction(dialog)) {
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      QObject::connect(action, &QAction::triggered, &dialog, [&] {
        print = true;
        dialog.accept();
      });
    }
    Run(dialog);
    return print;
  }

 private:
  int Run(QDialog& dialog) {
    return run_dialog_ ? run_dialog_(dialog) : dialog.exec();
  }
  QPrinter& Printer() {
    if (!printer_)
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
  }

  PrintDialogRunner run_dialog_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace
}  // namespace corvane

extern "C" __attribute__((visibility("default"))) corvane::PrintDialogs*
CorvaneNewPrintDialogs(const corvane::PrintDialogRunner& run_dialog) {
  return new corvane::QtPrintDialogs(run_dialog);
}
