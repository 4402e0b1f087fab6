/*
 * Waits in a nested event loop that a single-shot timer quits, while a depth counter and a shared
 * list hold actions back until the outermost delay ends.
 */
#include "platform/qt/modal_delay.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace corvane {
namespace {

int delay_depth = 0;

struct Deferred {
  QPointer<QObject> guard;
  std::function<void()> action;
};
std::vector<Deferred>& DeferredActions() {
  static std::vector<Deferred> actions;
  return actions;
}

void RunDeferred() {
  std::vector<Deferred> actions;
  // Emptied by the swap before anything runs, so an action that starts another delay can defer
  // more without changing the list being walked.
  actions.swap(DeferredActions());
  for (Deferred& deferred : actions)
    if (deferred.guard != nullptr) deferred.action();
}

}  // namespace

bool InModalDelay() { return delay_depth > 0; }

void AfterModalDelay(QObject* guard, std::function<void()> action) {
  if (!InModalDelay()) {
    action();
    return;
  }
  DeferredActions().push_back(Deferred{guard, std::move(action)});
}

void RunModalDelay(int ms) {
  if (ms <= 0) return;
  ++delay_depth;
  {
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  --delay_depth;
  // An inner delay only takes the depth from 2 to 1 and leaves the list to the outer one.
  if (delay_depth == 0) RunDeferred();
}

}  // namespace corvane
