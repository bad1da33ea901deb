#include "entry/termination_watch.h"

#include <pthread.h>
#include <signal.h>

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
    bool quitRequested = false;
    while (true) {
      int received = 0;
      if (sigwait(&signals, &received) != 0) continue;
      if (quitRequested) {
        endProcessNow(1);
      }
      quitRequested = true;
      requested().store(true);
      // Queued onto the GUI thread; before the loop runs the quit ends it as
      // soon as it starts, and before the application exists the entry sends
      // it (quitIfTerminationRequested).
      qb_qguiapplication_quit();
    }
  }).detach();
}

}  // namespace velkor::entry
