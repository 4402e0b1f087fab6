// Radio data files: a new document, reading with validation, writing whole.
#pragma once

#include <string>

#include "document/radio_doc.h"
#include "platform/message_box.h"

namespace corvane {

// Fills `doc` with a new, empty document holding the default clone image.
void InitRadioDoc(RadioDoc& doc);
// Reads and validates the file at `path` into `target`; on failure shows
// one message box owned by `owner` and returns false.
bool LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path);
// Writes CurrentDoc to `path` through a temporary file renamed over it.
bool WriteRadioFile(Window* owner, const std::string& path);

}  // namespace corvane
