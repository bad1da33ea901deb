#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::test {

// Runs the event loop until the condition holds or the time is up; answers
// whether it holds. The time is long: a busy machine under the sanitizers
// is many times slower, and a wait that holds ends as soon as it does.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) {
      return condition();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Delivers what is already posted to this thread and what that posts in
// turn, a few rounds deep (zero-interval timers and deferred deletions
// included): for checks that something does not happen once all that could
// cause it has run.
inline void drainEvents() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Runs the event loop for a while, delivering whatever is queued.
inline void processEventsFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

}  // namespace velkor::test
