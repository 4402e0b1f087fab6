/*
 * Sends an image to the radio from a dialog driven by timer ticks, then confirms with a second
 * box. SendImage puts the image pointer in the shared link session before the dialog opens,
 * because the template step and SendTick both reach the image through it. OnInit starts the
 * session, OnOk merges the template and sets sending_, and from then on each tick makes one write.
 * The dialog finishes with 0 once the port has taken the checksum byte, and SendImage reports
 * success on that result alone.
 */
#include "link/clone_send.h"

#include <algorithm>
#include <memory>
#include <new>

#include "app/app_settings.h"
#include "app/file_commands.h"
#include "app/radio_files.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "editors/main_panel.h"
#include "link/clone_commands.h"
#include "link/serial_port.h"
#include "link/template_fields.h"
#include "link/transfer_progress.h"
#include "model/clone_image_layout.h"
#include "platform/main_owner.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr int kHelpCloneSend = 103;
constexpr int kHelpSendCompleted = 104;

constexpr int kUseTemplateCheck = 102;
constexpr int kBrowseTemplateButton = 103;
constexpr int kTemplateLabel = 104;

// Pacing: the lead bytes alone, the two side blocks 16 bytes a tick, and
// from the general settings at 0x7E7 on 56 bytes a tick.
constexpr int kLeadChunk = 7;
constexpr int kSideBlockChunk = 16;
constexpr int kSettingsStart = kGeneral1Offset;
constexpr int kTailChunk = 56;

constexpr const char* kSendHangUpMessage =
    "The serial port stopped responding (the cable may have been "
    "unplugged).\nThe radio did not receive the whole image; send it again.";

}  // namespace

// The count moves from chunk border to chunk border: 7 + 126 * 16 = 2023, which is 0x7E7, so the
// 16-byte steps need no cap. From there 32 chunks of 56 leave 54 bytes, and the min keeps the last
// chunk inside the image.
int SendChunkSize(int sent) {
  if (sent < kLeadChunk) return kLeadChunk - sent;
  if (sent < kSettingsStart) return kSideBlockChunk;
  return std::min(kTailChunk, kCloneImageSize - sent);
}

std::string SendWriteFailedMessage(const std::string& reason) {
  std::string text = "The serial port refused the data";
  if (!reason.empty()) text += " (" + reason + ")";
  return text + ".\nThe radio did not receive the whole image; send it again.";
}

void DLGPROCWRITEFT51::OnInit(DialogContext& dlg) {
  dlg.CenterOverOwner();
  ProgressStart(dlg, kProgressControlId, kTransferProgressRange);
  dlg.SetItemText(kTemplateLabel, TemplateLabel(AppSettings().TemplateFile));
  use_template_stored_ = AppSettings().UseTemplate;
  dlg.SetChecked(kUseTemplateCheck, use_template_stored_);
  sending_ = false;
  // SendTick adds to this sum chunk by chunk, so it must start from zero for each dialog.
  TheLinkSession().checksum = 0;
  if (!StartLinkSession(dlg, *this)) Finish(dlg, -1);
}

void DLGPROCWRITEFT51::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked || ended()) return;
  switch (id) {
    case kIdOk:
      // A second OK during the transfer would merge the template into an image that is already
      // partly sent.
      if (!sending_) OnOk(dlg);
      break;
    case kIdCancel:
      OnClose(dlg);
      break;
    case kBrowseTemplateButton:
      OnBrowse(dlg);
      break;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpCloneSend});
      break;
    default:
      break;
  }
}

void DLGPROCWRITEFT51::OnCommNotify(DialogContext& dlg, int flags) {
  if (ended()) return;
  const int port = PortHandle();
  // The radio sends nothing while it listens: whatever arrives is noise.
  if ((flags & kNotifyReceived) != 0)
    TheSerialDriver().Flush(port, SerialQueue::kReceive);
  if ((flags & kNotifyEvent) != 0) TheSerialDriver().TakeErrorEvent(port);
  if ((flags & kNotifyHangUp) != 0) FailTransfer(dlg, kSendHangUpMessage);
}

// Every early return leaves sending_ false, so no byte goes out. After a missing or unusable
// template the dialog stays open with its controls enabled; the failed allocation closes it with
// -1.
void DLGPROCWRITEFT51::OnOk(DialogContext& dlg) {
  AppSettingsState& settings = AppSettings();
  settings.UseTemplate = dlg.IsChecked(kUseTemplateCheck);
  if (settings.UseTemplate != use_template_stored_) {
    TheUi().Settings().Write(kSettingsSection, "UseTemplate",
                             settings.UseTemplate ? "1" : "0");
    use_template_stored_ = settings.UseTemplate;
  }

  if (settings.UseTemplate) {
    if (settings.TemplateFile.empty()) {
      TheUi().MessageBox(&dlg, kNoTemplateMessage, kProductName, Icon::kNone,
                         Buttons::kOk);
      return;
    }
    std::unique_ptr<RadioDoc> buffer(new (std::nothrow) RadioDoc());
    if (buffer == nullptr) {
      TheUi().MessageBox(&dlg, kOutOfMemoryMessage, kProductName, Icon::kNone,
                         Buttons::kOk);
      StopLinkSession(dlg, nullptr);
      Finish(dlg, -1);
      return;
    }
    // The reader explains itself when the file is unusable; the operator
    // may then browse again or switch the template off.
    if (!LoadRadioFile(&dlg, *buffer, settings.TemplateFile)) return;
    // Changes the target image in place, so it has to come before sending_ lets the ticks read
    // from it. The checksum is summed from these merged bytes as they are queued.
    ApplyTemplate(TheLinkSession().target, buffer->Image());
  }

  dlg.Enable(kUseTemplateCheck, false);
  dlg.Enable(kBrowseTemplateButton, false);
  dlg.Enable(kIdOk, false);
  sending_ = true;
}

void DLGPROCWRITEFT51::OnBrowse(DialogContext& dlg) {
  FileDialogRequest request = RadioFileRequest(kTemplateChooserTitle);
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(&dlg, request);
  // The choice is stored at once, whether or not OK follows; a cancelled chooser leaves the old
  // path in force.
  if (choice) {
    AppSettings().TemplateFile = choice->path;
    TheUi().Settings().Write(kSettingsSection, "TemplateFile", choice->path);
  }
  dlg.SetItemText(kTemplateLabel, TemplateLabel(AppSettings().TemplateFile));
}

void DLGPROCWRITEFT51::OnTimer(DialogContext& dlg, int timer_id) {
  // Ticks that come before OK has set sending_ do nothing.
  if (timer_id == kTransferTimerId && sending_ && !ended()) SendTick(dlg);
}

void DLGPROCWRITEFT51::SendTick(DialogContext& dlg) {
  LinkSession& s = TheLinkSession();
  // A new chunk is queued only when the last one is gone. If the port takes 40 of 56 bytes, the
  // next tick offers the other 16 and neither the count nor the sum moves, so each byte is summed
  // once.
  if (unsent_.empty()) {
    if (s.TransferCount < kCloneImageSize) {
      const int size = SendChunkSize(s.TransferCount);
      const std::uint8_t* chunk = s.target + s.TransferCount;
      for (int i = 0; i < size; ++i)
        s.checksum = static_cast<std::uint8_t>(s.checksum + chunk[i]);
      unsent_.assign(chunk, chunk + size);
      // Counts bytes queued, not bytes the port has taken, so the progress shown can run ahead of
      // the port by up to one chunk.
      s.TransferCount = static_cast<std::int16_t>(s.TransferCount + size);
      ProgressSet(s.TransferCount);
    } else {
      unsent_.assign(1, s.checksum);
      checksum_queued_ = true;
    }
  }

  // One write per tick; what the port does not take waits for the next.
  std::string reason;
  const int taken = TheSerialDriver().Write(
      PortHandle(), unsent_.data(), static_cast<int>(unsent_.size()), &reason);
  if (taken < 0) {
    FailTransfer(dlg, SendWriteFailedMessage(reason));
    return;
  }
  unsent_.erase(unsent_.begin(),
                unsent_.begin() + std::min<std::size_t>(taken, unsent_.size()));
  // unsent_ also runs empty after an image chunk; checksum_queued_ tells the end of the stream
  // from those pauses.
  if (unsent_.empty() && checksum_queued_) {
    StopLinkSession(dlg, nullptr);
    Finish(dlg, 0);
  }
}

void DLGPROCWRITEFT51DONE::OnInit(DialogContext& dlg) { dlg.CenterOverOwner(); }

void DLGPROCWRITEFT51DONE::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked) return;
  if (id == kIdOk)
    dlg.End(0);
  else if (id == kIdCancel)  // Escape leaves the box as its close box does
    dlg.End(-1);
  else if (id == kIdHelp)
    TheUi().Help({HelpKind::kContext, kHelpSendCompleted});
}

bool SendImage(Window* owner, std::uint8_t* image) {
  TheLinkSession().target = image;
  DLGPROCWRITEFT51 proc;
  const int result = TheUi().RunDialog(owner, "DlgWriteFT51", proc);
  ProgressRelease();
  if (result != 0) return false;
  DLGPROCWRITEFT51DONE done;
  TheUi().RunDialog(owner, "DlgWriteFT51Done", done);
  return true;
}

void SendDataCommand() {
  Window* owner = MainOwner();
  StoreMainPanel();
  // The template is merged into this copy, so the open document keeps its own bytes.
  // StoreMainPanel runs first, so that the copy includes whatever that call puts in the document.
  ScratchDoc() = CurrentDoc();
  if (!IsPortOpen()) {
    SetupPort(owner, kCloneLineSettings);
    if (!IsPortOpen()) return;
  }
  SendImage(owner, ScratchDoc().Image());
}

}  // namespace corvane
