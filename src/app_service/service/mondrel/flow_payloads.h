#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The parameter objects handed to the smart-card library when a flow starts
// or resumes. Keys are added in a fixed order; a key added twice keeps the
// position of its first addition and the value of its last. Every random PUK
// is a fresh generateRandomPUK(). The objects hold PINs, PUKs, pairing codes
// and seed phrases: never log them.
namespace velkor::mondrel::payloads {

using Json = nlohmann::ordered_json;

// Private keys may be exported only inside this tree.
inline constexpr std::string_view kEip1581PathPrefix = "m/43'/60'/1581'";
inline constexpr std::string_view kDefaultExportPath = "m/0";
// The card keeps at most this many bytes of a name.
inline constexpr std::size_t kCardNameLimit = 20;
// The seed-phrase length a card is told when a PIN is stored.
inline constexpr std::int64_t kStorePinSeedPhraseLength = 12;

// Start parameters.
[[nodiscard]] Json getAppInfo(bool factoryReset);
[[nodiscard]] Json loginAutomatically(const std::string& pin);
[[nodiscard]] Json loadAccount(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                               const std::string& pin, const std::string& puk, bool factoryReset);
[[nodiscard]] Json recoverAccount(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                                  const std::string& puk, bool factoryReset);
[[nodiscard]] Json getMetadata(bool resolveAddress, bool exportMasterAddress,
                               const std::string& pin);
[[nodiscard]] Json storeMetadata(const std::string& cardName, const std::string& pin,
                                 const std::vector<std::string>& walletPaths);
[[nodiscard]] Json exportPublic(const std::vector<std::string>& paths, bool exportMasterAddress,
                                bool exportPrivateAddress, const std::string& pin);
[[nodiscard]] Json exportPublic(const std::string& path, bool exportMasterAddress,
                                bool exportPrivateAddress, const std::string& pin);

// Resume parameters (the caller refuses empty input before building them).
[[nodiscard]] Json enterPin(const std::string& pin);
[[nodiscard]] Json enterPuk(const std::string& puk);
[[nodiscard]] Json storePin(const std::string& pin, const std::string& puk);
[[nodiscard]] Json storePuk(const std::string& puk);
[[nodiscard]] Json storePairingCode(const std::string& pairingCode);
[[nodiscard]] Json storeSeedPhrase(std::int64_t seedPhraseLength, const std::string& seedPhrase);

// Whether a private key may be exported at this path.
[[nodiscard]] bool insideEip1581Tree(std::string_view path);

// The name cut to at most kCardNameLimit bytes of UTF-8, never inside a
// character (a cut character would make the parameters invalid UTF-8, which
// cannot be written as JSON).
[[nodiscard]] std::string cutCardName(std::string_view name);

// 12 decimal digits, each drawn uniformly from OpenSSL's secure generator;
// empty should that generator fail.
[[nodiscard]] std::string generateRandomPUK();

}  // namespace velkor::mondrel::payloads
