#include "app_service/service/accounts/dto/derived_accounts.h"

#include <string_view>

#include "app_service/service/accounts/derivation_paths.h"

namespace velkor::accounts {

DerivedAccounts toDerivedAccounts(const nlohmann::ordered_json& value) {
  DerivedAccounts derived;
  if (!value.is_object()) return derived;
  // Compared in this order, exactly as written: no path is normalised.
  const std::pair<std::string_view, DerivedAccountDetails DerivedAccounts::*> named[] = {
      {kPathWhisper, &DerivedAccounts::whisper},
      {kPathWalletRoot, &DerivedAccounts::walletRoot},
      {kPathDefaultWallet, &DerivedAccounts::defaultWallet},
      {kPathEip1581, &DerivedAccounts::eip1581},
      {kPathEncryption, &DerivedAccounts::encryption},
  };
  for (const auto& [path, key] : value.items()) {
    DerivedAccountDetails details = toDerivedAccountDetails(key, path);
    for (const auto& [fixedPath, field] : named) {
      if (path == fixedPath) {
        derived.*field = details;
        break;
      }
    }
    derived.derivations[path] = std::move(details);
  }
  return derived;
}

}  // namespace velkor::accounts
