#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mondrel {

// A key pair produced by an export or generation step. `privateKey` is a
// secret: never log it.
struct GeneratedWalletAccount {
  std::string address;
  std::string publicKey;   // "0x" put in front unless already there
  std::string privateKey;  // "0x" put in front unless already there

  friend bool operator==(const GeneratedWalletAccount&, const GeneratedWalletAccount&) = default;
};

[[nodiscard]] GeneratedWalletAccount toGeneratedWalletAccount(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
