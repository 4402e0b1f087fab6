// The edit-on-a-copy pattern of the modal editors.
#pragma once

#include <functional>

#include "document/radio_doc.h"

namespace corvane {

// Copies CurrentDoc into ScratchDoc and runs `editor` on it. When the editor
// returns 0 and some byte differs, runs `before_commit` (if any) on
// ScratchDoc, copies it back whole, sets ModifiedFlag and records the
// change as one undo step. Returns the editor's result.
int ScratchEdit(const std::function<int(RadioDoc&)>& editor,
                const std::function<void(RadioDoc&)>& before_commit = {});

}  // namespace corvane
