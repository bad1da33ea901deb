#pragma once

namespace velkor::entry {

// How long the teardown may take after a termination signal.
inline constexpr long kTerminationGraceSeconds = 10;

// Turns SIGINT and SIGTERM into a quit of the GUI event loop, so that a
// Ctrl+C or a service manager's stop runs the normal teardown (the only way
// to end a start without a display, where there is no window to close). A
// second signal, or a process still running kTerminationGraceSeconds after
// the first (its GUI thread stuck in a long task), ends it at once with 1.
// Must be called on the main thread before any other thread exists: the two
// signals are blocked here and every later thread inherits that, so only the
// watcher thread takes them.
// Owned by the entry; the watcher lives until the process ends.
void watchTerminationSignals();

// A signal that came before the GUI application existed had nothing to quit:
// called once the application exists, it quits the event loop as soon as it
// runs.
void quitIfTerminationRequested();

}  // namespace velkor::entry
