/*
 * Plays the user's side of the Ui interface for code under test: calls that need a decision take
 * it from the front of a queue or map the test filled beforehand, and what was asked is recorded
 * for the test to read. Nothing waits for input, so a script or answer must be queued before the
 * code that asks for it runs. open_ is the stack of running modal dialogs; Advance walks it, after
 * the main panel, to fire timers, and TestDialog reads it to decide who takes input. Time moves
 * only in Advance and ModalDelay.
 */
#include "platform/testing/scripted_ui.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/main_owner.h"
#include "platform/platform.h"
#include "platform/testing/test_failure.h"

namespace corvane {

namespace {

const char* ButtonsName(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return "OK";
    case Buttons::kOkCancel:
      return "OK/Cancel";
    case Buttons::kYesNo:
      return "Yes/No";
    case Buttons::kYesNoCancel:
      return "Yes/No/Cancel";
    case Buttons::kRetryCancel:
      return "Retry/Cancel";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

bool AnswerFits(Answer answer, Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return answer == Answer::kOk;
    case Buttons::kOkCancel:
      return answer == Answer::kOk || answer == Answer::kCancel;
    case Buttons::kYesNo:
      return answer == Answer::kYes || answer == Answer::kNo;
    case Buttons::kYesNoCancel:
      return answer == Answer::kYes || answer == Answer::kNo ||
             answer == Answer::kCancel;
    case Buttons::kRetryCancel:
      return answer == Answer::kRetry || answer == Answer::kCancel;
  }
  return false;
}

// The answer of a box that was closed without choosing a button it has.
Answer Dismissed(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return Answer::kOk;
    case Buttons::kYesNo:
      return Answer::kNo;
    // The remaining button sets each have a Cancel button.
    default:
      return Answer::kCancel;
  }
}

// "/tmp/a.txt" gives "a.txt"; a path without a slash comes back whole, and one that ends in a
// slash gives an empty string.
std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ScriptedUi::ScriptedUi() { ThePlatform().ui = this; }

// HasFailure is asked once, before the first check, so one kind of leftover does not hide the
// others, while a test that failed earlier gets no follow-up complaints.
ScriptedUi::~ScriptedUi() {
  if (!::testing::Test::HasFailure()) {
    // An empty queue is normal here: it stays in the map after its last script was taken.
    for (const auto& [name, scripts] : scripts_)
      if (!scripts.empty())
        FailScripted(
            std::to_string(scripts.size()) + " script(s) for " + name +
            " never ran: the dialog did not open, or ended as it opened");
    if (!answers_.empty())
      FailScripted(std::to_string(answers_.size()) +
                   " queued message box answer(s) never used");
    if (!open_files_.empty())
      FailScripted(std::to_string(open_files_.size()) +
                   " queued Open file result(s) never used");
    if (!save_files_.empty())
      FailScripted(std::to_string(save_files_.size()) +
                   " queued Save file result(s) never used");
    if (loop_script_) FailScripted("the message loop script never ran");
  }
  // The window goes away with this backend: nothing may keep pointing at it.
  if (main_ != nullptr && MainOwner() == main_.get()) SetMainOwner(nullptr);
  ThePlatform().ui = nullptr;
}

void ScriptedUi::OnDialog(const std::string& name, DialogScript script) {
  scripts_[name].push_back(std::move(script));
}

// The type is qualified because inside the class plain Answer names this method.
void ScriptedUi::Answer(corvane::Answer answer) { answers_.push_back(answer); }

void ScriptedUi::NextOpenFile(std::optional<std::string> path, int filter) {
  open_files_.push_back({std::move(path), filter});
}

void ScriptedUi::NextSaveFile(std::optional<std::string> path, int filter) {
  save_files_.push_back({std::move(path), filter});
}

// Holds a single script: a second call before the loop runs replaces the first.
void ScriptedUi::OnMessageLoop(std::function<void(TestMainWindow&)> script) {
  loop_script_ = std::move(script);
}

// Fires one timer per pass, the earliest due up to the target. With a period of 100 first due at
// 100, Advance(250) from 0 ticks at 100 and 200, and the clock stops at 250 with the next tick due
// at 300. Advance(0) still runs timers that are already due.
void ScriptedUi::Advance(int ms) {
  if (ms < 0) {
    FailScripted("the clock cannot go back (Advance " + std::to_string(ms) +
                 ")");
    return;
  }
  const long long target = now_ms_ + ms;
  // The dialogs and timers are collected anew on each pass, because the OnTimer call at the end
  // may end a dialog or change its timers.
  for (;;) {
    // Dialogs whose timers run: the main panel, then the open dialogs from
    // the outermost in. Ties go to the earlier dialog, then the lower id.
    std::vector<TestDialog*> dialogs;
    if (main_ != nullptr && !main_->destroyed())
      dialogs.push_back(&main_->panel());
    dialogs.insert(dialogs.end(), open_.begin(), open_.end());

    TestDialog* due_dialog = nullptr;
    int due_id = 0;
    long long due_ms = 0;
    for (TestDialog* dialog : dialogs) {
      if (dialog->ended()) continue;
      for (const auto& [id, timer] : dialog->timers())
        if (timer.next_due_ms <= target &&
            (due_dialog == nullptr || timer.next_due_ms < due_ms)) {
          due_dialog = dialog;
          due_id = id;
          due_ms = timer.next_due_ms;
        }
    }
    if (due_dialog == nullptr) break;

    HeadlessDialog::Timer& timer = due_dialog->timers()[due_id];
    // The next due time is set before OnTimer runs, so the procedure can stop or restart its own
    // timer without having that overwritten afterwards.
    if (due_ms > now_ms_) {
      now_ms_ = due_ms;
      timer.next_due_ms += timer.period_ms;
    } else {
      // Fell due while nothing ran (ModalDelay, or a nested Advance): the
      // missed ticks merge into this one.
      const long long missed = (now_ms_ - timer.next_due_ms) / timer.period_ms;
      // Due at 100 with a period of 100 and the clock at 350: missed is 2, so the timer moves on
      // by 300 to 400 and ticks once.
      timer.next_due_ms += (missed + 1) * timer.period_ms;
    }
    due_dialog->proc().OnTimer(*due_dialog, due_id);
  }
  // A nested Advance in a timer procedure may already have passed the target; the clock must not
  // go back.
  if (now_ms_ < target) now_ms_ = target;
}

// After ModalDelay the result can lie before now_ms(), for a timer that is overdue.
std::optional<long long> ScriptedUi::NextTimerDueMs() {
  std::optional<long long> due;
  auto consider = [&due](TestDialog& dialog) {
    if (dialog.ended()) return;
    for (const auto& entry : dialog.timers())
      if (!due || entry.second.next_due_ms < *due)
        due = entry.second.next_due_ms;
  };
  if (main_ != nullptr && !main_->destroyed()) consider(main_->panel());
  for (TestDialog* dialog : open_) consider(*dialog);
  return due;
}

std::vector<std::string> ScriptedUi::message_texts() const {
  std::vector<std::string> texts;
  for (const MessageRecord& message : messages_) texts.push_back(message.text);
  return texts;
}

void ScriptedUi::FireWatch(int watch_id) {
  auto it = watches_.find(watch_id);
  if (it == watches_.end()) {
    FailScripted("watch " + std::to_string(watch_id) + " is not registered");
    return;
  }
  // A copy: the callback may unwatch itself while it runs.
  std::function<void()> callback = it->second;
  callback();
}

bool ScriptedUi::IsWatched(int watch_id) const {
  return watches_.count(watch_id) != 0;
}

// A queued answer is used up by whichever box comes next, even one with only OK: a queued kYes
// meeting such a box fails the test and kOk is returned instead. The record keeps the answer
// actually returned.
corvane::Answer ScriptedUi::MessageBox(Window* owner, const std::string& text,
                                       const Caption& caption, Icon icon,
                                       Buttons buttons) {
  corvane::Answer answer;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
    if (!AnswerFits(answer, buttons)) {
      FailScripted("the queued answer does not fit the " +
                   std::string(ButtonsName(buttons)) + " buttons of \"" + text +
                   "\"");
      answer = Dismissed(buttons);
    }
  } else if (buttons == Buttons::kOk) {
    answer = corvane::Answer::kOk;
  } else {
    FailScripted("no answer queued for the " +
                 std::string(ButtonsName(buttons)) + " message box \"" + text +
                 "\" (caption \"" + caption.text() + "\")");
    answer = corvane::Answer::kCancel;
  }
  messages_.push_back({owner, text, caption.text(), icon, buttons, answer});
  return answer;
}

void ScriptedUi::Beep() { ++beeps_; }

// Runs the whole life of a modal dialog within this call, so a script that triggers another
// RunDialog nests on the C++ stack just as the dialogs do in open_.
int ScriptedUi::RunDialog(Window* owner, const DialogResource& resource,
                          DialogProc& proc) {
  const std::string& name = resource.name;
  dialogs_.push_back(name);
  TestDialog dialog(*this, resource, proc, owner);
  open_.push_back(&dialog);
  dialog.Open();
  // A dialog that ended while opening takes no script; one queued for it stays and is reported by
  // the destructor.
  if (!dialog.ended()) {
    std::deque<DialogScript>& queue = scripts_[name];
    if (queue.empty()) {
      FailScripted("dialog " + name + " opened without a script");
      dialog.End(-1);
    } else {
      // Taken off the queue before it runs, so a nested dialog of the same name gets the next
      // script rather than this one again.
      DialogScript script = std::move(queue.front());
      queue.pop_front();
      script(dialog);
      if (!dialog.ended()) {
        FailScripted("dialog " + name + " is still open after its script");
        dialog.End(-1);
      }
    }
  }
  // Nested dialogs have closed before this one: it is the innermost.
  for (auto it = open_.begin(); it != open_.end(); ++it)
    if (*it == &dialog) {
      // The dialog is a local object, so its pointer must leave open_ before this function
      // returns.
      open_.erase(it);
      break;
    }
  return dialog.result();
}

// The request is recorded first, so it shows in file_requests() even when the dialog is cancelled
// or has no queued result.
std::optional<FileChoice> ScriptedUi::NextFile(FileDialogKind kind,
                                               const FileDialogRequest& request,
                                               std::deque<QueuedFile>& queue) {
  file_requests_.push_back(request);
  file_kinds_.push_back(kind);
  const char* what = kind == FileDialogKind::kOpen ? "Open" : "Save";
  if (queue.empty()) {
    FailScripted(std::string("no result queued for the ") + what +
                 " file dialog \"" + request.title + "\"");
    return std::nullopt;
  }
  QueuedFile queued = std::move(queue.front());
  queue.pop_front();
  if (!queued.path) return std::nullopt;
  const std::string& path = *queued.path;
  // Index 0 is accepted even when the request lists no file types. A wrong index fails the test
  // but the choice is still returned.
  if (queued.filter != 0 &&
      (queued.filter < 0 ||
       queued.filter >= static_cast<int>(request.filters.size()))) {
    FailScripted("the " + std::string(what) + " file dialog \"" +
                 request.title + "\" has no file type " +
                 std::to_string(queued.filter));
  }
  FileChoice choice;
  choice.path = path;
  choice.title = LastComponent(path);
  choice.filter = queued.filter;
  // Only the last component is searched for a dot: "/a.b/report" with default extension "txt"
  // becomes "/a.b/report.txt", while "report.old" stays as it is.
  if (!request.default_ext.empty() && !choice.title.empty() &&
      choice.title.find('.') == std::string::npos) {
    choice.path += "." + request.default_ext;
    choice.title += "." + request.default_ext;
  }
  return choice;
}

std::optional<FileChoice> ScriptedUi::OpenFileDialog(
    Window* /*owner*/, const FileDialogRequest& request) {
  return NextFile(FileDialogKind::kOpen, request, open_files_);
}

std::optional<FileChoice> ScriptedUi::SaveFileDialog(
    Window* /*owner*/, const FileDialogRequest& request) {
  return NextFile(FileDialogKind::kSave, request, save_files_);
}

void ScriptedUi::Help(const HelpRequest& request) { help_.push_back(request); }

// Timers that fall due in the skipped time are left overdue for Advance to merge; a zero or
// negative delay is recorded without moving the clock.
bool ScriptedUi::ModalDelay(Window* /*owner*/, int ms) {
  delays_.push_back(ms);
  if (ms > 0) now_ms_ += ms;
  return true;
}

// This backend owns the window: the returned pointer lasts until the backend goes or another
// window is created.
MainWindow* ScriptedUi::CreateMainWindow(const MenuResource& menu,
                                         const DialogResource& panel,
                                         DialogProc& panel_proc,
                                         MainWindowProc& proc) {
  main_ =
      std::make_unique<TestMainWindow>(*this, menu, panel, panel_proc, proc);
  // The window exists (main_window() answers) while the panel initialises.
  panel_proc.OnInit(main_->panel());
  return main_.get();
}

// Returns as soon as the script has run, or at once when there is none.
int ScriptedUi::RunMessageLoop() {
  if (main_ == nullptr) {
    FailScripted("message loop run without a main window");
    return 0;
  }
  if (loop_script_) {
    std::function<void(TestMainWindow&)> script = std::move(loop_script_);
    // A moved-from std::function has an unspecified value; clearing it keeps the destructor from
    // reporting a script that did run.
    loop_script_ = nullptr;
    script(*main_);
  }
  return 0;
}

// The descriptor is never polled: the callback runs only through FireWatch. Ids count up from 1
// and are not reused after Unwatch.
int ScriptedUi::WatchReadable(int /*fd*/, std::function<void()> on_ready) {
  const int id = next_watch_++;
  watches_[id] = std::move(on_ready);
  return id;
}

void ScriptedUi::Unwatch(int watch_id) { watches_.erase(watch_id); }

}  // namespace corvane
