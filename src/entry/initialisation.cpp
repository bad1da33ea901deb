/*
 * Runs the start-up steps whose results the rest of the program reads through processValues().
 * Environment and arguments are gathered into a local ProcessValues, which is published only once
 * the flag, the command line and the data folder have been accepted. Each failure becomes an exit
 * code instead of an exception, and an empty result means that the start goes on.
 */
#include "entry/initialisation.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app_service/common/network_constants.h"
#include "constants/command_line.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "constants/wallet_flag.h"

namespace velkor::entry {
namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

std::string executableName(int argc, char** argv) {
  if (argc < 1 || argv[0] == nullptr) return "velkor-desktop";
  return std::filesystem::path(argv[0]).filename().string();
}

int reportFailure(const std::string& message) {
  std::fprintf(stderr, "Error: %s\n", message.c_str());
  return 1;
}

}  // namespace

std::optional<int> initialise(int argc, char** argv) {
  constants::ProcessValues values;
  try {
    // Read first, so a bad ENABLE_WALLET ends even a --help or completion call with 1.
    values.walletEnabled = constants::walletEnabledFrom(environment("ENABLE_WALLET"));
  } catch (const std::exception& failure) {
    return reportFailure(failure.what());
  }

  std::vector<std::string> arguments;
  // A null entry becomes an empty text, which parseCommandLine refuses as a stray argument.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] == nullptr ? "" : argv[i]);
  std::optional<constants::CompletionRequest> completion;
  if (const auto line = environment("COMP_LINE"); line && !line->empty()) {
    // Without COMP_POINT the cursor counts as 0, so no name is offered.
    completion = constants::CompletionRequest{*line, environment("COMP_POINT").value_or("0")};
  }
  const std::optional<std::string> home = environment("HOME");
  const std::string name = executableName(argc, argv);
  const constants::CommandLineOutcome outcome = constants::parseCommandLine(
      name, constants::withoutProcessSerialNumbers(std::move(arguments)),
      constants::defaultDataDir(environment("XDG_DATA_HOME"), home), completion);
  // Written before the options are tested, because help, completion and errors return just below.
  std::fputs(outcome.standardOutput.c_str(), stdout);
  std::fputs(outcome.standardError.c_str(), stderr);
  std::fflush(stdout);
  if (!outcome.options) return outcome.exitCode;

  // An empty value would put the profiles in whatever folder the program
  // happens to be started from.
  if (outcome.options->dataDir.empty()) {
    return reportFailure("the --dataDir option has no folder; give the data folder's path");
  }
  std::error_code ignored;
  // Matters only for a relative --dataDir; baseDataDirFrom ignores it for an absolute one.
  const std::string workingDir = std::filesystem::current_path(ignored).string();
  values.openUri = outcome.options->uri;
  values.paths = constants::dataPathsFor(
      constants::baseDataDirFrom(outcome.options->dataDir, home, workingDir));
  constants::setProcessValues(std::move(values));

  // Called here so that a bad setting ends the start with a message, not later at first use.
  try {
    (void)common::networkConstants();
  } catch (const std::exception& failure) {
    return reportFailure(failure.what());
  }
  return std::nullopt;
}

}  // namespace velkor::entry
