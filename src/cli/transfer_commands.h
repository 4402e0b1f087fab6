// The subcommands that talk to the radio: get, send and verify. They open the
// port named on the command line, run the window's own transfer dialogs on
// the terminal backend (pressing what the operator would), release the
// port and return the exit status.
#pragma once

#include <cstdio>

#include "cli/cli_options.h"
#include "platform/terminal/terminal_ui.h"

namespace corvane {

int RunGet(const CliOptions& options, TerminalUi& ui);
int RunSend(const CliOptions& options, TerminalUi& ui);
// Reads the radio and compares it with FILE's image as send would build it,
// or with the image last sent (its backup): the difference goes to `out`,
// one line each. Exit 0 when the radio holds it exactly, 5 when not.
int RunVerify(const CliOptions& options, TerminalUi& ui, std::FILE* out);

}  // namespace corvane
