#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// The documents a new profile is created with, built in one place for the
// profiles of both kinds.
namespace velkor::accounts {

// Whose keys a new profile has: the app's (a generated or imported seed
// phrase) or a smart card's.
enum class ProfileKind : std::uint8_t { Regular, Card };

// The keys of a new profile that its documents name.
struct NewProfileKeys {
  std::string keyUid;
  std::string mnemonic;  // a regular profile's seed phrase
  std::string masterAddress;
  std::string chatPublicKey;
  std::string chatAddress;
  std::string walletPublicKey;
  std::string walletAddress;
  std::string walletRootAddress;
  std::string eip1581Address;
};

// The first wallet account and the chat account, in this order; the chat
// account is named `chatName`.
[[nodiscard]] nlohmann::ordered_json newProfileSubaccounts(const NewProfileKeys& keys,
                                                           const std::string& chatName,
                                                           const std::string& walletEmoji);

// The settings document. A card profile's document leaves out three keys:
// "mnemonic" (the seed phrase stays on the card), "profile-pictures-show-to"
// and "profile-pictures-visibility"; every other key, value and the order are
// the same. `name` is the chat key's alias; a card's details are added by the
// caller.
[[nodiscard]] nlohmann::ordered_json newProfileSettings(const NewProfileKeys& keys,
                                                        const std::string& name,
                                                        const std::string& displayName,
                                                        const std::string& installationId,
                                                        ProfileKind kind);

}  // namespace velkor::accounts
