#include "entry/termination_watch.h"

#include <pthread.h>
#include <signal.h>

#include <thread>

#include "entry/main_proc.h"
#include "qml_bridge/qb.h"

namespace velkor::entry {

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
      // Queued onto the GUI thread; harmless before the loop runs (the quit
      // then ends it as soon as it starts) or once it has returned.
      qb_qguiapplication_quit();
    }
  }).detach();
}

}  // namespace velkor::entry
