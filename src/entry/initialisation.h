#pragma once

#include <optional>

namespace velkor::entry {

// The start-up's first phase, before the main routine: the wallet flag from
// ENABLE_WALLET, the command line (without "-psn_" arguments) and the data
// paths, fixed as the process values, then the backend defaults that read the
// environment. Answers the exit code when the process is to end here (help,
// shell completion, a bad command line, a bad ENABLE_WALLET or port); what the
// user must see has then been written.
[[nodiscard]] std::optional<int> initialise(int argc, char** argv);

}  // namespace velkor::entry
