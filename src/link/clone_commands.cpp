#include "link/clone_commands.h"

#include "document/radio_doc.h"
#include "link/compare_commands.h"
#include "link/receive_dialog.h"
#include "link/send_dialog.h"
#include "link/serial_port.h"
#include "link/transfer_backups.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/document_files.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/transfer_progress.h"

namespace corvane {
namespace {

constexpr const char* kReceiveStepName = TrLater("Get Data");

}  // namespace

bool PortReady(Window* owner) {
  if (IsPortOpen()) return true;
  SetupPort(owner, kCloneLineSettings);
  return IsPortOpen();
}

void GetDataCommand() {
  Window* owner = MainOwner();
  if (!PromptSaveChanges(owner)) return;
  // The open document, its file and its history stay as they are until the
  // radio's image has arrived whole: a Get that is cancelled or fails
  // changes nothing. The dialog has told the operator why.
  if (!PortReady(owner)) return;
  const Outcome received = Show(owner, ReceiveNewDocument(owner));
  if (!received) {
    // Given up before the radio sent anything: say where to look next.
    if (received.failure == FailureKind::kCancelled && Progress().position == 0)
      ShowStatus(kNothingHeardStatus);
    return;
  }

  // Only now the new document begins, and the radio's image fills it.
  NewDocument();
  RadioDoc& doc = CurrentDoc();
  doc = ScratchDoc();
  Files().ModifiedFlag = true;
  Files().FromRadio = true;
  // The received image is one undo step from the new document.
  RecordChange(kReceiveStepName);
  // Said where the operator looks (and a screen reader hears it as the
  // window comes back): the radio's contents are a new, unsaved document.
  NotifyDocumentReplaced(kReceivedStatus);
  // The radio's contents as they came, before anything is edited.
  OfferBackupAsTemplate(owner,
                        KeepTransferBackup(owner, doc, BackupKind::kRead));
}

void SendDataCommand() {
  Window* owner = MainOwner();
  StorePendingEdits();
  // Without the template the bytes no editor shows go out as the document
  // holds them: the operator may look first at what that changes.
  OfferComparisonBeforeSend(owner, CurrentDoc());
  if (PortReady(owner)) Show(owner, SendCurrentDocument(owner));
}

Outcome ReceiveNewDocument(Window* owner) {
  InitRadioDoc(ScratchDoc());
  Outcome received = ReceiveImage(owner, ScratchDoc().Image());
  if (received) TakeNamesFromAlphaTags(ScratchDoc());
  return received;
}

Outcome SendCurrentDocument(Window* owner) {
  ScratchDoc() = CurrentDoc();
  // ScratchDoc then holds the image as it went out, template merged in.
  Outcome sent = SendImage(owner, ScratchDoc().Image());
  if (sent) KeepTransferBackup(owner, ScratchDoc(), BackupKind::kSent);
  return sent;
}

}  // namespace corvane
