// Reading and writing radio data files for the user: a file that cannot be
// read or written is explained in a message box.
#pragma once

#include <string>

#include "document/radio_doc.h"
#include "platform/message_box.h"

namespace corvane {

// Reads and validates the file at `path` into `target`; on failure shows
// one message box owned by `owner` and returns false.
bool LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path);
// LoadRadioFile for the template file of a send: a message that does not
// name the file says that it is about the template and names it.
bool LoadTemplateFile(Window* owner, RadioDoc& target, const std::string& path);
// Writes CurrentDoc to `path` through a temporary file renamed over it; on
// failure shows one message box owned by `owner` and returns false.
bool WriteRadioFile(Window* owner, const std::string& path);

}  // namespace corvane
