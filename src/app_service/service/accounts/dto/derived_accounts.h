#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app_service/service/accounts/dto/derived_account_details.h"

namespace velkor::accounts {

// The keys derived from a generated key set: the five of a profile by name,
// and every derived key by its path.
struct DerivedAccounts {
  DerivedAccountDetails whisper;        // "m/43'/60'/1581'/0'/0"
  DerivedAccountDetails walletRoot;     // "m/44'/60'/0'/0"
  DerivedAccountDetails defaultWallet;  // "m/44'/60'/0'/0/0"
  DerivedAccountDetails eip1581;        // "m/43'/60'/1581'"
  DerivedAccountDetails encryption;     // "m/43'/60'/1581'/1'/0"
  std::map<std::string, DerivedAccountDetails> derivations;

  friend bool operator==(const DerivedAccounts&, const DerivedAccounts&) = default;
};

// Every member of the object is a key under its path; a path that equals one
// of the five exactly also fills its named field. A value that is not an
// object gives empty records.
[[nodiscard]] DerivedAccounts toDerivedAccounts(const nlohmann::ordered_json& value);

}  // namespace velkor::accounts
