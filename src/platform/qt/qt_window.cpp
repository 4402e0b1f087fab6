/*
 * Cross-casts to QtWindow, which does not derive from Window; null stays null.
 */
#include "platform/qt/qt_window.h"

namespace corvane {

QWidget* WidgetOf(Window* window) {
  auto* qt_window = dynamic_cast<QtWindow*>(window);
  return qt_window != nullptr ? qt_window->TopWidget() : nullptr;
}

}  // namespace corvane
