#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::accounts {

// One key derived from a generated key set, with the path it stood under.
struct DerivedAccountDetails {
  std::string privateKey;
  std::string publicKey;
  std::string address;
  std::string derivationPath;  // given by the caller, not read from JSON

  friend bool operator==(const DerivedAccountDetails&, const DerivedAccountDetails&) = default;
};

// Lenient: "privateKey", "publicKey", "address"; the path as given.
[[nodiscard]] DerivedAccountDetails toDerivedAccountDetails(const nlohmann::ordered_json& value,
                                                            const std::string& path);

}  // namespace velkor::accounts
