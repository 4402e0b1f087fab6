// New, Open, Save and Save As, the save-changes prompt, the caption, the
// command-line open and the data-directory bookkeeping. The bytes of a file
// are read and written by rdf_file; this decides when, and what follows.
#include "app/file_commands.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/edit_commands.h"
#include "app/radio_files.h"
#include "document/radio_doc.h"
#include "editors/main_panel.h"
#include "link/image_backups.h"
#include "model/channel_summary.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "model/splinter_repair.h"
#include "platform/main_owner.h"
#include "platform/ui.h"
#include "session/app_settings.h"
#include "session/document_history.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

constexpr const char* kUntitledName = "NONAME.RDF";
constexpr const char* kRadioFileExtension = "rdf";
constexpr const char* kOpenTitle = "Open Radio File";
constexpr const char* kSaveTitle = "Save Radio File";
constexpr const char* kOpenBackupTitle = "Open Backup";
constexpr const char* kSaveQuestion =
    "%s has been changed.\nSave file before closing?";
constexpr const char* kSplinterStepName = "Synthesizer Repair";
constexpr const char* kSplinterRepaired =
    "Frequency synthesizer values corrupted by previous software version "
    "have been corrected";

// `text` with its "%s" replaced by `argument`, inserted as it stands.
std::string WithArgument(const char* text, const std::string& argument) {
  std::string message = text;
  const std::size_t at = message.find("%s");
  if (at != std::string::npos) message.replace(at, 2, argument);
  return message;
}

MainWindow* TheMainWindow() { return dynamic_cast<MainWindow*>(MainOwner()); }

std::string CurrentDirectory() {
  std::string buffer(4096, '\0');
  while (::getcwd(&buffer[0], buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// `name` inside `dir`; an empty `dir` stands for the current directory.
std::string JoinPath(std::string dir, const std::string& name) {
  if (dir.empty()) dir = CurrentDirectory();
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + '/' + name;
}

// The directory part of `path`: everything before its last '/' ("/" for a
// file in the root), or nothing when the path has no '/'.
std::optional<std::string> DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Remembers the directory a file came from or went to, so that the next
// file dialog starts there; the settings file is written only when it
// changes.
void KeepDataDirectory(const std::optional<std::string>& dir) {
  if (dir) SetDataDirSetting(*dir);
}

// The document is now the one in `path`, saved as it stands.
void TieToFile(const std::string& path, const std::string& title) {
  FileState& files = Files();
  files.FileTitle = title;
  files.FilePath = path;
  files.ModifiedFlag = false;
  files.UntitledFlag = false;
  files.FromRadio = false;
  UpdateTitle();
}

// `name` made absolute against the current directory, with "." parts and
// repeated slashes dropped ("" when the current directory is unknown).
// ".." is kept as it stands: it may lead out of a symbolic link.
std::string AbsolutePath(const std::string& name) {
  std::string full = name;
  if (full.empty() || full[0] != '/') {
    const std::string cwd = CurrentDirectory();
    if (cwd.empty()) return std::string();
    full = cwd + '/' + full;
  }
  std::string result;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    const std::string part = full.substr(start, end - start);
    if (!part.empty() && part != ".") result += '/' + part;
    start = end + 1;
  }
  return result.empty() ? std::string("/") : result;
}

// Opens the file at the full path `path` as the command line does: checked
// in ScratchDoc, then CurrentDoc, tied to the file.
void OpenNamedFile(const std::string& path) {
  if (!LoadRadioFile(MainOwner(), ScratchDoc(), path)) return;
  CurrentDoc() = ScratchDoc();
  ResetDocumentHistory();
  TieToFile(path, LastComponent(path));
  KeepDataDirectory(DirectoryOf(path));
}

}  // namespace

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
  return DataFileRequest(
      title, {{"Radio Files (*.rdf)", "*.rdf"}, {"All files (*.*)", "*.*"}},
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
  UpdateTitle();
}

bool PromptSaveChanges(Window* owner) {
  StoreMainPanel();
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

void NewCommand() {
  if (PromptSaveChanges(MainOwner())) NewDocument();
}

void OpenCommand() {
  Window* owner = MainOwner();
  if (!PromptSaveChanges(owner)) return;
  FileDialogRequest request = RadioFileRequest(kOpenTitle);
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(owner, request);
  if (!choice) return;
  // The file is checked in ScratchDoc; CurrentDoc changes only once it
  // passed.
  if (!LoadRadioFile(owner, ScratchDoc(), choice->path)) return;
  CurrentDoc() = ScratchDoc();
  ResetDocumentHistory();
  TieToFile(choice->path, choice->title);
  KeepDataDirectory(DirectoryOf(choice->path));
  RepairOpenedDocument(owner);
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

void OpenBackupCommand() {
  Window* owner = MainOwner();
  if (!PromptSaveChanges(owner)) return;
  FileDialogRequest request = RadioFileRequest(kOpenBackupTitle);
  request.initial_dir = BackupDirectory();
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(owner, request);
  if (!choice) return;
  if (!LoadRadioFile(owner, ScratchDoc(), choice->path)) return;
  CurrentDoc() = ScratchDoc();
  ResetDocumentHistory();
  // Shown under the backup's name, but not tied to it: Save goes to Save
  // As, and the data directory stays where the user's own files are.
  FileState& files = Files();
  files.FileTitle = choice->title;
  files.FilePath = JoinPath(AppSettings().DataDir, choice->title);
  files.ModifiedFlag = false;
  files.UntitledFlag = true;
  files.FromRadio = true;
  UpdateTitle();
}

bool SaveCommand() {
  StoreMainPanel();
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
  StoreMainPanel();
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
  KeepDataDirectory(DirectoryOf(choice->path));
  return true;
}

void UpdateTitle() {
  RefreshMainPanel();
  RefreshEditMenu();
  if (MainWindow* window = TheMainWindow()) {
    window->SetTitle(std::string(kProductName) + " - " + Files().FileTitle);
    window->SetStatus(std::string());  // a document of its own now
  }
}

std::string CommandLineFilePath(const std::vector<std::string>& args) {
  std::string name = FileArgument(args);
  if (name.empty()) return std::string();
  if (LastComponent(name).find('.') == std::string::npos)
    name += std::string(".") + kRadioFileExtension;
  return AbsolutePath(name);
}

void CommandLineOpen(const std::vector<std::string>& args) {
  const std::string path = CommandLineFilePath(args);
  if (!path.empty()) OpenNamedFile(path);
}

void OpenHandedOverFile(const std::string& path) {
  if (path.empty() || !PromptSaveChanges(MainOwner())) return;
  OpenNamedFile(path);
}

}  // namespace corvane
