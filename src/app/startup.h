// The run of the program, from reading the settings to the end of the
// message loop.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// Runs Corvane on the installed user interface. `args` are the program
// arguments without the program name (switches, then at most one radio data
// file). Returns -1 when start-up fails, else the message loop's code (0).
int RunCorvane(const std::vector<std::string>& args);

}  // namespace corvane
