#include "cli/transfer_commands.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>

#include "cli/document_commands.h"
#include "cli/exit_status.h"
#include "cli/output_path.h"
#include "cli/progress_line.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "link/clone_commands.h"
#include "link/compare_commands.h"
#include "link/link_dialog_proc.h"
#include "link/port_devices.h"
#include "link/send_dialog.h"
#include "link/serial_port.h"
#include "link/transfer_backups.h"
#include "model/channel_summary.h"
#include "model/document_difference.h"
#include "platform/translation.h"
#include "session/app_settings.h"
#include "session/documents.h"
#include "session/radio_files.h"
#include "session/transfer_progress.h"

namespace corvane {
namespace {

constexpr const char* kReadDialog = "DlgReadFT51";
constexpr const char* kWriteDialog = "DlgWriteFT51";
constexpr const char* kWriteDoneDialog = "DlgWriteFT51Done";
constexpr long long kRedrawMs = 200;

// Points the port at what --port names: a COMn of the [Ports] settings,
// or a device path, which messages then name as it was given.
void ChoosePort(const std::string& port) {
  if (const std::optional<int> number = ComPortNumber(port)) {
    AppSettings().Com = *number;
    UsePortDevicePath(std::string());
    return;
  }
  AppSettings().Com = 1;
  UsePortDevicePath(port);
}

// What a signal left behind, said in one line before the exit.
constexpr const char* kGetInterrupted =
    TrLater("interrupted; nothing was written");
constexpr const char* kSendInterrupted =
    TrLater("interrupted; the radio did not receive the whole image");

int InterruptStatus(TerminalUi& ui, const char* what_is_left) {
  ui.EndStatus();
  ui.Say(Tr(what_is_left));
  return ui.interrupted() == SIGTERM ? kExitTerminated : kExitInterrupted;
}

// Draws the progress bar while a transfer dialog runs and, for a receive,
// gives up when the radio does not start within the wait.
class TransferWatch {
 public:
  TransferWatch(TerminalUi& ui, int wait_ms) : ui_(ui), wait_ms_(wait_ms) {}

  void Opened() {
    started_ = listening_since_ = ui_.now_ms();
    messages_seen_ = ui_.messages().size();
  }
  void Turn(TerminalDialog& dlg) {
    const long long now = ui_.now_ms();
    // After a Retry the radio is started again: the clock starts again.
    if (ui_.messages().size() != messages_seen_) {
      messages_seen_ = ui_.messages().size();
      started_ = listening_since_ = now;
    }
    const TransferProgress& progress = Progress();
    if (wait_ms_ > 0) {
      if (progress.position > 0) {
        listening_since_ = now;
      } else if (now - listening_since_ >= wait_ms_) {
        ui_.EndStatus();
        ui_.Say(TrFormat("The radio did not start sending within %d s.",
                         static_cast<int>(wait_ms_ / 1000)));
        ui_.Say(
            Tr("corvane-cli check --listen 30, with the same --port, can look "
               "for the cause."));
        dlg.Close();
        return;
      }
    }
    // Redrawn when the percentage moves, and a few times a second for the
    // clock, not at every byte.
    if (progress.percent == shown_percent_ && now - drawn_ms_ < kRedrawMs)
      return;
    shown_percent_ = progress.percent;
    drawn_ms_ = now;
    ui_.ShowStatus(ProgressLine(
        progress.percent, std::min<int>(progress.position, kCloneImageSize),
        kCloneImageSize, (now - started_) / 1000.0));
  }

 private:
  TerminalUi& ui_;
  int wait_ms_;  // 0: no limit (a send)
  long long started_ = 0;
  long long listening_since_ = 0;
  std::size_t messages_seen_ = 0;
  int shown_percent_ = -1;
  long long drawn_ms_ = 0;
};

// Opens the port named by --port; the exit status when that fails or a
// signal came during the pause after opening, else kExitDone.
int OpenNamedPort(const CliOptions& options, TerminalUi& ui,
                  const char* what_is_left) {
  ChoosePort(options.port);
  const Outcome opened =
      Show(nullptr, TryOpenPort(nullptr, kCloneLineSettings));
  if (!opened)
    return ui.interrupted() != 0 ? InterruptStatus(ui, what_is_left)
                                 : ExitStatusFor(opened);
  if (ui.interrupted() != 0) {
    ClosePort();
    return InterruptStatus(ui, what_is_left);
  }
  return kExitDone;
}

// The template for this run only: the settings file is not changed.
void UseTemplateOptions(const CliOptions& options) {
  AppSettingsState& settings = AppSettings();
  if (!options.template_file.empty()) {
    settings.TemplateFile = options.template_file;
    settings.UseTemplate = true;
  } else if (options.no_template) {
    settings.UseTemplate = false;
  }
}

constexpr const char* kNoTemplateAdvice =
    TrLater("Name one with --template FILE, or send without: --no-template.");

}  // namespace

// Reads the radio into ScratchDoc through the receive dialog, watching the
// wait limit: kExitDone once the image has arrived, else the exit status.
int ReadRadioIntoScratch(const CliOptions& options, TerminalUi& ui) {
  TransferWatch watch(ui, options.wait_seconds * 1000);
  TerminalUi::DialogDriver driver;
  driver.on_open = [&](TerminalDialog&) { watch.Opened(); };
  driver.on_loop = [&](TerminalDialog& dlg) { watch.Turn(dlg); };
  ui.OnDialog(kReadDialog, driver);
  const int opened = OpenNamedPort(options, ui, kGetInterrupted);
  if (opened != kExitDone) return opened;
  const Outcome received = ReceiveNewDocument(nullptr);
  ClosePort();
  if (!received)
    return ui.interrupted() != 0 ? InterruptStatus(ui, kGetInterrupted)
                                 : ExitStatusFor(received);
  return kExitDone;
}

int RunGet(const CliOptions& options, TerminalUi& ui) {
  const std::string problem = OutputFileProblem(options.output);
  if (!problem.empty()) {
    Show(nullptr, Outcome::Failed(FailureKind::kFile,
                                  {TextWithArgument("Cannot create file:\n%s",
                                                    options.output),
                                   {problem},
                                   kProductName,
                                   Icon::kError}));
    return kExitFileProblem;
  }
  const int radio_read = ReadRadioIntoScratch(options, ui);
  if (radio_read != kExitDone) return radio_read;
  CurrentDoc() = ScratchDoc();

  // Saved as Save As saves it, through a temporary file renamed over the
  // target; the backup first, so that a file that cannot be written then
  // does not lose the read.
  BuildChannelSummary(CurrentDoc());
  const std::string backup =
      KeepTransferBackup(nullptr, CurrentDoc(), BackupKind::kRead);
  if (const Outcome written = WriteRadioFile(nullptr, options.output);
      !written) {
    if (!backup.empty())
      ui.Say(TrFormat("The radio's image was kept in %s.", backup));
    return ExitStatusFor(written);
  }
  ui.Say(TrFormat("The radio's image was saved in %s.", options.output));
  return kExitDone;
}

int RunSend(const CliOptions& options, TerminalUi& ui) {
  if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
    return ExitStatusFor(opened);
  UseTemplateOptions(options);

  TransferWatch watch(ui, 0);
  TerminalUi::DialogDriver send;
  // The radio waits in its clone "In" mode already: OK at once. A
  // template the dialog refuses leaves OK enabled and says why.
  send.quiet = true;
  send.on_open = [&](TerminalDialog& dlg) {
    watch.Opened();
    dlg.Click(kIdOk);
    if (!dlg.ended() && dlg.IsEnabled(kIdOk)) dlg.Close();
  };
  send.on_loop = [&](TerminalDialog& dlg) { watch.Turn(dlg); };
  ui.OnDialog(kWriteDialog, send);
  TerminalUi::DialogDriver done;
  done.on_open = [](TerminalDialog& dlg) { dlg.Click(kIdOk); };
  ui.OnDialog(kWriteDoneDialog, done);

  const int opened = OpenNamedPort(options, ui, kSendInterrupted);
  if (opened != kExitDone) return opened;
  const Outcome sent = SendCurrentDocument(nullptr);
  ClosePort();
  if (sent) return kExitDone;
  if (ui.interrupted() != 0) return InterruptStatus(ui, kSendInterrupted);
  // The dialog's advice names its buttons; here the options do that job.
  if (sent.failure == FailureKind::kNoTemplate) ui.Say(kNoTemplateAdvice);
  return ExitStatusFor(sent);
}

int RunVerify(const CliOptions& options, TerminalUi& ui, std::FILE* out) {
  // What the radio should hold.
  static RadioDoc expected;
  if (!options.files.empty()) {
    if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
      return ExitStatusFor(opened);
    UseTemplateOptions(options);
    if (const Outcome built = OutgoingDocument(nullptr, CurrentDoc(), expected);
        !built) {
      if (built.failure == FailureKind::kNoTemplate) ui.Say(kNoTemplateAdvice);
      return ExitStatusFor(built);
    }
  } else if (!LoadNewestBackup(nullptr, BackupKind::kSent, expected)) {
    return kExitFileProblem;
  }

  const int radio_read = ReadRadioIntoScratch(options, ui);
  if (radio_read != kExitDone) return radio_read;
  ui.EndStatus();
  // Kept as every read is, before anything is said about it.
  const RadioDoc read = ScratchDoc();
  KeepTransferBackup(nullptr, read, BackupKind::kRead);

  const DocumentDifference difference =
      CompareDocuments(expected, read, CompareScope::kImage);
  if (difference.Same()) {
    std::fprintf(out, "%s\n", Tr(kRadioHoldsWhatWasSent));
    return kExitDone;
  }
  for (const std::string& line : DifferenceLines(expected, read, difference))
    std::fprintf(out, "%s\n", VisibleText(line).c_str());
  return kExitDifferent;
}

}  // namespace corvane
