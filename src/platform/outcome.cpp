#include "platform/outcome.h"

#include "platform/ui.h"

namespace corvane {

std::string OperatorMessage::BoxText() const {
  std::string box = text;
  for (const std::string& reason : reasons) box += "\n" + reason;
  return box;
}

Outcome Show(Window* owner, Outcome outcome) {
  if (outcome.ok() || outcome.shown || outcome.message.empty()) return outcome;
  TheUi().MessageBox(owner, outcome.message.BoxText(), outcome.message.caption,
                     outcome.message.icon, Buttons::kOk);
  outcome.shown = true;
  return outcome;
}

}  // namespace corvane
