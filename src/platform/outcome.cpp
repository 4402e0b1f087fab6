#include "platform/outcome.h"

#include "platform/translation.h"
#include "platform/ui.h"

namespace corvane {

std::string OperatorMessage::BoxText() const {
  std::string box = text;
  for (const std::string& reason : reasons) box += "\n" + reason;
  return box;
}

Outcome Show(Window* owner, Outcome outcome) {
  if (outcome.ok() || outcome.shown || outcome.message.empty()) return outcome;
  // The text and each reason in the operator's language, each looked up on
  // its own (the window's and the terminal's backends look up the caption).
  std::string shown = Tr(outcome.message.text);
  for (const std::string& reason : outcome.message.reasons)
    shown += "\n" + TrLines(reason);
  TheUi().MessageBox(owner, shown, outcome.message.caption,
                     outcome.message.icon, Buttons::kOk);
  outcome.shown = true;
  return outcome;
}

}  // namespace corvane
