// The main window: the menu bar from its resource and the main panel as its
// whole client area, at a fixed size.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/qt/menu_builder.h"
#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_window.h"
#include "platform/ui.h"

namespace corvane {

// The top-level window. Its close box asks the program, which destroys the
// window only when it agrees.
class MainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainFrame(std::function<void()> on_close_request);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> on_close_request_;
};

class QtMainWindow : public MainWindow, public QtWindow {
 public:
  // `on_destroy` runs when the program destroys the window (the message
  // loop then ends); `on_shown` after the first paint once it is shown.
  QtMainWindow(const MenuResource& menu, const DialogResource& panel,
               DialogProc& panel_proc, MainWindowProc& proc,
               std::function<void()> on_destroy);
  ~QtMainWindow() override;
  QtMainWindow(const QtMainWindow&) = delete;
  QtMainWindow& operator=(const QtMainWindow&) = delete;

  // Runs the panel procedure's initialisation.
  void InitPanel();
  // Passes a file handed over by a later start to the program.
  void HandOverFile(const std::string& path);
  // Calls `on_first_paint` once, after the window has first been painted.
  void NotifyFirstPaint(std::function<void()> on_first_paint);

  bool destroyed() const { return destroyed_; }
  MainFrame* frame() const { return frame_; }
  QWidget* panel_widget() const { return panel_widget_; }
  QtDialogContext& panel() { return *panel_; }
  QAction* ActionFor(int command) const;

  // --- QtWindow ---
  QWidget* TopWidget() const override;
  QWidget* ClientWidget() const override;

  // --- MainWindow ---
  void SetTitle(const std::string& title) override;
  std::string Title() override { return title_; }
  void SetStatus(const std::string& text) override;
  void InsertMenuItem(int before_command, const std::string& text,
                      int command) override;
  void EnableMenuItem(int command, bool enabled) override;
  void SetMenuItemText(int command, const std::string& text) override;
  bool IsMenuItemEnabled(int command) override;
  DialogContext& Panel() override { return *panel_; }
  void Show() override;
  void Raise() override;
  void Destroy() override;

 private:
  void OnCommand(int command);

  MainWindowProc& proc_;
  std::function<void()> on_destroy_;
  QPointer<MainFrame> frame_;
  QPointer<QWidget> panel_widget_;
  std::unique_ptr<QtDialogContext> panel_;
  BuiltMenu menu_;
  std::string title_;
  bool destroyed_ = false;
};

}  // namespace corvane
