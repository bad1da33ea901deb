#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::wallet_account {

// One address derived from a key and what the backend knows of it.
struct DerivedAddressDto {
  std::string address;
  std::string publicKey;  // "public-key"
  std::string path;
  bool hasActivity = false;
  bool alreadyCreated = false;
};

// Lenient.
[[nodiscard]] DerivedAddressDto toDerivedAddressDto(const nlohmann::ordered_json& value);

}  // namespace velkor::wallet_account
