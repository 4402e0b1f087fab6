// Backups of every image that passed through the clone cable: each
// successful receive and send leaves a radio data file named by its date
// and time in the backups folder, so that no radio's contents are ever
// lost. Plain code without any user interface, for the window's Radio
// commands and for the terminal tool alike.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "document/radio_doc.h"

namespace corvane {

enum class BackupKind {
  kRead,  // the document as received from the radio
  kSent,  // the document whose image was sent (template merged in)
};

// The backups folder: $XDG_DATA_HOME/corvane/backups, where an unset,
// empty or relative XDG_DATA_HOME stands for ~/.local/share. Empty when
// not even the home folder is known.
std::string BackupDirectory();

// The file name of a backup made at local time `when`, for example
// "2026-12-24_1403_read.rdf"; `sequence` above 1 tells apart backups of
// the same minute ("2026-12-24_1403_read-2.rdf").
std::string BackupFileName(BackupKind kind, const std::tm& when,
                           int sequence = 1);

struct BackupResult {
  std::string path;     // the file written (or that could not be written)
  std::string message;  // why it could not be written; empty on success
  bool ok() const { return message.empty(); }
};

// Writes `doc` as a new backup of `kind` made at `now` into `dir`,
// creating the folder as needed (private to the user). Never replaces a
// file that is there: a second backup of the same minute gets the next
// free sequence number. The file is written whole or not at all.
BackupResult WriteBackup(const RadioDoc& doc, BackupKind kind,
                         const std::string& dir, std::time_t now);

struct BackupFile {
  std::string path;
  std::string name;
  std::time_t made;  // the date and time in its name
};

// The newest backup of `kind` in `dir`, by the date and time in its name
// and then its number within the minute; nothing when there is none.
std::optional<BackupFile> NewestBackup(const std::string& dir, BackupKind kind);
// When the backup was made, as its name says: "2026-12-24 14:03".
std::string BackupDateText(const BackupFile& backup);

// Removes the backups in `dir` made more than `keep_days` days before
// `now`, judged by the date and time in their names; the oldest read
// backup is always kept, as it is the closest to the radio's factory
// state, and so is the file `keep` names (the backup the operator took as
// the template for sending). `keep_days` 0 keeps everything. Files not
// named as backups are never touched. Returns the names of the files
// removed.
std::vector<std::string> PruneBackups(const std::string& dir, int keep_days,
                                      std::time_t now,
                                      const std::string& keep = std::string());

}  // namespace corvane
