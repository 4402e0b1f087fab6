// Radio data files: a new document, reading with validation, writing whole.
#pragma once

#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "platform/message_box.h"

namespace corvane {

// Values of the RdfHeader identity fields written into every new document.
inline constexpr char kRdfSignature[4] = {'R', 'D', 'F', '\0'};
inline constexpr char kRdfRadioType[4] = {'F', 'T', '5', '1'};  // no NUL
inline constexpr std::uint32_t kRdfFormatVersion = 1;
inline constexpr const char* kRdfRadioName = "Yaesu FT-51";

// Fills `doc` with a new, empty document holding the default clone image.
void InitRadioDoc(RadioDoc& doc);
// Reads and validates the file at `path` into `target`; on failure shows
// one message box owned by `owner` and returns false.
bool LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path);
// Writes CurrentDoc to `path` through a temporary file renamed over it.
bool WriteRadioFile(Window* owner, const std::string& path);

}  // namespace corvane
