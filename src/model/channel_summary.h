// The ChannelSummary table of a radio data file: one record per programmed
// channel, rebuilt from the clone image before every save so that other
// readers of the file need not decode channel records.
#pragma once

#include "document/radio_doc.h"

namespace corvane {

// Rebuilds the 120 ChannelSummary records from the document's image.
void BuildChannelSummary(RadioDoc& doc);

}  // namespace corvane
