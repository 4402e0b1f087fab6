// corvane-cli from its arguments to its exit status.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// Runs the tool with the arguments after the program name: results on
// stdout, messages on stderr. Returns the exit status.
int RunCli(const std::vector<std::string>& args);

}  // namespace corvane
