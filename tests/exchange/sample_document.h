// A document whose Right Side holds one channel of every kind a channel
// list carries: the source of the export tests and of the spreadsheet check.
#pragma once

#include "document/radio_doc.h"

namespace corvane::exchange_test {

// Right Side, A/N mode on (39 channels): 1 simplex, 2 minus with encode
// tone, 3 plus with encode and decode on a 500 Hz channel, skipped, 4 AM
// with a stored unused tone, 5 separate transmit frequency, 6 free, and the
// four scan-limit channels 36-39.
RadioDoc SampleDocument();

}  // namespace corvane::exchange_test
