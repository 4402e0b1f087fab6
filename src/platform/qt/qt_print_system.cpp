/*
 * Connects the program's print system to the Qt dialogs. Choosing a printer and previewing both go
 * through one dialogs object, made on first use and kept, while modeless dialogs are owned in a
 * map under the pointer given to the caller.
 */
#include "platform/qt/qt_print_system.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/qt/print_support_module.h"
#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_window.h"
#include "platform/translation.h"
#include "platform/ui.h"

namespace corvane {

QtPrintSystem::QtPrintSystem(DialogRunner run_dialog,
                             NewPrintDialogsFunction new_dialogs,
                             ModuleLoader load_module)
    : run_dialog_(std::move(run_dialog)),
      new_dialogs_(new_dialogs),
      load_module_(load_module) {}

QtPrintSystem::~QtPrintSystem() = default;

// A failed load leaves both pointers null, so the next print command tries the module and reports
// the failure again.
PrintDialogs* QtPrintSystem::Dialogs() {
  if (dialogs_) return dialogs_.get();
  std::string error;
  if (new_dialogs_ == nullptr) new_dialogs_ = load_module_(&error);
  if (new_dialogs_ == nullptr) {
    // An installation without its module: the job cannot start, told as
    // any job that cannot start, with the reason below.
    TheUi().MessageBox(nullptr, Tr("Printing Failed (2).") + ("\n" + error),
                       TrLater("ERROR"), Icon::kError, Buttons::kOk);
    return nullptr;
  }
  dialogs_.reset(new_dialogs_(run_dialog_));
  return dialogs_.get();
}

std::optional<PrinterChoice> QtPrintSystem::PrintDialog(Window* owner) {
  PrintDialogs* dialogs = Dialogs();
  if (dialogs == nullptr) return std::nullopt;
  return dialogs->PrintDialog(WidgetOf(owner));
}

bool QtPrintSystem::PrintPreview(
    Window* owner, const std::string& title,
    const std::function<void(PrintDevice&)>& draw_pages) {
  PrintDialogs* dialogs = Dialogs();
  return dialogs != nullptr &&
         dialogs->PrintPreview(WidgetOf(owner), title, draw_pages);
}

DialogContext* QtPrintSystem::OpenModeless(Window* owner,
                                           const DialogResource& resource,
                                           DialogProc& proc) {
  auto dialog = std::make_unique<QtDialogContext>(resource, proc, owner);
  QWidget* window = dialog->TopWidget();
  // Qt applies a change of modality only when a window is next shown, so this comes before show().
  window->setWindowModality(Qt::NonModal);
  // A dialog of a disabled owner still takes input.
  window->setEnabled(true);
  dialog->Init();
  window->show();
  window->activateWindow();
  DialogContext* context = dialog.get();
  // The map owns the dialog from here; the returned pointer is valid until CloseModeless erases
  // it.
  modeless_[context] = std::move(dialog);
  return context;
}

void QtPrintSystem::CloseModeless(DialogContext* dialog) {
  modeless_.erase(dialog);
}

// Handles waiting events, user input included, so that a progress dialog can react while a job is
// drawn, and returns without waiting for more.
void QtPrintSystem::DispatchPending() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPrintSystem::EnableWindow(Window* window, bool on) {
  if (QWidget* widget = WidgetOf(window)) widget->setEnabled(on);
}

}  // namespace corvane
