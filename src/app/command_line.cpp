/*
 * Sorts the program arguments into the debug switch and the file to open, by two independent scans
 * that both honour "--".
 */
#include "app/command_line.h"

namespace corvane {
namespace {

constexpr const char* kDebugSwitch = "--debug";
// The switch as the radio program has always spelled it.
constexpr const char* kDebugSwitchSlash = "/debug";
constexpr const char* kEndOfSwitches = "--";

// A lone "-" is no switch, so FileArgument returns it as a file.
bool IsSwitch(const std::string& arg) {
  return arg == kDebugSwitchSlash || (arg.size() > 1 && arg[0] == '-');
}

}  // namespace

bool HasDebugSwitch(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == kEndOfSwitches) return false;
    if (arg == kDebugSwitch || arg == kDebugSwitchSlash) return true;
  }
  return false;
}

std::string FileArgument(const std::vector<std::string>& args) {
  // Cleared by the first "--": from {"--debug", "--", "-a.rdf"} the result is "-a.rdf".
  bool switches = true;
  for (const std::string& arg : args) {
    if (switches && arg == kEndOfSwitches) {
      switches = false;
      continue;
    }
    if (switches && IsSwitch(arg)) continue;
    return arg;
  }
  return std::string();
}

}  // namespace corvane
