// corvane-cli check: the connection check for the port named with --port
// (or the one the settings choose), one line per finding with its state
// first, and the listen and echo tests on request.
#pragma once

#include <cstdio>

#include "cli/cli_options.h"
#include "platform/terminal/terminal_ui.h"

namespace corvane {

// Exit status 0 when no finding is a problem, kExitPortProblem otherwise.
int RunCheck(const CliOptions& options, TerminalUi& ui, std::FILE* out);

}  // namespace corvane
