#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::constants {

// The two options of the command line.
struct CommandLineOptions {
  std::string dataDir;
  std::string uri;
};

// What reading the command line came to: the options, or the end of the
// process with `exitCode` (help, completion, an error). The texts are what the
// caller writes to standard output and standard error.
struct CommandLineOutcome {
  std::optional<CommandLineOptions> options;
  int exitCode = 0;
  std::string standardOutput;
  std::string standardError;
};

// The shell-completion request of the environment (COMP_LINE, COMP_POINT).
struct CompletionRequest {
  std::string line;
  std::string point;
};

// Option names match without regard to case and underscores; a value follows
// its name after "=" or ":" (or is the next argument when nothing follows the
// separator and that argument does not start with "-"); a value after a blank
// alone is a stray argument. `arguments` come without the program name and
// without the "-psn_" ones. `defaultDataDir` fills `dataDir` when the option
// is absent. With a completion request the arguments are not read: the
// matching option names are written and the process is to end with 0.
[[nodiscard]] CommandLineOutcome parseCommandLine(
    std::string_view executableName, const std::vector<std::string>& arguments,
    const std::string& defaultDataDir, const std::optional<CompletionRequest>& completion = {});

// The arguments without every one that starts with "-psn_" (added by some
// desktop launchers); the rest keep their order.
[[nodiscard]] std::vector<std::string> withoutProcessSerialNumbers(
    std::vector<std::string> arguments);

// The usage text written for --help.
[[nodiscard]] std::string usageText(std::string_view executableName);

}  // namespace velkor::constants
