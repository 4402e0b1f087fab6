// The Qt widget behind a platform Window (the main window, a dialog).
#pragma once

#include "platform/message_box.h"

class QWidget;

namespace corvane {

class QtWindow {
 public:
  virtual ~QtWindow() = default;
  // The top-level widget, or null once the window is gone.
  virtual QWidget* TopWidget() const = 0;
  // The widget whose area is the window's client area (the main window's
  // panel, a dialog itself).
  virtual QWidget* ClientWidget() const { return TopWidget(); }
};

// The top-level widget of `window`; null for a null window or one that is
// not a Qt window.
QWidget* WidgetOf(Window* window);

}  // namespace corvane
