// The debug log on Qt: a top-level window of its own (no owner) in the
// lower right quarter of the screen, filled by a list whose lines all look
// alike: no highlight for the current one.
#pragma once

#include <QListWidget>
#include <QPointer>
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
  // Deleted by Qt when the operator closes it.
  QPointer<QWidget> window_;
  QPointer<QListWidget> list_;
};

class QtLogWindows : public LogWindows {
 public:
  std::unique_ptr<LogWindow> CreateLogWindow(const std::string& title) override;
};

}  // namespace corvane
