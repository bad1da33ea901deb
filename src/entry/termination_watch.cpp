#include "entry/termination_watch.h"

#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <thread>

#include "entry/main_proc.h"
#include "qml_bridge/qb.h"

namespace velkor::entry {

namespace {

std::atomic<bool>& requested() {
  static std::atomic<bool> flag{false};
  return flag;
}

}  // namespace

void quitIfTerminationRequested() {
  if (requested().load()) qb_qguiapplication_quit();
}

void watchTerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) return;
  std::thread([signals] {
    while (sigwaitinfo(&signals, nullptr) < 0) {
    }
    requested().store(true);
    // Queued onto the GUI thread; before the loop runs the quit ends it as
    // soon as it starts, and before the application exists the entry sends
    // it (quitIfTerminationRequested).
    qb_qguiapplication_quit();
    // A GUI thread that is stuck never reads the quit: a second signal, or
    // the teardown's time gone by, ends the process all the same.
    const timespec grace{kTerminationGraceSeconds, 0};
    while (true) {
      if (sigtimedwait(&signals, nullptr, &grace) >= 0 || errno == EAGAIN) endProcessNow(1);
    }
  }).detach();
}

}  // namespace velkor::entry
