/*
 * Passes status text on to the main window, if there is one.
 */
#include "platform/main_owner.h"
#include "platform/ui.h"

namespace corvane {

void ShowStatus(const std::string& text) {
  if (MainWindow* window = TheMainWindow()) window->SetStatus(text);
}

}  // namespace corvane
