#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velkor::wallet_account {

// One smart card of the wallet and the accounts whose keys it holds. A plain
// value.
struct MondrelDto {
  std::string mondrelUid;                      // "mondrel-uid"
  std::string mondrelName;                     // "mondrel-name"
  bool mondrelLocked = false;                  // "mondrel-locked"
  std::vector<std::string> accountsAddresses;  // "accounts-addresses", only from an array
  std::string keyUid;                          // "key-uid"

  friend bool operator==(const MondrelDto&, const MondrelDto&) = default;
};

// Lenient.
[[nodiscard]] MondrelDto toMondrelDto(const nlohmann::ordered_json& value);

// {"mondrel-uid", "mondrel-name", "mondrel-locked", "key-uid",
// "accounts-addresses"} in this order, for the backend.
[[nodiscard]] nlohmann::ordered_json toJsonNode(const MondrelDto& mondrel);

}  // namespace velkor::wallet_account
