#include "platform/main_owner.h"
#include "platform/ui.h"

namespace corvane {

void ShowStatus(const std::string& text) {
  if (auto* window = dynamic_cast<MainWindow*>(MainOwner()))
    window->SetStatus(text);
}

}  // namespace corvane
