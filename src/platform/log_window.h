// A top-level window holding a scrolling list of text lines, for the debug
// log. The window belongs to nobody: the operator may close it at any time.
#pragma once

#include <memory>
#include <string>

namespace corvane {

class LogWindow {
 public:
  // Destroys the window if it still exists.
  virtual ~LogWindow() = default;
  // False once the operator has closed the window.
  virtual bool IsOpen() const = 0;
  virtual int LineCount() const = 0;
  virtual void RemoveFirstLine() = 0;
  // Appends `text` and makes it the current line, scrolled into view.
  virtual void AppendLine(const std::string& text) = 0;
  // Suspends (false) and resumes (true) the redrawing of the list.
  virtual void SetRedraw(bool on) = 0;
};

class LogWindows {
 public:
  virtual ~LogWindows() = default;
  // A new, empty, visible log window titled `title`; null when it cannot
  // be created.
  virtual std::unique_ptr<LogWindow> CreateLogWindow(
      const std::string& title) = 0;
};

// The log windows of this run (the Qt ones in the program), from the
// Platform.
LogWindows& TheLogWindows();

}  // namespace corvane
