#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::accounts {

// Argument of the derivation of addresses from a seed phrase that is not
// imported (the wallet's add-account dialog).
struct FetchAddressesFromNotImportedMnemonicArg : core::QObjectTaskArg {
  std::string mnemonic;
  std::vector<std::string> paths;

  static constexpr std::string_view typeName = "FetchAddressesFromNotImportedMnemonicArg";
  static constexpr auto fields() {
    return std::tuple{core::field("mnemonic", &FetchAddressesFromNotImportedMnemonicArg::mnemonic),
                      core::field("paths", &FetchAddressesFromNotImportedMnemonicArg::paths)};
  }
};

// Task procedure (pool worker): derives the paths and answers
// {"error": "", "derivedAddresses": <key set>} or {"error": "Error fetching
// address from not imported mnemonic: ..."}.
void fetchAddressesFromNotImportedMnemonicTask(const std::string& argText);

}  // namespace velkor::accounts
