#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "codecs/accounts/account_dto.h"

namespace velkor::devices {

// The profile received from another device and the password to log into it
// with. Holds a password: never log it. Shared by reference once read.
struct LocalPairingAccountData {
  accounts::AccountDto account;
  std::string password;
};

using LocalPairingAccountDataPtr = std::shared_ptr<const LocalPairingAccountData>;

// Lenient: "password" as text, "account" through the account reader.
[[nodiscard]] LocalPairingAccountData toLocalPairingAccountData(
    const nlohmann::ordered_json& value);

}  // namespace velkor::devices
