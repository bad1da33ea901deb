#pragma once

#include "entry/program_hooks.h"

namespace velkor::entry {

// The whole program: the initialisation phase, then the main routine.
// Answers the process's exit code; an unhandled failure is reported on
// standard error with its kind and message and gives 1.
[[nodiscard]] int runProgram(int argc, char** argv, ProgramHooks hooks = {});

}  // namespace velkor::entry
