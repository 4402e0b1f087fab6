/*
 * Compares radio images and shows the differences: the open document, a chosen file, what a send
 * would put out, and the newest backups of reads and sends. Each command first gathers both sides,
 * stopping at the first one it cannot get, then passes the lines to ShowComparison under a heading
 * that names the direction. The first document of a comparison is the starting point and the
 * second the result, so swapping them would contradict the heading.
 */
#include "link/compare_commands.h"

#include <memory>
#include <vector>

#include "link/clone_commands.h"
#include "link/compare_dialog.h"
#include "link/send_dialog.h"
#include "link/template_fields.h"
#include "link/transfer_backups.h"
#include "model/document_difference.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"
#include "session/document_files.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/radio_files.h"

namespace corvane {
namespace {

std::string WithArguments(const char* format, const std::string& first,
                          const std::string& second) {
  std::string text = Tr(format);
  // A translation may take the two in the other order.
  const std::size_t first_at = text.find("%1$s");
  const std::size_t second_at = text.find("%2$s");
  if (first_at != std::string::npos && second_at != std::string::npos) {
    // The later placeholder is filled first, because replacing the earlier one would shift the
    // other's offset. In "%1$s in %2$s" the second sits at 8, and a date put in at 0 would move
    // it.
    if (first_at < second_at) {
      text.replace(second_at, 4, second);
      text.replace(first_at, 4, first);
    } else {
      text.replace(first_at, 4, first);
      text.replace(second_at, 4, second);
    }
    return text;
  }
  // Plain %s placeholders are filled from left to right; a text with fewer of them drops the
  // arguments left over.
  for (const std::string* argument : {&first, &second}) {
    const std::size_t at = text.find("%s");
    if (at == std::string::npos) break;
    text.replace(at, 2, *argument);
  }
  return text;
}

void Tell(Window* owner, const char* text) {
  TheUi().MessageBox(owner, text, kProductName, Icon::kInformation,
                     Buttons::kOk);
}

// The count is used twice: to choose the singular or plural form and to fill its %d.
std::string Places(std::size_t count) {
  return FormatText(
      TrPlural("%d place", "%d places", static_cast<unsigned long>(count)),
      static_cast<int>(count));
}

}  // namespace

Outcome OutgoingDocument(Window* owner, const RadioDoc& doc, RadioDoc& out) {
  // Copied before the template is looked at: with the template off this is the whole result, and a
  // template that fails to load leaves the plain copy in out.
  out = doc;
  const AppSettingsState& settings = AppSettings();
  if (!settings.UseTemplate) return Outcome::Ok();
  if (settings.TemplateFile.empty())
    return Show(
        owner,
        Outcome::Failed(FailureKind::kNoTemplate,
                        {kNoTemplateMessage, {}, kProductName, Icon::kNone}));
  std::unique_ptr<RadioDoc> buffer(new RadioDoc());
  const Outcome loaded =
      LoadTemplateFile(owner, *buffer, settings.TemplateFile);
  if (!loaded) return loaded;
  ApplyTemplate(out.Image(), buffer->Image());
  return Outcome::Ok();
}

std::optional<BackupFile> LoadNewestBackup(Window* owner, BackupKind kind,
                                           RadioDoc& out) {
  const std::optional<BackupFile> newest =
      NewestBackup(BackupDirectory(), kind);
  if (!newest) {
    Tell(owner, kind == BackupKind::kRead ? kNoReadKept : kNoSendKept);
    return std::nullopt;
  }
  if (!LoadRadioFile(owner, out, newest->path)) return std::nullopt;
  return newest;
}

void CompareWithCommand() {
  Window* owner = MainOwner();
  FileDialogRequest request = RadioFileRequest(kCompareWithTitle);
  request.must_exist = true;
  // A document from the radio is compared most often with another read.
  if (Files().FromRadio) request.initial_dir = BackupDirectory();
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(owner, request);
  if (!choice) return;
  std::unique_ptr<RadioDoc> other(new RadioDoc());
  if (!LoadRadioFile(owner, *other, choice->path)) return;
  // The scope here is the document, unlike the comparisons with a read or sent image, which use
  // kImage.
  ShowComparison(
      owner,
      TrFormat("From the open document (%s) to %s:", Files().FileTitle,
               choice->title),
      DescribeDifference(CurrentDoc(), *other, CompareScope::kDocument));
}

void CompareWithLastReadCommand() {
  Window* owner = MainOwner();
  std::unique_ptr<RadioDoc> outgoing(new RadioDoc());
  // Built first, so a template that cannot be used ends the command before a backup is looked for.
  if (!OutgoingDocument(owner, CurrentDoc(), *outgoing)) return;
  std::unique_ptr<RadioDoc> read(new RadioDoc());
  const std::optional<BackupFile> backup =
      LoadNewestBackup(owner, BackupKind::kRead, *read);
  if (!backup) return;
  ShowComparison(owner,
                 TrFormat("What sending now would change in the radio as "
                          "read on %s:",
                          BackupDateText(*backup)),
                 DescribeDifference(*read, *outgoing, CompareScope::kImage));
}

void VerifyRadioCommand() {
  Window* owner = MainOwner();
  std::unique_ptr<RadioDoc> sent(new RadioDoc());
  // Loaded before the port is touched: without a sent image there is nothing to compare a read
  // with, and the operator is spared the transfer.
  const std::optional<BackupFile> backup =
      LoadNewestBackup(owner, BackupKind::kSent, *sent);
  if (!backup) return;
  if (!PortReady(owner)) return;
  // Read as Get reads, into ScratchDoc: the open document stays.
  if (!Show(owner, ReceiveNewDocument(owner))) return;
  const RadioDoc read = ScratchDoc();
  // Runs before the comparison, so it covers a read that matches as well as one that differs.
  KeepTransferBackup(owner, read, BackupKind::kRead);
  const DocumentDifference difference =
      CompareDocuments(*sent, read, CompareScope::kImage);
  if (difference.Same()) {
    Tell(owner, kRadioHoldsWhatWasSent);
    return;
  }
  ShowComparison(owner,
                 TrFormat("The radio differs from the image sent on %s:",
                          BackupDateText(*backup)),
                 DifferenceLines(*sent, read, difference));
}

// With no backup, an unreadable one or no difference, this returns without asking. It has no
// result, so the caller cannot take the answer as leave to send or not.
void OfferComparisonBeforeSend(Window* owner, const RadioDoc& doc) {
  // The question's text states that the template is off, so it must not be reached with the
  // template on.
  if (AppSettings().UseTemplate) return;
  const std::optional<BackupFile> backup =
      NewestBackup(BackupDirectory(), BackupKind::kRead);
  if (!backup) return;
  std::unique_ptr<RadioDoc> read(new RadioDoc());
  // A backup that cannot be read is no reason to hold the send up.
  if (!ReadRdfFile(*read, backup->path).ok()) return;
  const DocumentDifference difference =
      CompareDocuments(*read, doc, CompareScope::kImage);
  if (difference.Same()) return;
  // These lines serve twice: their number goes into the question and, on Yes, the same list is
  // shown, so the two agree.
  const std::vector<std::string> lines =
      DifferenceLines(*read, doc, difference);
  const std::string question =
      WithArguments(kCompareBeforeSendQuestion, BackupDateText(*backup),
                    Places(lines.size()));
  if (TheUi().MessageBox(owner, question, kProductName, Icon::kQuestion,
                         Buttons::kYesNo) != Answer::kYes)
    return;
  ShowComparison(owner,
                 TrFormat("What sending would change in the radio as read "
                          "on %s:",
                          BackupDateText(*backup)),
                 lines);
}

}  // namespace corvane
