#include "link/connection_finding.h"

#include "platform/translation.h"

namespace corvane {

const char* FindingStateWord(FindingState state) {
  switch (state) {
    case FindingState::kFine:
      return TrLater("fine");
    case FindingState::kWarning:
      return TrLater("warning");
    case FindingState::kProblem:
      return TrLater("problem");
  }
  return TrLater("fine");
}

std::string FindingLine(const ConnectionFinding& finding) {
  std::string line = Tr(FindingStateWord(finding.state));
  // The states line up in a column: "warning" is the longest English word;
  // a longer word of another language is never cut.
  if (line.size() < 9)
    line.resize(9, ' ');
  else
    line += ' ';
  return line + Tr(finding.subject) + ": " + finding.text;
}

bool AnyProblem(const std::vector<ConnectionFinding>& findings) {
  for (const ConnectionFinding& finding : findings)
    if (finding.state == FindingState::kProblem) return true;
  return false;
}

}  // namespace corvane
