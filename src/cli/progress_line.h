// The progress bar a transfer draws on a terminal.
#pragma once

#include <string>

namespace corvane {

// "[##########          ]  50%  1935/3869 bytes  2.1 s": the shown
// percentage, the image bytes so far and the seconds since the transfer
// began.
std::string ProgressLine(int percent, int bytes, int total_bytes,
                         double seconds);

}  // namespace corvane
