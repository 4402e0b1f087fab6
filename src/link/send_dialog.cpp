// DlgWriteFT51: the clone send dialog, with the radio's "In" mode steps and
// the template choice; its procedure drives a CloneSender out to the port.
#include "link/send_dialog.h"

#include <memory>
#include <new>
#include <utility>

#include "document/radio_doc.h"
#include "link/send_done_dialog.h"
#include "link/serial_port.h"
#include "link/template_fields.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"
#include "session/app_settings.h"
#include "session/document_files.h"
#include "session/radio_files.h"
#include "session/transfer_progress.h"

namespace corvane {

// The resource is built on the first call and shared by later ones, so callers get a reference
// that stays valid for the whole run.
const DialogResource& DlgWriteFT51() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgWriteFT51";
    r.caption = "Write FT-51";
    r.centred = true;
    const int row =
        InstructionLines(r, 0,
                         {
                             "Start the FT51 \"In\" mode:",
                             "1. Turn on FT51 while pressing the F/M key.",
                             "2. Verify the FT51 display shows clone mode.",
                             "3. Press the FT51 Down Arrow key.",
                             "4. Set template fields to match radio.",
                             "5. Click the OK button.",
                         },
                         3);
    // The controls take four consecutive rows counted from `row`: check box, template, bar,
    // buttons. A row inserted between them means shifting the constants of those after it.
    const int template_row = row + 1;
    const int bar_row = row + 2;
    const int button_row = row + 3;
    AddControls(
        r,
        {
            // The choice on a row of its own, Browse Template right
            // after it, then the template it names.
            CheckBox(kUseTemplateCheck, "Use template file", {row, 0, 1, 3}),
            Button(kBrowseTemplateButton, "Browse Template", {template_row, 0}),
            Static(kLayoutIdBase + template_row,
                   "Template:", {template_row, 1}),
            Static(kTemplateLabel, "None", {template_row, 2}),
            OwnerDrawn(kProgressControlId, "Transfer progress",
                       {bar_row, 0, 1, 3}),
            DefaultButton(kIdOk, "OK", {button_row, 0}),
            Button(kIdCancel, "Cancel", {button_row, 1}),
            Button(kIdHelp, "Help", {button_row, 2}),
        });
    return r;
  }();
  return resource;
}

// The settings are copied into the controls before the port is armed. With `sender_` empty, timer
// ticks do nothing until OK creates one.
void DLGPROCWRITEFT51::OnInit(DialogContext& dlg) {
  ProgressStart(dlg, kProgressControlId, kTransferProgressRange);
  dlg.SetItemText(kTemplateLabel, TemplateLabel(AppSettings().TemplateFile));
  use_template_stored_ = AppSettings().UseTemplate;
  dlg.SetChecked(kUseTemplateCheck, use_template_stored_);
  sender_.reset();
  // A dialog that cannot be armed ends at once with -1, which SendImage treats as nothing sent.
  if (!Arm(dlg)) Finish(dlg, -1);
}

void DLGPROCWRITEFT51::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked || ended()) return;
  switch (id) {
    case kIdOk:
      // An existing sender means the transfer is running, so a further OK must not merge the
      // template again or start over.
      if (!sender_) OnOk(dlg);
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
  // Before OK there is no sender to ask for the message, so the fixed hang-up text stands in.
  if ((flags & kNotifyHangUp) != 0)
    FailTransfer(dlg, sender_ ? sender_->HangUp().message : kSendHangUpMessage);
}

// Saves the check box, merges the template into the image and creates the sender, in that order.
// The sender comes last because its existence is what lets OnTimer start writing. A refused
// template returns before that point and leaves OK usable for another try.
void DLGPROCWRITEFT51::OnOk(DialogContext& dlg) {
  AppSettingsState& settings = AppSettings();
  const bool use_template = dlg.IsChecked(kUseTemplateCheck);
  settings.UseTemplate = use_template;
  // The settings file is written just when the box differs from it. Say it opened as on and OK was
  // refused for lack of a template: unchecking the box and pressing OK writes "off" once, and the
  // stored copy follows.
  if (use_template != use_template_stored_) {
    SetUseTemplateSetting(use_template);
    use_template_stored_ = use_template;
  }

  if (settings.UseTemplate) {
    // A refused template keeps the dialog open; should the operator give
    // up now, the refusal is why nothing was sent.
    if (settings.TemplateFile.empty()) {
      ShowOutcome(
          dlg,
          Outcome::Failed(FailureKind::kNoTemplate,
                          {kNoTemplateMessage, {}, kProductName, Icon::kNone}));
      return;
    }
    // The template is read into a document of its own, so a file that fails to load leaves
    // `image_` untouched. With std::nothrow a failed allocation gives null, which is reported as
    // an outcome.
    std::unique_ptr<RadioDoc> buffer(new (std::nothrow) RadioDoc());
    if (buffer == nullptr) {
      ShowOutcome(dlg,
                  Outcome::Failed(
                      FailureKind::kOutOfMemory,
                      {kOutOfMemoryMessage, {}, kProductName, Icon::kNone}));
      // Unlike a refused template, this ends the dialog, as browsing for another file would not
      // help.
      Disarm(dlg);
      Finish(dlg, -1);
      return;
    }
    // The reader explains itself when the file is unusable; the operator
    // may then browse again or switch the template off.
    const Outcome loaded =
        LoadTemplateFile(&dlg, *buffer, settings.TemplateFile);
    if (!loaded) {
      SetOutcome(loaded);
      return;
    }
    // This changes the caller's buffer in place, so after SendImage it holds the combined image.
    ApplyTemplate(image_, buffer->Image());
  }
  // This replaces a refusal left by an earlier OK. From here on, leaving before the last byte
  // counts as a cancel and not as a template problem.
  SetOutcome(Outcome::Cancelled());

  // The image is settled now, so the controls that could change the template choice are locked
  // while it goes out.
  dlg.Enable(kUseTemplateCheck, false);
  dlg.Enable(kBrowseTemplateButton, false);
  dlg.Enable(kIdOk, false);
  sender_.emplace(image_);
}

void DLGPROCWRITEFT51::OnBrowse(DialogContext& dlg) {
  FileDialogRequest request = RadioFileRequest(kTemplateChooserTitle);
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(&dlg, request);
  if (choice) SetTemplateFileSetting(choice->path);
  // The label is read back from the settings, so after a cancelled chooser it still names the
  // earlier template.
  dlg.SetItemText(kTemplateLabel, TemplateLabel(AppSettings().TemplateFile));
}

void DLGPROCWRITEFT51::OnTimer(DialogContext& dlg, int timer_id) {
  if (timer_id == kTransferTimerId && sender_ && !ended()) SendTick(dlg);
}

// One round of the transfer: Tick advances the sender, the port is offered the pending bytes, and
// Wrote learns how many were taken. Show then acts on the step that Wrote answers, which decides
// whether the dialog goes on.
void DLGPROCWRITEFT51::SendTick(DialogContext& dlg) {
  if (sender_->Tick().kind == LinkStep::Kind::kProgress)
    ProgressSet(sender_->count());
  // One write per tick; what the port does not take waits for the next.
  const std::vector<std::uint8_t>& bytes = sender_->pending();
  std::string reason;
  const int taken = TheSerialDriver().Write(
      PortHandle(), bytes.data(), static_cast<int>(bytes.size()), &reason);
  Show(dlg, sender_->Wrote(taken, reason));
}

// Failed and done end the transfer; a step of another kind leaves the dialog open for the next
// tick. Done must finish with 0, the one result SendImage reads as sent.
void DLGPROCWRITEFT51::Show(DialogContext& dlg, const LinkStep& step) {
  if (step.kind == LinkStep::Kind::kFailed) {
    FailTransfer(dlg, step.message);
  } else if (step.kind == LinkStep::Kind::kDone) {
    Disarm(dlg);
    Finish(dlg, 0);
  }
}

Outcome SendImage(Window* owner, std::uint8_t* image) {
  DLGPROCWRITEFT51 proc(image);
  const int result = TheUi().RunDialog(owner, DlgWriteFT51(), proc);
  // The progress state holds a plain pointer to the dialog, which must be dropped now that the
  // dialog has ended.
  ProgressRelease();
  // A dialog that ended early without recording a reason is turned into Cancelled, so the caller
  // does not take an unsent image for a sent one.
  if (result != 0)
    return proc.outcome().ok() ? Outcome::Cancelled() : proc.outcome();
  DLGPROCWRITEFT51DONE done;
  TheUi().RunDialog(owner, DlgWriteFT51Done(), done);
  return Outcome::Ok();
}

}  // namespace corvane
