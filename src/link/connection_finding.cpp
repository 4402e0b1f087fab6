#include "link/connection_finding.h"

namespace corvane {

const char* FindingStateWord(FindingState state) {
  switch (state) {
    case FindingState::kFine:
      return "fine";
    case FindingState::kWarning:
      return "warning";
    case FindingState::kProblem:
      return "problem";
  }
  return "fine";
}

std::string FindingLine(const ConnectionFinding& finding) {
  std::string line = FindingStateWord(finding.state);
  // The states line up in a column: "warning" is the longest word.
  line.resize(9, ' ');
  return line + finding.subject + ": " + finding.text;
}

bool AnyProblem(const std::vector<ConnectionFinding>& findings) {
  for (const ConnectionFinding& finding : findings)
    if (finding.state == FindingState::kProblem) return true;
  return false;
}

}  // namespace corvane
