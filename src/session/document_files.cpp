// New, Save and Save As, the save-changes prompt and the data-directory
// bookkeeping. The bytes of a file are read and written by rdf_file; this
// decides when, and what follows.
#include "session/document_files.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/splinter_repair.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "session/app_settings.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/radio_files.h"

namespace corvane {
namespace {

constexpr const char* kUntitledName = "NONAME.RDF";
constexpr const char* kSaveTitle = TrLater("Save Radio File");
constexpr const char* kSaveQuestion =
    TrLater("%s has been changed.\nSave file before closing?");
constexpr const char* kSplinterStepName = TrLater("Synthesizer Repair");
constexpr const char* kSplinterRepaired = TrLater(
    "Frequency synthesizer values corrupted by previous software version "
    "have been corrected");

// `text` in the operator's language with its "%s" replaced by `argument`,
// inserted as it stands.
std::string WithArgument(const char* text, const std::string& argument) {
  std::string message = Tr(text);
  const std::size_t at = message.find("%s");
  if (at != std::string::npos) message.replace(at, 2, argument);
  return message;
}

// The directory part of `path`: everything before its last '/' ("/" for a
// file in the root), or nothing when the path has no '/'.
std::optional<std::string> DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::string CurrentDirectory() {
  std::string buffer(4096, '\0');
  while (::getcwd(&buffer[0], buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string JoinPath(std::string dir, const std::string& name) {
  if (dir.empty()) dir = CurrentDirectory();
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + '/' + name;
}

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The settings file is written only when the directory changes.
void KeepDataDirectoryOf(const std::string& path) {
  if (const std::optional<std::string> dir = DirectoryOf(path))
    SetDataDirSetting(*dir);
}

void TieToFile(const std::string& path, const std::string& title) {
  FileState& files = Files();
  files.FileTitle = title;
  files.FilePath = path;
  files.ModifiedFlag = false;
  files.UntitledFlag = false;
  files.FromRadio = false;
  NotifyDocumentReplaced();
}

FileDialogRequest DataFileRequest(const char* title,
                                  std::vector<FileFilter> filters,
                                  const char* default_ext) {
  FileDialogRequest request;
  request.title = title;
  request.filters = std::move(filters);
  request.initial_dir = AppSettings().DataDir;
  request.default_ext = default_ext;
  return request;
}

FileDialogRequest RadioFileRequest(const char* title) {
  return DataFileRequest(title,
                         {{TrLater("Radio Files (*.rdf)"), "*.rdf"},
                          {TrLater("All files (*.*)"), "*.*"}},
                         kRadioFileExtension);
}

void NewDocument() {
  InitRadioDoc(CurrentDoc());
  ResetDocumentHistory();
  FileState& files = Files();
  files.FileTitle = kUntitledName;
  files.FilePath = JoinPath(AppSettings().DataDir, files.FileTitle);
  files.ModifiedFlag = false;
  files.UntitledFlag = true;
  files.FromRadio = false;
  NotifyDocumentReplaced();
}

bool PromptSaveChanges(Window* owner) {
  StorePendingEdits();
  if (!Files().ModifiedFlag) return true;
  switch (TheUi().MessageBox(
      owner, WithArgument(kSaveQuestion, Files().FileTitle), kProductName,
      Icon::kQuestion, Buttons::kYesNoCancel)) {
    case Answer::kYes:
      return SaveCommand();
    case Answer::kNo:
      return true;
    default:
      return false;
  }
}

bool SaveCommand() {
  StorePendingEdits();
  if (Files().UntitledFlag) return SaveAsCommand();
  BuildChannelSummary(CurrentDoc());
  if (!WriteRadioFile(MainOwner(), Files().FilePath)) return false;
  MarkDocumentSaved();
  Files().ModifiedFlag = false;
  Files().UntitledFlag = false;
  return true;
}

bool SaveAsCommand() {
  Window* owner = MainOwner();
  StorePendingEdits();
  // The summary is part of the document whether or not the dialog is then
  // cancelled; it only mirrors the image and is no change of its own.
  BuildChannelSummary(CurrentDoc());
  FileDialogRequest request = RadioFileRequest(kSaveTitle);
  request.initial_name = Files().FileTitle;
  request.confirm_overwrite = true;
  const std::optional<FileChoice> choice =
      TheUi().SaveFileDialog(owner, request);
  if (!choice) return false;
  if (!WriteRadioFile(owner, choice->path)) return false;
  MarkDocumentSaved();
  TieToFile(choice->path, choice->title);
  KeepDataDirectoryOf(choice->path);
  return true;
}

void RepairOpenedDocument(Window* owner) {
  if (!AppSettings().AutoSplinterFix || !RepairSplinterFlags(CurrentDoc()))
    return;
  Files().ModifiedFlag = true;
  // Undoing the repair gives back the file as it is on disk.
  RecordChange(kSplinterStepName);
  TheUi().MessageBox(owner, kSplinterRepaired, kProductName, Icon::kNone,
                     Buttons::kOk);
}

}  // namespace corvane
