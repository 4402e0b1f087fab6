// A new, empty document: the file header of this radio and the default
// clone image.
#pragma once

#include "document/radio_doc.h"

namespace corvane {

// Fills `doc` with a new, empty document holding the default clone image.
void InitRadioDoc(RadioDoc& doc);

}  // namespace corvane
