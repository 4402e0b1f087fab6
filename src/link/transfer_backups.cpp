/*
 * Keeps transferred images as backup files and lets one of them become the template for sending.
 * KeepTransferBackup answers a path that OfferBackupAsTemplate can take, where an empty path means
 * no file and therefore no question. A template accepted there is stored in the settings, and
 * PruneOldBackups hands that same path to PruneBackups.
 */
#include "link/transfer_backups.h"

#include <ctime>

#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"

namespace corvane {
namespace {

constexpr const char* kBackupFailed =
    TrLater("The transfer succeeded, but its backup could not be written.\n\n");
constexpr const char* kTemplateOffer = TrLater(
    "Use this radio's image as the template for sending? It is kept as %s.");

}  // namespace

std::string KeepTransferBackup(Window* owner, const RadioDoc& doc,
                               BackupKind kind) {
  if (!AppSettings().Backups) return std::string();
  const BackupResult result =
      WriteBackup(doc, kind, BackupDirectory(), std::time(nullptr));
  // A path is returned just for a written file, so callers can test it for empty.
  if (result.ok()) return result.path;
  TheUi().MessageBox(owner, Tr(kBackupFailed) + result.message, kProductName,
                     Icon::kWarning, Buttons::kOk);
  return std::string();
}

void OfferBackupAsTemplate(Window* owner, const std::string& path) {
  AppSettingsState& settings = AppSettings();
  if (path.empty() || !settings.UseTemplate || !settings.TemplateFile.empty())
    return;
  std::string question = Tr(kTemplateOffer);
  const std::size_t at = question.find("%s");
  // The path is put in after translation; a translated text without "%s" is shown as it stands.
  if (at != std::string::npos) question.replace(at, 2, path);
  if (TheUi().MessageBox(owner, question, kProductName, Icon::kQuestion,
                         Buttons::kYesNo) != Answer::kYes)
    return;
  SetTemplateFileSetting(path);
}

void PruneOldBackups() {
  if (!AppSettings().Backups) return;
  // The template chosen from the backups is the operator's file now.
  PruneBackups(BackupDirectory(), AppSettings().BackupDays, std::time(nullptr),
               AppSettings().TemplateFile);
}

}  // namespace corvane
