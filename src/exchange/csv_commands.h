// The File menu's channel list commands, and the reading and writing of
// list files they share with the terminal tool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/channel_csv_import.h"
#include "platform/message_box.h"
#include "platform/outcome.h"

namespace corvane {

void ExportCsvCommand();  // "&Export CSV..." (202)
void ImportCsvCommand();  // "&Import CSV..." (203)

// Writes `text` as the whole new content of the list file `path` (through
// a temporary file renamed over it); a failure (kFile) has been shown in
// a message owned by `owner`.
Outcome WriteChannelListFile(Window* owner, const std::string& path,
                             const std::string& text);
// Reads and parses the list file `path`; nothing after a message owned by
// `owner` when it cannot be read, is no channel list or holds no row the
// radio can use.
std::optional<CsvChannelList> ReadChannelListFile(Window* owner,
                                                  const std::string& path);
// Tells the operator every row of the list `title` that was refused or
// changed (`notes` in line order); nothing when there is none.
void ShowImportNotes(Window* owner, const std::string& title,
                     const std::vector<CsvRowNote>& notes);

}  // namespace corvane
