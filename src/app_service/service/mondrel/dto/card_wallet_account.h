#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mondrel {

// One wallet entry of a card's metadata.
struct CardWalletAccount {
  std::string path;
  std::string address;
  std::string publicKey;  // "0x" always put in front when present

  friend bool operator==(const CardWalletAccount&, const CardWalletAccount&) = default;
};

[[nodiscard]] CardWalletAccount toWalletAccount(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
