#include "entry/entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/global/restart_request.h"
#include "entry/initialisation.h"
#include "entry/main_proc.h"
#include "entry/malloc_arenas.h"
#include "logging/logger.h"

namespace velkor::entry {

int runProgram(int argc, char** argv, ProgramHooks hooks) {
  capMallocArenas();
  // Before any file or folder exists: what the app writes (profiles, logs,
  // settings, caches) is for this user only.
  ::umask(077);
  // Lines written before the logging is prepared are kept for the data
  // folder's log file (a start that fails before has them on standard output).
  logging::keepEarlyLines();
  if (const auto exitCode = initialise(argc, argv)) return *exitCode;
  int exitCode = 0;
  try {
    exitCode = mainProc(std::move(hooks));
  } catch (const std::exception& failure) {
    // The cause in one line; the failure's type says nothing to the person.
    std::fprintf(stderr, "Error: %s\n", failure.what());
    exitCode = 1;
  } catch (...) {
    std::fprintf(stderr, "Error: unhandled exception of an unknown kind\n");
    exitCode = 1;
  }
  // Lines logged from now on (by threads that are still running) go to
  // standard output only.
  logging::setLineForwarder(nullptr);
  logging::closeLogFile();
  std::fflush(stdout);
  std::fflush(stderr);
  // Everything is torn down (the single-instance guard too): the same
  // program again, with the same arguments.
  if (exitCode == 0 && global::restartRequested()) {
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "Error: the program could not start again\n");
    return 1;
  }
  return exitCode;
}

}  // namespace velkor::entry
