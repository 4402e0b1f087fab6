// The three documents of a run, zero at its start: CurrentDoc is the one
// the operator edits, saves and sends; ScratchDoc the working copy an
// editor, a load or a transfer fills before CurrentDoc takes it;
// ReferenceDoc the copy the debug commands compare against.
#pragma once

#include "document/radio_doc.h"

namespace corvane {

RadioDoc& CurrentDoc();
RadioDoc& ScratchDoc();
RadioDoc& ReferenceDoc();

}  // namespace corvane
