// The debug log on Qt: a top-level window of its own (no owner) in the
// lower right quarter of the screen, filled by a list whose lines all look
// alike: no highlight for the current one. Lines written while redrawing is
// suspended reach the list (and a screen reader) in one step when it
// resumes, the current line set once: a listing of hundreds of lines is one
// change, not hundreds. The window is a main window to assistive
// technology, its list takes the focus whenever the window gets it, and
// Escape closes it as the close box does.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "platform/log_window.h"

namespace corvane {

class QtLogWindow : public LogWindow {
 public:
  explicit QtLogWindow(const std::string& title);
  ~QtLogWindow() override;
  QtLogWindow(const QtLogWindow&) = delete;
  QtLogWindow& operator=(const QtLogWindow&) = delete;

  QWidget* window() const { return window_; }
  QListWidget* list() const { return list_; }

  bool IsOpen() const override;
  int LineCount() const override;
  void RemoveFirstLine() override;
  void AppendLine(const std::string& text) override;
  void SetRedraw(bool on) override;

 private:
  // Puts the held lines into the list: the dropped first lines removed in
  // one step, the new ones inserted in one step, the last made current.
  void Flush();

  // Deleted by Qt when the operator closes it.
  QPointer<QWidget> window_;
  QPointer<QListWidget> list_;
  int redraw_off_ = 0;  // nesting of SetRedraw(false)
  int dropped_ = 0;     // first lines of the list removed while held
  QStringList held_;    // lines appended while held
};

class QtLogWindows : public LogWindows {
 public:
  std::unique_ptr<LogWindow> CreateLogWindow(const std::string& title) override;
};

}  // namespace corvane
