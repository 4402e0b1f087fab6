// The File menu's Open commands and what shows the file in the window.
// New, Save, Save As and the save-changes prompt are the session's
// (session/document_files.h), included here for the menu dispatch.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/ui.h"
#include "session/document_files.h"

namespace corvane {

void NewCommand();
void OpenCommand();
// "Open &Backup...": the Open dialog in the backups folder. A backup opens
// untitled, so that Save asks for a name and the backup stays as it was.
void OpenBackupCommand();
// The window's caption, status line and Edit menu follow CurrentDoc from
// now on (after the panel, which follows it from its creation).
void ConnectMainWindow();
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
