// A Side's memory channels as a channel list in the common CSV format.
#pragma once

#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/side.h"

namespace corvane {

// The header line, then one line per programmed channel of `side` in
// channel order. Location is the channel number, so the four scan-limit
// channels L1, U1, L2 and U2 come last as numbers N-3 to N.
std::string ExportSideCsv(const RadioDoc& doc, Side side);

// The header line, then one line for each programmed channel among
// `channels` of `side`, in the order given, the fields separated by
// `separator`.
std::string ExportChannelsCsv(const RadioDoc& doc, Side side,
                              const std::vector<int>& channels,
                              char separator = ',');

}  // namespace corvane
