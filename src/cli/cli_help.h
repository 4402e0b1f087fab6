// The help texts of corvane-cli and its version line.
#pragma once

#include <string>

#include "cli/cli_options.h"

namespace corvane {

// The help of `command`, or of the whole tool for kNone.
std::string CliHelp(CliCommand command);
// "corvane-cli 1.0"
std::string CliVersion();

}  // namespace corvane
