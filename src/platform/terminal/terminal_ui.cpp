/*
 * Runs dialog procedures in a terminal around one poll loop. RunDialog opens a headless dialog,
 * then on each turn fires due timers, calls the registered driver and waits in PollOnce, which
 * also runs descriptor callbacks and serves ModalDelay. The signal handler notes the signal and
 * writes to a pipe; PollOnce copies the signal to interrupted_, which ends dialogs and delays and
 * stops retries. Messages and the status line share one stream, so Say erases the line first and
 * draws it again afterwards.
 */
#include "platform/terminal/terminal_ui.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include "platform/control_text.h"
#include "platform/platform.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// The self-pipe that turns a signal into a readable descriptor of the loop.
int signal_pipe[2] = {-1, -1};
// Written by the handler and read by PollOnce; this type is what the language allows both sides to
// share.
volatile std::sig_atomic_t pending_signal = 0;

// Does only what is allowed inside a signal handler. The number is stored before the byte is
// written, so a loop woken by the byte finds it.
extern "C" void OnSignal(int signal) {
  pending_signal = signal;
  if (signal_pipe[1] >= 0) {
    const char byte = 1;
    // write may change errno, which the interrupted code could be about to inspect.
    const int saved = errno;
    (void)!::write(signal_pipe[1], &byte, 1);
    errno = saved;
  }
}

// Longest wait of the loop with nothing due: a driver's check runs at
// least this often.
constexpr int kLoopIdleMs = 100;

// The answer that agrees to nothing: No to a yes/no question, Cancel wherever there is more to
// choose than OK.
corvane::Answer DefaultAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return corvane::Answer::kOk;
    case Buttons::kYesNo:
      return corvane::Answer::kNo;
    default:
      return corvane::Answer::kCancel;
  }
}

}  // namespace

TerminalDialog::TerminalDialog(TerminalUi& ui, const DialogResource& resource,
                               DialogProc& proc, Window* owner)
    : HeadlessDialog(resource, proc, owner), ui_(ui) {}

long long TerminalDialog::NowMs() const { return ui_.now_ms(); }

// A check box changes state before OnCommand runs, so the procedure reads the new state. An id
// without a control still reaches the procedure.
void TerminalDialog::Click(int id) {
  if (ended()) return;
  const HeadlessControl* control = Find(id);
  if (control != nullptr && !control->enabled) return;
  if (control != nullptr && control->kind == ControlKind::kCheckBox)
    SetChecked(id, !IsChecked(id));
  proc().OnCommand(*this, id, Notify::kClicked);
}

// Only asks: the procedure decides in OnClose whether the dialog ends.
void TerminalDialog::Close() {
  if (!ended()) proc().OnClose(*this);
}

TerminalUi::TerminalUi(SettingsStore& settings, std::string program,
                       std::FILE* err)
    : settings_(settings), program_(std::move(program)), err_(err) {
  err_is_tty_ = ::isatty(::fileno(err_)) == 1;
  ThePlatform().ui = this;
}

TerminalUi::~TerminalUi() {
  if (catching_) {
    // Default handling comes back before the pipe is closed, so the handler cannot write to a
    // closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
    pending_signal = 0;
  }
  ThePlatform().ui = nullptr;
}

void TerminalUi::OnDialog(const std::string& name, DialogDriver driver) {
  drivers_[name] = std::move(driver);
}

void TerminalUi::CatchInterrupts() {
  if (catching_) return;
  // Non-blocking at both ends: the handler must not hang on a full pipe, and the draining loop in
  // PollOnce relies on read failing once the pipe is empty. Without a pipe the signals keep the
  // handling they had.
  if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  catching_ = true;
  pending_signal = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// The steady clock keeps timers and delays unaffected when the system time is set.
long long TerminalUi::now_ms() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Erases the line on the screen but keeps status_, from which Say redraws it.
void TerminalUi::ClearStatus() {
  if (!status_shown_) return;
  std::fputs("\r\033[K", err_);
  status_shown_ = false;
}

void TerminalUi::ShowStatus(const std::string& line) {
  if (!err_is_tty_) return;
  // Both tests are needed: after ClearStatus the text is still the same but no longer on the
  // screen.
  if (status_shown_ && line == status_) return;
  status_ = line;
  std::fputs("\r\033[K", err_);
  std::fputs(line.c_str(), err_);
  std::fflush(err_);
  status_shown_ = true;
}

// Forgets the text too, so a later Say does not bring the finished line back.
void TerminalUi::EndStatus() {
  if (!status_shown_) return;
  std::fputc('\n', err_);
  std::fflush(err_);
  status_shown_ = false;
  status_.clear();
}

void TerminalUi::Say(const std::string& text) {
  ClearStatus();
  std::string body = text;
  while (!body.empty() && body.back() == '\n') body.pop_back();
  std::string out = program_ + ": ";
  for (char c : body) {
    out += c;
    if (c == '\n') out += "  ";  // continuation lines are indented
  }
  out += '\n';
  std::fputs(out.c_str(), err_);
  std::fflush(err_);
  if (!status_.empty()) {
    // A copy, because status_ is emptied before the call that draws the line again.
    const std::string line = status_;
    status_.clear();
    ShowStatus(line);
  }
}

corvane::Answer TerminalUi::MessageBox(Window* /*owner*/,
                                       const std::string& text,
                                       const Caption& caption, Icon icon,
                                       Buttons buttons) {
  corvane::Answer answer = DefaultAnswer(buttons);
  // Shown in the operator's language; what is kept is the program's text.
  // A caption that only says where the message comes from adds nothing in
  // front of a line of this program's.
  const std::string shown = TrLines(text);
  std::string line = caption.own() ? Tr(caption.text()) + ": " + shown : shown;
  // With two retries allowed, the first two questions get Retry, announcing 1 and then 0 more, and
  // the third gets Cancel. After a signal the answer is Cancel at once.
  if (buttons == Buttons::kRetryCancel && interrupted_ == 0 &&
      retries_left_ > 0) {
    --retries_left_;
    answer = corvane::Answer::kRetry;
    line += "\n" + TrFormat("Retrying (%d more allowed).", retries_left_);
  }
  Say(line);
  messages_.push_back({text, caption.text(), icon, buttons, answer});
  return answer;
}

void TerminalUi::PrintInstructions(const DialogResource& resource) {
  std::string text;
  for (const ControlResource& control : resource.controls)
    if (control.kind == ControlKind::kStatic && !control.caption.empty())
      text +=
          (text.empty() ? "" : "\n") + ControlText(control, control.caption);
  if (!text.empty()) Say(text);
}

int TerminalUi::RunDialog(Window* owner, const DialogResource& resource,
                          DialogProc& proc) {
  const auto driver = drivers_.find(resource.name);
  if (driver == drivers_.end() || !driver->second.quiet)
    PrintInstructions(resource);
  TerminalDialog dialog(*this, resource, proc, owner);
  dialog.Open();
  // Opening can already end the dialog; the driver is then not called.
  if (!dialog.ended() && driver != drivers_.end() && driver->second.on_open)
    driver->second.on_open(dialog);
  while (!dialog.ended()) {
    if (interrupted_ != 0) {
      // The procedure gets its normal close first, so it can tidy up. If it declines to end, the
      // dialog is ended with -1 so that a signal cannot be ignored.
      dialog.Close();
      if (!dialog.ended()) dialog.End(-1);
      break;
    }
    const long long next_due = FireTimers(dialog);
    if (dialog.ended()) break;
    if (driver != drivers_.end() && driver->second.on_loop) {
      driver->second.on_loop(dialog);
      if (dialog.ended()) break;
    }
    PollOnce(static_cast<int>(std::min<long long>(next_due, kLoopIdleMs)));
  }
  EndStatus();
  return dialog.result();
}

// Collects the due ids before running any, as OnTimer may set or kill timers and so change the map
// being walked.
long long TerminalUi::FireTimers(TerminalDialog& dlg) {
  std::vector<int> due;
  long long now = now_ms();
  for (auto& [id, timer] : dlg.timers())
    if (timer.next_due_ms <= now) due.push_back(id);
  for (int id : due) {
    auto it = dlg.timers().find(id);
    if (it == dlg.timers().end() || dlg.ended()) continue;  // killed meanwhile
    HeadlessDialog::Timer& timer = it->second;
    // The next tick keeps to the period's grid; ticks missed while the loop
    // was busy merge into this one, as window timers do.
    timer.next_due_ms += timer.period_ms;
    // With period 100 and a tick due at 1000: at 1030 the next is 1100; at 1250 that has passed as
    // well, so the next is 1350.
    if (timer.next_due_ms <= now) timer.next_due_ms = now + timer.period_ms;
    // Comes after the update, because the procedure may kill this timer and leave the reference
    // without its entry.
    dlg.proc().OnTimer(dlg, id);
  }
  long long wait = kLoopIdleMs;
  // The clock is read again, since the timer procedures took time of their own.
  now = now_ms();
  for (const auto& [id, timer] : dlg.timers())
    wait = std::min(wait, std::max(0LL, timer.next_due_ms - now));
  return wait;
}

void TerminalUi::PollOnce(int timeout_ms) {
  std::vector<pollfd> fds;
  std::vector<int> ids;
  if (catching_) {
    fds.push_back(pollfd{signal_pipe[0], POLLIN, 0});
    // 0 marks the signal pipe; watch ids start at 1, so the two cannot be confused.
    ids.push_back(0);
  }
  for (const auto& [id, watch] : watches_) {
    fds.push_back(pollfd{watch.fd, POLLIN, 0});
    ids.push_back(id);
  }
  const int ready = ::poll(fds.empty() ? nullptr : fds.data(), fds.size(),
                           std::max(0, timeout_ms));
  // Has to precede the return below: a signal caught during poll makes it fail with EINTR, and
  // `ready` is then -1.
  if (pending_signal != 0) interrupted_ = pending_signal;
  if (ready <= 0) return;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    // Errors and hang-ups count as well as data, so the callback is also run for a device that
    // went away.
    if (fds[i].revents == 0) continue;
    if (ids[i] == 0) {
      char drain[16];
      // Unread bytes would make every later poll return at once.
      while (::read(signal_pipe[0], drain, sizeof drain) > 0) {
      }
      continue;
    }
    auto it = watches_.find(ids[i]);
    if (it == watches_.end()) continue;  // removed by an earlier callback
    // A copy, because the callback may call Unwatch on itself and destroy the stored function
    // while it runs.
    std::function<void()> callback = it->second.on_ready;
    callback();
  }
}

bool TerminalUi::ModalDelay(Window* /*owner*/, int ms) {
  // The devices stay watched, as the desktop's delay keeps its event loop;
  // only a signal cuts it short.
  const long long end = now_ms() + std::max(0, ms);
  // PollOnce returns early when a device has data, so the rest is worked out anew: data after 200
  // of 500 ms leaves a wait of 300.
  for (long long now = now_ms(); now < end && interrupted_ == 0; now = now_ms())
    PollOnce(static_cast<int>(end - now));
  return true;
}

std::optional<FileChoice> TerminalUi::OpenFileDialog(
    Window* /*owner*/, const FileDialogRequest& /*request*/) {
  return std::nullopt;
}

std::optional<FileChoice> TerminalUi::SaveFileDialog(
    Window* /*owner*/, const FileDialogRequest& /*request*/) {
  return std::nullopt;
}

MainWindow* TerminalUi::CreateMainWindow(const MenuResource& /*menu*/,
                                         const DialogResource& /*panel*/,
                                         DialogProc& /*panel_proc*/,
                                         MainWindowProc& /*proc*/) {
  return nullptr;
}

int TerminalUi::WatchReadable(int fd, std::function<void()> on_ready) {
  const int id = next_watch_++;
  watches_[id] = Watch{fd, std::move(on_ready)};
  return id;
}

// Ids come from a rising counter, so removing the same watch twice does nothing.
void TerminalUi::Unwatch(int watch_id) { watches_.erase(watch_id); }

}  // namespace corvane
