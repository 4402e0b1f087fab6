// The modal delay after a port is opened: a pause during which no window
// takes input and the program's own timers and port watches wait.
#pragma once

#include <functional>

class QObject;

namespace corvane {

// Blocks for `ms` milliseconds. User input waits in the queue; paint and
// other window-system events go on. Dialog timers and descriptor watches
// that fall due meanwhile run once when the pause is over.
void RunModalDelay(int ms);

// True while a modal delay runs.
bool InModalDelay();

// Runs `action` when the running modal delay ends (at once when none runs),
// unless `guard` has been destroyed by then.
void AfterModalDelay(QObject* guard, std::function<void()> action);

}  // namespace corvane
