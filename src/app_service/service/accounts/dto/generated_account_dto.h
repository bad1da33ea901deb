#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app_service/service/accounts/dto/derived_accounts.h"

namespace velkor::accounts {

// A key set generated or imported by the backend's key manager during
// onboarding, held there under `id` until the profile is set up. Holds
// private keys and the seed phrase: never log it.
struct GeneratedAccountDto {
  std::string id;
  std::string privateKey;
  std::string publicKey;
  std::string address;
  std::string keyUid;
  std::string mnemonic;
  DerivedAccounts derivedAccounts;  // JSON "derived"
  std::string alias;                // filled by the accounts service, never read

  // An id, a public key, an address and a key uid (private parts not needed).
  [[nodiscard]] bool isValid() const {
    return !id.empty() && !publicKey.empty() && !address.empty() && !keyUid.empty();
  }
};

// Lenient; "alias" in the JSON is ignored.
[[nodiscard]] GeneratedAccountDto toGeneratedAccountDto(const nlohmann::ordered_json& value);

}  // namespace velkor::accounts
