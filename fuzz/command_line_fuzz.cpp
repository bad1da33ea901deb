// The command line and the environment flags as the start-up reads them:
// ENABLE_WALLET, the shell-completion request (COMP_LINE, COMP_POINT),
// XDG_DATA_HOME and HOME, then the arguments. The input's first byte says
// which variables are set; the texts follow, separated by NUL bytes.
// Checks: only the documented failures are thrown; an outcome either carries
// options (exit 0, nothing written) or ends the process; an option's value
// comes from the arguments; the data folder is an absolute folder without a
// trailing separator.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "constants/command_line.h"
#include "constants/data_paths.h"
#include "constants/wallet_flag.h"

namespace {

bool fromArguments(const std::string& value, const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    if (argument.find(value) != std::string::npos) return true;
  }
  return false;
}

bool isAbsoluteFolder(const std::string& path) {
  return !path.empty() && path.front() == '/' && (path == "/" || path.back() != '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t set = data[0];
  std::vector<std::string> fields(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      fields.emplace_back();
    } else {
      fields.back().push_back(static_cast<char>(data[i]));
    }
  }
  std::size_t next = 0;
  const auto variable = [&](int bit) -> std::optional<std::string> {
    std::string value = next < fields.size() ? fields[next] : std::string();
    ++next;
    if ((set >> bit & 1U) == 0) return std::nullopt;
    return value;
  };
  const auto enableWallet = variable(0);
  const auto compLine = variable(1);
  const auto compPoint = variable(2);
  const auto xdgDataHome = variable(3);
  auto home = variable(4);
  std::vector<std::string> arguments;
  for (; next < fields.size(); ++next) arguments.push_back(fields[next]);

  try {
    (void)velkor::constants::walletEnabledFrom(enableWallet);
  } catch (const std::invalid_argument&) {
  }

  std::optional<velkor::constants::CompletionRequest> completion;
  if (compLine && !compLine->empty()) {
    completion = velkor::constants::CompletionRequest{*compLine, compPoint.value_or("0")};
  }
  const std::string defaultDir = velkor::constants::defaultDataDir(xdgDataHome, home);
  const auto kept = velkor::constants::withoutProcessSerialNumbers(arguments);
  for (const auto& argument : kept) {
    if (argument.starts_with("-psn_")) __builtin_trap();
  }
  const auto outcome =
      velkor::constants::parseCommandLine("velkor-desktop", kept, defaultDir, completion);

  if (completion) {
    if (outcome.options || outcome.exitCode != 0) __builtin_trap();
    return 0;
  }
  if (!outcome.options) {
    // Help (exit 0, the usage text) or a fault (exit 1, a message).
    if (outcome.exitCode == 0 ? outcome.standardOutput.empty()
                              : outcome.exitCode != 1 || outcome.standardError.empty()) {
      __builtin_trap();
    }
    return 0;
  }
  const auto& options = *outcome.options;
  if (outcome.exitCode != 0 || !outcome.standardOutput.empty() || !outcome.standardError.empty()) {
    __builtin_trap();
  }
  if (!options.uri.empty() && !fromArguments(options.uri, kept)) __builtin_trap();
  if (kept.empty() && options.dataDir != defaultDir) __builtin_trap();
  if (options.dataDir.empty()) return 0;  // the start-up refuses it with a message

  if (home && !home->starts_with("/")) home.reset();
  const std::string base = velkor::constants::baseDataDirFrom(options.dataDir, home, "/work/start");
  if (!isAbsoluteFolder(base)) __builtin_trap();
  const auto paths = velkor::constants::dataPathsFor(base);
  if (!paths.appDataDir.starts_with(base) || !paths.tmpDir.starts_with(base) ||
      !paths.logDir.starts_with(base)) {
    __builtin_trap();
  }
  return 0;
}
