// The program arguments as Corvane reads them: switches, then at most one
// radio data file.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// `args` are the program arguments without the program name. "--debug" and
// "/debug" are the debug switch; any other argument that begins with '-' is
// a switch Corvane does not know and skips; after "--" nothing is a switch.

bool HasDebugSwitch(const std::vector<std::string>& args);
// The first argument that is not a switch, or "" when there is none.
std::string FileArgument(const std::vector<std::string>& args);

}  // namespace corvane
