// The backups of the Radio commands: every image received or sent is kept
// in the backups folder, old ones go at start, and the first read of a
// radio can become its template.
#pragma once

#include <string>

#include "document/radio_doc.h"
#include "link/image_backups.h"
#include "platform/message_box.h"

namespace corvane {

// Keeps `doc` as a backup of `kind` when backups are on. A backup that
// cannot be written is told in one message owned by `owner`; the transfer
// itself stays a success. Returns the file written, empty for none.
std::string KeepTransferBackup(Window* owner, const RadioDoc& doc,
                               BackupKind kind);

// After a successful Get: while the template is on and none is set, asks
// whether the backup at `path` becomes the template; Yes sets and writes
// TemplateFile.
void OfferBackupAsTemplate(Window* owner, const std::string& path);

// At start: removes backups older than BackupDays, keeping the oldest
// read. Nothing is removed while backups are off.
void PruneOldBackups();

}  // namespace corvane
