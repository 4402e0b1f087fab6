#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QSocketNotifier>
#include <cstdlib>

#include "platform/main_owner.h"
#include "platform/platform.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/drop_down_accessible.h"
#include "platform/qt/edit_field_accessible.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/handed_over_files.h"
#include "platform/qt/help_window.h"
#include "platform/qt/modal_delay.h"
#include "platform/qt/progress_accessible.h"
#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/visibility.h"
#include "platform/translation.h"

// The help topics are compiled into this library; a static library has to
// register them itself.
static void RegisterHelpResources() {
  Q_INIT_RESOURCE(corvane_help);
  Q_INIT_RESOURCE(corvane_help_languages);
}

// The build gives the program's version; a build without it says 1.0.
#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 1
#endif
#ifndef CORVANE_VERSION_MINOR
#define CORVANE_VERSION_MINOR 0
#endif

namespace corvane {
namespace {

// With CORVANE_EXIT_AFTER_SHOW=1 the program quits right after its main
// window has first been painted: the start-up benchmark measures that.
bool ExitAfterShow() {
  return qEnvironmentVariable("CORVANE_EXIT_AFTER_SHOW") == QLatin1String("1");
}

}  // namespace

struct QtUi::Watch {
  QPointer<QSocketNotifier> read;
  QPointer<QSocketNotifier> exception;
  std::function<void()> on_ready;
};

QtUi::QtUi(int& argc, char** argv) {
  RegisterHelpResources();
  QApplication::setApplicationName(QStringLiteral("corvane"));
  // The desktop entry the installed program comes with: desktops take the
  // window's name and icon from it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.corvane.corvane"));
  QApplication::setApplicationVersion(QStringLiteral("%1.%2")
                                          .arg(CORVANE_VERSION_MAJOR)
                                          .arg(CORVANE_VERSION_MINOR));
  app_ = std::make_unique<QApplication>(argc, argv);
  // Qt has set every category of the locale from the environment: numbers
  // go back to the radio's form (146.520) in every language.
  KeepNumbersInCForm();
  QApplication::setWindowIcon(CorvaneIcon());
  // Edit fields answer screen readers through an interface of their own.
  InstallVisibilityAids(*app_);
  EditFieldAccessible::Install();
  GridAccessible::Install();
  DropDownAccessible::Install();
  ProgressAccessible::Install();
  // The program ends when its main window is destroyed, not when the last
  // window closes (the help window may be the last one).
  QApplication::setQuitOnLastWindowClosed(false);
  ThePlatform().ui = this;
}

QtUi::~QtUi() {
  for (auto& [id, watch] : watches_) {
    delete watch->read.data();
    delete watch->exception.data();
  }
  watches_.clear();
  if (main_ != nullptr && MainOwner() == main_.get()) SetMainOwner(nullptr);
  help_.reset();
  main_.reset();
  instance_.reset();
  handed_over_.reset();
  ThePlatform().ui = nullptr;
  app_.reset();
}

bool QtUi::ActivateRunningInstance(const std::string& file) {
  if (handed_over_ == nullptr)
    handed_over_ = std::make_unique<HandedOverFiles>(
        [this] {
          // A disabled main window is printing.
          return main_ != nullptr && !main_->destroyed() &&
                 main_->frame()->isEnabled() &&
                 QApplication::activeModalWidget() == nullptr &&
                 !InModalDelay();
        },
        [this](const QByteArray& path) {
          if (main_ != nullptr) main_->HandOverFile(path.toStdString());
        });
  if (instance_ == nullptr)
    instance_ = std::make_unique<SingleInstance>(
        SingleInstanceSocketPath(), [this](const QByteArray& path) {
          if (main_ != nullptr) main_->Raise();
          if (!path.isEmpty()) handed_over_->Add(path);
        });
  return instance_->ActivateRunningInstance(
      QByteArray(file.data(), static_cast<qsizetype>(file.size())));
}

Answer QtUi::MessageBox(Window* owner, const std::string& text,
                        const Caption& caption, Icon icon, Buttons buttons) {
  return ShowMessageBox(WidgetOf(owner), text, caption.text(), icon, buttons);
}

void QtUi::Beep() { QApplication::beep(); }

void QtUi::CopyText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtUi::CopyFormats(const ClipboardText& content) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(content.plain));
  for (const auto& [type, text] : content.formats)
    data->setData(QString::fromStdString(type),
                  QByteArray::fromStdString(text));
  QGuiApplication::clipboard()->setMimeData(data);  // takes it over
}

std::string QtUi::ClipboardPlainText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

int QtUi::RunDialog(Window* owner, const DialogResource& resource,
                    DialogProc& proc) {
  QtDialogContext dialog(resource, proc, owner);
  return dialog.Run();
}

std::optional<FileChoice> QtUi::OpenFileDialog(
    Window* owner, const FileDialogRequest& request) {
  return RunFileDialog(WidgetOf(owner), request, FileDialogMode::kOpen);
}

std::optional<FileChoice> QtUi::SaveFileDialog(
    Window* owner, const FileDialogRequest& request) {
  return RunFileDialog(WidgetOf(owner), request, FileDialogMode::kSave);
}

SettingsStore& QtUi::Settings() {
  // The path is taken when the settings are first used, so that the
  // environment of the run decides.
  if (settings_ == nullptr)
    settings_ = std::make_unique<QtSettingsStore>(DefaultSettingsPath());
  return *settings_;
}

void QtUi::Help(const HelpRequest& request) {
  if (request.kind == HelpKind::kQuit) {
    if (help_ != nullptr) help_->close();
    return;
  }
  if (help_ == nullptr) help_ = std::make_unique<HelpWindow>();
  switch (request.kind) {
    case HelpKind::kContents:
      help_->ShowContents();
      break;
    case HelpKind::kContext:
      help_->ShowContext(request.context);
      break;
    case HelpKind::kKeywordSearch:
      help_->ShowKeywordSearch();
      break;
    case HelpKind::kHowToUse:
      help_->ShowHelpOnHelp();
      break;
    case HelpKind::kQuit:
      break;
  }
}

bool QtUi::ModalDelay(Window* /*owner*/, int ms) {
  RunModalDelay(ms);
  return true;
}

MainWindow* QtUi::CreateMainWindow(const MenuResource& menu,
                                   const DialogResource& panel,
                                   DialogProc& panel_proc,
                                   MainWindowProc& proc) {
  if (main_ != nullptr && MainOwner() == main_.get()) SetMainOwner(nullptr);
  // A new window is a new run of the message loop.
  quit_requested_ = false;
  main_ = std::make_unique<QtMainWindow>(menu, panel, panel_proc, proc,
                                         [this] { QuitLoop(0); });
  // The benchmark's run ends even in a message box shown during start-up.
  if (ExitAfterShow())
    main_->NotifyFirstPaint([this] { QuitLoop(0, /*end_every_loop=*/true); });
  main_->InitPanel();
  return main_.get();
}

void QtUi::QuitLoop(int code, bool end_every_loop) {
  if (quit_requested_) return;
  quit_requested_ = true;
  quit_code_ = code;
  // Qt's exit also ends every later modal loop at once until the next
  // exec(): only a loop that runs is told, unless the run is to end now.
  if (loop_running_ || end_every_loop) QCoreApplication::exit(code);
}

int QtUi::RunMessageLoop() {
  // The window may be gone before the loop starts (a quit during start-up).
  if (quit_requested_) return quit_code_;
  loop_running_ = true;
  const int code = QApplication::exec();
  loop_running_ = false;
  return quit_requested_ ? quit_code_ : code;
}

int QtUi::WatchReadable(int fd, std::function<void()> on_ready) {
  const int id = next_watch_++;
  auto watch = std::make_unique<Watch>();
  watch->on_ready = std::move(on_ready);
  watch->read = new QSocketNotifier(fd, QSocketNotifier::Read);
  watch->exception = new QSocketNotifier(fd, QSocketNotifier::Exception);
  for (QSocketNotifier* notifier :
       {watch->read.data(), watch->exception.data()})
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [this, id] { OnWatchReady(id); });
  watches_[id] = std::move(watch);
  return id;
}

void QtUi::OnWatchReady(int watch_id) {
  auto it = watches_.find(watch_id);
  if (it == watches_.end()) return;
  Watch& watch = *it->second;
  if (InModalDelay()) {
    // The data waits until the delay is over; the watch resumes then and
    // reports it once.
    watch.read->setEnabled(false);
    watch.exception->setEnabled(false);
    AfterModalDelay(watch.read, [this, watch_id] {
      auto again = watches_.find(watch_id);
      if (again == watches_.end()) return;
      again->second->read->setEnabled(true);
      again->second->exception->setEnabled(true);
      OnWatchReady(watch_id);
    });
    return;
  }
  // The callback may remove this very watch.
  std::function<void()> on_ready = watch.on_ready;
  on_ready();
}

void QtUi::Unwatch(int watch_id) {
  auto it = watches_.find(watch_id);
  if (it == watches_.end()) return;
  for (QSocketNotifier* notifier :
       {it->second->read.data(), it->second->exception.data()}) {
    if (notifier == nullptr) continue;
    notifier->setEnabled(false);
    // Never deleted inside its own signal.
    notifier->deleteLater();
  }
  watches_.erase(it);
}

}  // namespace corvane
