/*
 * Drives real Qt widgets without a screen or a user: one shared application is set up on first
 * use, and tests then send it keys, clicks and scripts and read back what happened. Input is
 * delivered synchronously to a widget, while Settle runs the event loop for whatever Qt has
 * queued. Dialog scripts and message box answers hang on timers, because a modal dialog keeps the
 * calling test blocked in its own event loop. The accessibility log works through a process-wide
 * handler and one file-level pointer, so it serves one log at a time.
 */
#include "qt_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

// QtGui's entry to its shortcut map, the one QTest uses for key clicks.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver,
                                               ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers,
                                               const QString& text,
                                               bool autorepeat, ushort count);

// Qt switches accessibility on through the platform's accessibility object,
// which the offscreen platform of the tests keeps without any public way to
// reach it. These declarations name just the two calls that reach it (the
// offscreen platform uses the base integration's object as it is).
class QPlatformAccessibility {
 public:
  void setActive(bool active);
};
class QPlatformIntegration {
 public:
  // Declared without virtual, so the call binds straight to the base class's function and no
  // virtual table is read through this partial class. For the same reason no object of these types
  // may be created or copied here.
  QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
 public:
  static QPlatformIntegration* platform_integration;
};

namespace corvane {
namespace {

// The QApplication of the run exists before the first test, so that no
// test ever makes one of its own.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { TestUi(); }
};
// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// environment, so it is not deleted here; the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// The lambda runs once, on the first call, and later calls return the same object. The environment
// has to be complete before QtUi is made, since Qt reads the platform name when the application
// starts. The final 0 keeps a platform chosen by the caller, while the 1 in the later calls
// replaces the user's own folders.
QtUi& TestUi() {
  static QtUi* ui = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Nothing of a test run lands in the user's own files.
    static QTemporaryDir scratch;
    const QByteArray base = scratch.path().toUtf8();
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    const QByteArray runtime = base + "/runtime";
    QDir().mkpath(QString::fromUtf8(runtime));
    // The XDG convention wants a runtime folder that only its owner can use, so the rights are
    // narrowed before Qt is pointed at it.
    QFile::setPermissions(QString::fromUtf8(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    // Lives for the whole test run: widgets must never outlive it.
    return new QtUi(argc, argv);
  }();
  return *ui;
}

void RecordingProc::OnInit(DialogContext& dlg) {
  if (on_init) on_init(static_cast<QtDialogContext&>(dlg));
}

// The event is recorded before the hook runs, so a hook already finds its own event at the end of
// the list.
void RecordingProc::OnCommand(DialogContext& dlg, int id, Notify code) {
  events.push_back(Event{id, code});
  if (on_command) on_command(static_cast<QtDialogContext&>(dlg), id, code);
}

void RecordingProc::OnTimer(DialogContext& dlg, int timer_id) {
  timer_ticks.push_back(timer_id);
  if (on_timer) on_timer(static_cast<QtDialogContext&>(dlg), timer_id);
}

// With a hook set, the hook alone decides whether the dialog ends; without one, closing ends it
// with -1.
void RecordingProc::OnClose(DialogContext& dlg) {
  ++closes;
  if (on_close)
    on_close(static_cast<QtDialogContext&>(dlg));
  else
    dlg.End(-1);
}

void RecordingProc::OnPaint(DialogContext& dlg, int id, Canvas& canvas) {
  ++paints;
  if (on_paint) on_paint(static_cast<QtDialogContext&>(dlg), id, canvas);
}

// Runs the dialog with the script started from its init hook, and returns the dialog's result. A
// script that ends nothing gives -99, which stays distinct from the -1 of an unhandled close.
int RunScripted(const DialogResource& resource, RecordingProc& proc,
                std::function<void(QtDialogContext&)> script, Window* owner) {
  std::function<void(QtDialogContext&)> init = proc.on_init;
  proc.on_init = [init, script](QtDialogContext& dlg) {
    if (init) init(dlg);
    QtDialogContext* context = &dlg;
    // The zero delay lets OnInit return before the script starts. With the context as receiver,
    // the call is dropped if the context is destroyed first.
    QTimer::singleShot(0, context, [context, script] {
      ShowAndActivate(context->FormWidget());
      script(*context);
      // A script that forgets to end its dialog must not hang the run.
      if (!context->ended()) context->End(-99);
    });
  };
  const int result = TestUi().RunDialog(owner, resource, proc);
  // Puts the caller's hook back, so that using the same proc again does not replay this script.
  proc.on_init = init;
  return result;
}

void ShowAndActivate(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  Settle(5);
}

// Both events go directly to the target, past the shortcut map, so no shortcut fires from here.
// The target has to survive the press, because the release is sent to the same widget.
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers,
              const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

void PressShortcut(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  // Offered to the shortcut map first, as QTest does; a key no shortcut
  // takes goes to the widget.
  if (!qt_sendShortcutOverrideEvent(target, 0, key, modifiers, QString(), false,
                                    1))
    PressKey(target, key, modifiers);
}

void TypeText(QWidget* target, const QString& text) {
  for (QChar c : text) {
    // Qt's letter keys follow the capitals, so 'c' becomes Key_A + 2, which is Key_C, and '7' is
    // its own key code. No Shift is sent for a capital; the text alone carries the case.
    const int key =
        c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    PressKey(target, key, Qt::NoModifier, QString(c));
  }
}

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint position) {
  const QPointF local(position);
  const QPointF global(target->mapToGlobal(position));
  // Qt reports the buttons still held after the event, so a release has none.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

void ClickAt(QWidget* target, QPoint position) {
  SendMouse(target, QEvent::MouseButtonPress, position);
  SendMouse(target, QEvent::MouseButtonRelease, position);
}

void ClickCentre(QWidget* target) { ClickAt(target, target->rect().center()); }

// Sends press, release, double click, release: the double click event stands in for the second
// press.
void DoubleClickAt(QWidget* target, QPoint position) {
  ClickAt(target, position);
  SendMouse(target, QEvent::MouseButtonDblClick, position);
  SendMouse(target, QEvent::MouseButtonRelease, position);
}

// The body runs at least once, so even Settle(0) handles pending events.
void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (timer.elapsed() < ms);
}

// The timer keeps ticking inside the box's own event loop, where the test itself is blocked. Text
// and caption are stored together, so the same index in both lists means the same box. Other modal
// dialogs are left alone.
MessageBoxAnswerer::MessageBoxAnswerer() : timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    texts.push_back(box->text().toStdString());
    captions.push_back(box->windowTitle().toStdString());
    box->accept();
  });
  timer_->start(5);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { delete timer_; }

// Drops single mnemonic marks and turns a doubled one into a plain ampersand: "&Save && Close"
// becomes "Save & Close". A lone mark at the end vanishes too.
QString Unmarked(const std::string& caption) {
  QString text;
  const QString source = QString::fromUtf8(caption.c_str());
  for (int i = 0; i < source.size(); ++i) {
    if (source[i] == QLatin1Char('&')) {
      if (i + 1 < source.size() && source[i + 1] == QLatin1Char('&')) {
        text += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    text += source[i];
  }
  return text.trimmed();
}

// The thread starts in the initializer list and uses the mutex, the condition and the flag at
// once, so the class must declare those before thread_. A timeout aborts the whole process, as a
// blocked test cannot be made to return.
Watchdog::Watchdog(int seconds, std::string what)
    : thread_([this, seconds, what = std::move(what)] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!done_changed_.wait_for(lock, std::chrono::seconds(seconds),
                                    [this] { return done_; })) {
          std::fprintf(stderr, "Watchdog: %s did not return within %d s\n",
                       what.c_str(), seconds);
          std::abort();
        }
      }) {}

Watchdog::~Watchdog() {
  {
    // The flag changes under the lock so the waiting thread cannot miss it between its check and
    // its sleep. The lock must be released before join, because the thread needs it to wake up and
    // finish.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  done_changed_.notify_all();
  thread_.join();
}

namespace {
// Qt's update handler is a plain function without user data, so Record finds its log through this
// pointer.
AccessibleEventLog* active_log = nullptr;
}  // namespace

void SetAccessibilityActive(bool active) {
  QPlatformIntegration* integration =
      QGuiApplicationPrivate::platform_integration;
  if (integration == nullptr) return;
  if (QPlatformAccessibility* accessibility = integration->accessibility())
    accessibility->setActive(active);
}

AccessibleEventLog::AccessibleEventLog() {
  // Pointer and handler are in place before accessibility goes on, so events raised by the switch
  // itself are logged. The destructor undoes this in reverse.
  active_log = this;
  QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
  SetAccessibilityActive(true);
  EXPECT_TRUE(QAccessible::isActive())
      << "accessibility could not be switched on";
}

AccessibleEventLog::~AccessibleEventLog() {
  SetAccessibilityActive(false);
  QAccessible::installUpdateHandler(nullptr);
  active_log = nullptr;
}

std::vector<QString> AccessibleEventLog::Announcements() const {
  std::vector<QString> told;
  for (const Entry& entry : entries_)
    if (entry.type == QAccessible::ObjectShow &&
        entry.object_name == QLatin1String("corvaneAnnouncer"))
      told.push_back(entry.name);
  return told;
}

// Name and value are copied now, since the object may change or be gone when a test reads the
// entry. The stored object pointer serves for comparison only.
void AccessibleEventLog::Record(QAccessibleEvent* event) {
  if (active_log == nullptr) return;
  Entry entry{
      event->type(),
      event->object(),
      event->child(),
      QString(),
      QString(),
      event->object() != nullptr ? event->object()->objectName() : QString()};
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    entry.name = iface->text(QAccessible::Name);
    QAccessibleInterface* object =
        QAccessible::queryAccessibleInterface(event->object());
    if (object != nullptr) entry.value = object->text(QAccessible::Value);
  }
  active_log->entries_.push_back(entry);
}

// A null object matches events from every object; entries come back in order of arrival.
std::vector<AccessibleEventLog::Entry> AccessibleEventLog::Of(
    QAccessible::Event type, QObject* object) const {
  std::vector<Entry> found;
  for (const Entry& entry : entries_)
    if (entry.type == type && (object == nullptr || entry.object == object))
      found.push_back(entry);
  return found;
}

}  // namespace corvane
