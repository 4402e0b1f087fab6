// The File menu commands and the state that ties CurrentDoc to a file.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/ui.h"

namespace corvane {

// A file dialog request for radio files titled `title`: radio files or all
// files, starting in the data directory, ".rdf" added to a bare name.
// A file dialog request titled `title` for files of the types `filters`
// (the first selected), starting in the data directory, `default_ext`
// added to a bare name.
FileDialogRequest DataFileRequest(const char* title,
                                  std::vector<FileFilter> filters,
                                  const char* default_ext);
FileDialogRequest RadioFileRequest(const char* title);

void NewDocument();
// Stores the panel and, if the document is modified, asks to save it.
// True when the caller may discard the document.
bool PromptSaveChanges(Window* owner);
void NewCommand();
void OpenCommand();
// What Open does to a file it has just made CurrentDoc: with
// AutoSplinterFix on, repairs the synthesizer flags of an earlier program
// version, marks the document modified and tells so in a message.
void RepairOpenedDocument(Window* owner);
// "Open &Backup...": the Open dialog in the backups folder. A backup opens
// untitled, so that Save asks for a name and the backup stays as it was.
void OpenBackupCommand();
bool SaveCommand();
bool SaveAsCommand();
// Shows CurrentDoc: the panel, the Edit menu and the caption.
void UpdateTitle();
// The full path of the file named among the program arguments (after the
// switches), ".rdf" added to a name without one; "" when none is named.
std::string CommandLineFilePath(const std::vector<std::string>& args);
// Opens the file named among the program arguments (after the switches).
void CommandLineOpen(const std::vector<std::string>& args);
// Opens `path`, handed over by a later start of the program (a file opened
// from the desktop while Corvane runs): asks to save changes first, then
// opens it as the command line does.
void OpenHandedOverFile(const std::string& path);

}  // namespace corvane
