// One finding of the connection check: what was looked at, how it stands,
// and in one or two sentences what was found and what to do about it.
#pragma once

#include <string>
#include <vector>

namespace corvane {

enum class FindingState { kFine, kWarning, kProblem };

struct ConnectionFinding {
  FindingState state = FindingState::kFine;
  std::string subject;  // "Permission", "In use", "ModemManager", ...
  std::string text;     // the finding, then the advice; one line
};

// "fine", "warning" or "problem".
const char* FindingStateWord(FindingState state);

// The finding as one line, state first: "problem  Permission: ...".
std::string FindingLine(const ConnectionFinding& finding);

// Whether any finding is a problem.
bool AnyProblem(const std::vector<ConnectionFinding>& findings);

}  // namespace corvane
