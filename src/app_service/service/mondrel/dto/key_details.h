#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mondrel {

// One key a card exported. `privateKey` is a secret: never log it.
struct KeyDetails {
  std::string address;
  std::string publicKey;   // "0x" always put in front when present
  std::string privateKey;  // as received

  friend bool operator==(const KeyDetails&, const KeyDetails&) = default;
};

[[nodiscard]] KeyDetails toKeyDetails(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
