#include "entry/entry.h"

#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "entry/initialisation.h"
#include "entry/main_proc.h"
#include "logging/logger.h"

namespace velkor::entry {

int runProgram(int argc, char** argv) {
  // Before any file or folder exists: what the app writes (profiles, logs,
  // settings, caches) is for this user only.
  ::umask(077);
  // Lines written before the logging is prepared go to "<program>.log" in the
  // working folder, so that a start that fails early leaves a file.
  const std::string program = argc > 0 && argv[0] != nullptr
                                  ? std::filesystem::path(argv[0]).filename().string()
                                  : std::string("velkor-desktop");
  logging::setEarlyLogFile(program + ".log");
  if (const auto exitCode = initialise(argc, argv)) return *exitCode;
  int exitCode = 0;
  try {
    exitCode = mainProc();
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
  return exitCode;
}

}  // namespace velkor::entry
