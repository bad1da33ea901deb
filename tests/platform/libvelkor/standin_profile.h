#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::test {

// The key paths the app derives and stores for a new profile.
inline const char* kDefaultPaths[] = {"m/44'/60'/0'/0", "m/43'/60'/1581'", "m/43'/60'/1581'/0'/0",
                                      "m/44'/60'/0'/0/0", "m/43'/60'/1581'/1'/0"};

// A profile made the way the app makes one: generate, store the keys and
// derived keys, save and log in. Throws std::runtime_error naming the step
// that failed. Used by the tests and by the standin_peer program.
struct MadeProfile {
  std::string keyUid;
  std::string mnemonic;
  std::string hashedPassword;
  std::string address;
  std::string chatPublicKey;
  std::string walletAddress;
  nlohmann::ordered_json accountData;
};
MadeProfile makeProfile(const std::string& displayName, const std::string& password);

std::string hashPassword(const std::string& password);

}  // namespace velkor::test
