// Shared pieces of the Qt backend tests: the one QtUi of the test run, a
// procedure that records what it is told, and user input as Qt events.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_ui.h"

class QTimer;
class QWidget;

namespace corvane {

// The backend of the test run (offscreen, settings in a scratch directory).
QtUi& TestUi();

// Records every notification; the hooks let a test act at each step.
class RecordingProc : public DialogProc {
 public:
  struct Event {
    int id;
    Notify code;
    bool operator==(const Event& other) const {
      return id == other.id && code == other.code;
    }
  };

  std::function<void(QtDialogContext&)> on_init;
  std::function<void(QtDialogContext&, int, Notify)> on_command;
  std::function<void(QtDialogContext&, int)> on_timer;
  std::function<void(QtDialogContext&, int, Canvas&)> on_paint;
  // Without a hook, OnClose ends the dialog with -1 as every dialog does.
  std::function<void(QtDialogContext&)> on_close;

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnTimer(DialogContext& dlg, int timer_id) override;
  void OnClose(DialogContext& dlg) override;
  void OnPaint(DialogContext& dlg, int id, Canvas& canvas) override;

  std::vector<Event> events;
  std::vector<int> timer_ticks;
  int paints = 0;
  int closes = 0;
};

// Runs the dialog `resource` modally; `script` runs once the dialog's own
// event loop is running (and must end the dialog). Returns the dialog's
// result.
int RunScripted(const DialogResource& resource, RecordingProc& proc,
                std::function<void(QtDialogContext&)> script,
                Window* owner = nullptr);

// Shows a dialog that is not run modally, makes it the active window and
// lets it settle.
void ShowAndActivate(QWidget* window);

// User input delivered as the window system would.
void PressKey(QWidget* target, int key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
void TypeText(QWidget* target, const QString& text);
// A key that goes through the shortcut map first, as Alt+letter does.
void PressShortcut(QWidget* target, int key, Qt::KeyboardModifiers modifiers);
void ClickAt(QWidget* target, QPoint position);
void ClickCentre(QWidget* target);
void DoubleClickAt(QWidget* target, QPoint position);
// Processes pending events for about `ms` milliseconds.
void Settle(int ms = 20);

// The accessibility events the program sends while the log exists, as a
// screen reader's bridge receives them (accessibility is switched on for
// the log's lifetime).
class AccessibleEventLog {
 public:
  struct Entry {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;   // of the object, or of its child when there is one
    QString value;  // the object's value at the time of the event
    // The object's name at the time of the event: the object itself may be
    // gone by the time the entry is read (a cell's editor).
    QString object_name;
  };
  AccessibleEventLog();
  ~AccessibleEventLog();
  AccessibleEventLog(const AccessibleEventLog&) = delete;
  AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  // The entries of one type about `object` (any object when null).
  std::vector<Entry> Of(QAccessible::Event type,
                        QObject* object = nullptr) const;
  void Clear() { entries_.clear(); }
  // What was told as a notification of a window, in order.
  std::vector<QString> Announcements() const;

 private:
  static void Record(QAccessibleEvent* event);
  std::vector<Entry> entries_;
};

// Ends the test run with a message when the scope it guards has not been
// left after `seconds`: a query that never returns fails instead of hanging
// the suite.
class Watchdog {
 public:
  Watchdog(int seconds, std::string what);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread thread_;
};

// Answers every message box the program shows with OK while it lives,
// recording its text and caption.
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer();
  ~MessageBoxAnswerer();
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  std::vector<std::string> texts;
  std::vector<std::string> captions;

 private:
  QTimer* timer_;
};

// Text without its mnemonic markers, written out again for the tests.
QString Unmarked(const std::string& caption);

}  // namespace corvane
