// What ties CurrentDoc to a file: a new document, saving it (Save, Save
// As), the question before a changed document is given up, the file
// dialog requests that start in the data directory, and the bookkeeping of
// the file state and the data directory that follows an open or a save.
// The window, the editors, the link and the terminal tool all use these;
// the File menu's own commands (Open, Open Backup) are built on them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/ui.h"

namespace corvane {

inline constexpr const char* kRadioFileExtension = "rdf";

// A file dialog request titled `title` for files of the types `filters`
// (the first selected), starting in the data directory, `default_ext`
// added to a bare name.
FileDialogRequest DataFileRequest(const char* title,
                                  std::vector<FileFilter> filters,
                                  const char* default_ext);
// A file dialog request for radio files titled `title`: radio files or all
// files, starting in the data directory, ".rdf" added to a bare name.
FileDialogRequest RadioFileRequest(const char* title);

// CurrentDoc becomes a new, untitled, unmodified document with no history.
void NewDocument();
// Stores the views' pending edits and, if the document is modified, asks
// to save it. True when the caller may discard the document.
bool PromptSaveChanges(Window* owner);
bool SaveCommand();
bool SaveAsCommand();
// What Open does to a file it has just made CurrentDoc: with
// AutoSplinterFix on, repairs the synthesizer flags of an earlier program
// version, marks the document modified and tells so in a message.
void RepairOpenedDocument(Window* owner);

// The document is now the one in `path`, saved as it stands; the views
// show it under `title`.
void TieToFile(const std::string& path, const std::string& title);
// Remembers the directory of `path` (when it has one) as the data
// directory, so that the next file dialog starts there.
void KeepDataDirectoryOf(const std::string& path);
// `name` inside `dir`; an empty `dir` stands for the current directory.
std::string JoinPath(std::string dir, const std::string& name);
// The current directory of the process; "" when it cannot be told.
std::string CurrentDirectory();
// The last component of `path`: everything after its last '/'.
std::string LastComponent(const std::string& path);

}  // namespace corvane
