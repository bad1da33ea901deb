#pragma once

#include "entry/program_hooks.h"

namespace velkor::entry {

// The main routine, on the main thread (which becomes the GUI thread): the
// working folder, the data folders, the core foundation, the GUI application,
// the single-instance guard, the app controller, the QML engine and the
// backend signal callbacks, then the event loop, then the teardown in a fixed
// order. Answers the exit code: 0 for a normal end and a second instance, the
// event loop's code when it is not 0 (the QML entry file failed to load), 1
// after a failure. Failures before the guarded start are thrown to the
// caller; nothing is torn down then.
[[nodiscard]] int mainProc(ProgramHooks hooks = {});

// Ends the process at once with `code`, without running static destructors
// or the teardown (worker and library threads may still run). Standard
// streams are flushed first.
[[noreturn]] void endProcessNow(int code);

}  // namespace velkor::entry
