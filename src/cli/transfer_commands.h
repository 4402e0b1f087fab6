// The subcommands that talk to the radio: get and send. They open the
// port named on the command line, run the window's own transfer dialogs on
// the terminal backend (pressing what the operator would), release the
// port and return the exit status.
#pragma once

#include "cli/cli_options.h"
#include "platform/terminal/terminal_ui.h"

namespace corvane {

int RunGet(const CliOptions& options, TerminalUi& ui);
int RunSend(const CliOptions& options, TerminalUi& ui);

}  // namespace corvane
