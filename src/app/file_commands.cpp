// Open, Open Backup, the caption and status line that follow CurrentDoc,
// and the command-line and handed-over opens. New, Save and the
// save-changes prompt live in the session (document_files).
#include "app/file_commands.h"

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/edit_commands.h"
#include "document/radio_doc.h"
#include "link/image_backups.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"
#include "session/document_files.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/radio_files.h"

namespace corvane {
namespace {

constexpr const char* kOpenTitle = TrLater("Open Radio File");
constexpr const char* kOpenBackupTitle = TrLater("Open Backup");

// The key of the window's view of CurrentDoc.
constexpr char kMainWindowView = 0;

// The caption names the document; the status line says how it came, or
// nothing for a document of its own.
void ShowInMainWindow(const std::string& note) {
  RefreshEditMenu();
  if (MainWindow* window = TheMainWindow()) {
    window->SetTitle(std::string(kProductTitle) + " - " + Files().FileTitle);
    window->SetStatus(note);
  }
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

// Loads the radio file at `path` as CurrentDoc, with a history of its own.
// The file is checked in ScratchDoc; CurrentDoc changes only once it passed.
bool LoadAsCurrentDoc(Window* owner, const std::string& path) {
  if (!LoadRadioFile(owner, ScratchDoc(), path)) return false;
  CurrentDoc() = ScratchDoc();
  ResetDocumentHistory();
  return true;
}

// Open and Open Backup: once the changes are saved or given up, the file the
// operator chooses in a dialog titled `title` (opening in `folder`, or
// where radio files are kept when there is none), loaded as CurrentDoc.
// Nothing when the operator stops or the file cannot be used.
std::optional<FileChoice> ChooseAndLoad(
    Window* owner, const char* title,
    const std::optional<std::string>& folder = std::nullopt) {
  if (!PromptSaveChanges(owner)) return std::nullopt;
  FileDialogRequest request = RadioFileRequest(title);
  if (folder) request.initial_dir = *folder;
  request.must_exist = true;
  std::optional<FileChoice> choice = TheUi().OpenFileDialog(owner, request);
  if (!choice || !LoadAsCurrentDoc(owner, choice->path)) return std::nullopt;
  return choice;
}

// Opens the file at the full path `path` as the command line does: checked
// in ScratchDoc, then CurrentDoc, tied to the file.
void OpenNamedFile(const std::string& path) {
  if (!LoadAsCurrentDoc(MainOwner(), path)) return;
  TieToFile(path, LastComponent(path));
  KeepDataDirectoryOf(path);
}

}  // namespace

void NewCommand() {
  if (PromptSaveChanges(MainOwner())) NewDocument();
}

void OpenCommand() {
  Window* owner = MainOwner();
  const std::optional<FileChoice> choice = ChooseAndLoad(owner, kOpenTitle);
  if (!choice) return;
  TieToFile(choice->path, choice->title);
  KeepDataDirectoryOf(choice->path);
  RepairOpenedDocument(owner);
}

void OpenBackupCommand() {
  const std::optional<FileChoice> choice =
      ChooseAndLoad(MainOwner(), kOpenBackupTitle, BackupDirectory());
  if (!choice) return;
  // Shown under the backup's name, but not tied to it: Save goes to Save
  // As, and the data directory stays where the user's own files are.
  FileState& files = Files();
  files.FileTitle = choice->title;
  files.FilePath = JoinPath(AppSettings().DataDir, choice->title);
  files.ModifiedFlag = false;
  files.UntitledFlag = true;
  files.FromRadio = true;
  NotifyDocumentReplaced();
}

void ConnectMainWindow() {
  ConnectEditMenu();
  // Told after the panel, which registered as it was created: the Edit
  // menu then sees a panel that shows the new document.
  AddDocumentView(&kMainWindowView, {ShowInMainWindow, {}});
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
