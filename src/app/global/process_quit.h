#pragma once

#include <functional>

namespace velkor::global {

// Ends the process with the code; the call does not return. Tests put their
// own in its place.
using ProcessExit = std::function<void(int code)>;

// Writes the local settings files and flushes the log, then ends the process
// at once with the code, without the shutdown that follows the event loop:
// a change that takes effect at the next start must find everything the
// person did before it on disk.
[[noreturn]] void quitAfterSavingLocalState(int code);

}  // namespace velkor::global
