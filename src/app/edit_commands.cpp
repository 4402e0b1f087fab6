// Undo and Redo. Every change to CurrentDoc is a step of the document
// history (document_history); these commands move along it, put the
// document back on the panel and the caption, and keep ModifiedFlag true to
// what the file on disk holds.
#include "app/edit_commands.h"

#include <string>

#include "app/command_dispatch.h"
#include "app/file_commands.h"
#include "editors/main_panel_dialog.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

// The panel's own step name, shown while its change is not stored yet.
constexpr const char* kPendingPanelStep = TrLater("Settings");

std::string UndoItemText(const std::string& step) {
  return step.empty() ? Tr("&Undo") : TrFormat("&Undo %s", Tr(step));
}

std::string RedoItemText(const std::string& step) {
  return step.empty() ? Tr("&Redo") : TrFormat("&Redo %s", Tr(step));
}

// Puts the history's present document in place of CurrentDoc.
void ShowPresent(const RadioDoc& present) {
  CurrentDoc() = present;
  // Back at the file's bytes nothing is left to save.
  Files().ModifiedFlag = !DocumentHistory().IsSaved(CurrentDoc());
  NotifyDocumentReplaced();
}

}  // namespace

void UndoCommand() {
  // A panel change is not in the document until it is stored: storing it
  // now makes it the step to take back, as the menu said.
  StoreMainPanel();
  UndoHistory& history = DocumentHistory();
  if (!history.CanUndo()) return;
  const std::string step = history.UndoName();
  ShowPresent(history.Undo());
  ShowStatus(step.empty() ? Tr("Undone") : TrFormat("Undone: %s", Tr(step)));
}

void RedoCommand() {
  // A pending panel change is a new change: stored, it drops what could be
  // redone, so Redo was not offered.
  StoreMainPanel();
  UndoHistory& history = DocumentHistory();
  if (!history.CanRedo()) return;
  const std::string step = history.RedoName();
  ShowPresent(history.Redo());
  ShowStatus(step.empty() ? Tr("Redone") : TrFormat("Redone: %s", Tr(step)));
}

void RefreshEditMenu() {
  MainWindow* window = TheMainWindow();
  if (window == nullptr) return;
  const UndoHistory& history = DocumentHistory();
  const bool pending = PanelHasPendingChanges();
  const std::string undo_step =
      pending ? std::string(kPendingPanelStep) : history.UndoName();
  const std::string redo_step = pending ? std::string() : history.RedoName();
  window->SetMenuItemText(kCmdUndo, UndoItemText(undo_step));
  window->EnableMenuItem(kCmdUndo, pending || history.CanUndo());
  window->SetMenuItemText(kCmdRedo, RedoItemText(redo_step));
  window->EnableMenuItem(kCmdRedo, !pending && history.CanRedo());
}

void ConnectEditMenu() {
  SetPanelEditHandler(RefreshEditMenu);
  RefreshEditMenu();
}

}  // namespace corvane
