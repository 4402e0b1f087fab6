// Repair of the SplinterFlag in documents saved by an earlier software
// version: the flag must say whether the receive frequency is whole kHz.
#pragma once

#include "document/radio_doc.h"

namespace corvane {

// Corrects SplinterFlag of every programmed record; true when any changed.
bool RepairSplinterFlags(RadioDoc& doc);

}  // namespace corvane
