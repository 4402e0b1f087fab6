// Reading and writing radio data files for the user: each answers with an
// outcome, and a file that cannot be read or written is explained in a
// message box owned by `owner` (a line on stderr in the terminal tool).
#pragma once

#include <string>

#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "platform/message_box.h"
#include "platform/outcome.h"

namespace corvane {

// What a read or write of a radio file came to: ok, or kFile with the
// message of the file layer ("Cannot open file:\n%s" and the system's
// reason), under the product name with the error icon. Shows nothing.
Outcome RadioFileOutcome(const RdfResult& result);

// Reads and validates the file at `path` into `target`; a failure has been
// shown once, in a box owned by `owner`.
Outcome LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path);
// LoadRadioFile for the template file of a send: a message that does not
// name the file says, on a line below it, that it is about the template
// and names it.
Outcome LoadTemplateFile(Window* owner, RadioDoc& target,
                         const std::string& path);
// Writes CurrentDoc to `path` through a temporary file renamed over it; a
// failure has been shown once, in a box owned by `owner`.
Outcome WriteRadioFile(Window* owner, const std::string& path);

}  // namespace corvane
