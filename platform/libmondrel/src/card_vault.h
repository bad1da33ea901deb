#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "velkor_keys/bytes.h"

// Sealing of the simulated card's secrets for the state file. The card key (a
// random 32-byte key that encrypts the seed) is stored only wrapped under keys
// stretched from the PIN and from the PUK, so the file holds neither credential
// nor any key material in clear; a credential is right when its wrap opens.
namespace velkor::mondrel::vault {

using keys::Bytes;

// PBKDF2-HMAC-SHA256 rounds for PIN, PUK and pairing-code stretching. A 6-digit
// PIN stays guessable offline whatever the count: the file is as safe as the
// folder it lies in (user-only access).
inline constexpr int kStretchRounds = 30000;

[[nodiscard]] Bytes randomBytes(std::size_t count);

// AES-256-GCM box; "purpose" is bound as associated data so a box cannot be
// moved to another field.
struct SealedBox {
  Bytes nonce;
  Bytes ciphertext;  // with the 16-byte tag appended
  [[nodiscard]] nlohmann::json toJson() const;
  [[nodiscard]] static std::optional<SealedBox> fromJson(const nlohmann::json& value);
};
[[nodiscard]] SealedBox seal(const Bytes& key, const Bytes& plaintext, std::string_view purpose);
// nullopt when the key is wrong or the box was altered.
[[nodiscard]] std::optional<Bytes> open(const Bytes& key, const SealedBox& box,
                                        std::string_view purpose);

// A secret (the card key) wrapped under a stretched credential.
struct CredentialWrap {
  Bytes salt;
  int rounds = kStretchRounds;
  SealedBox box;
  [[nodiscard]] nlohmann::json toJson() const;
  [[nodiscard]] static std::optional<CredentialWrap> fromJson(const nlohmann::json& value);
};
[[nodiscard]] CredentialWrap wrap(std::string_view credential, const Bytes& secret,
                                  std::string_view purpose);
[[nodiscard]] std::optional<Bytes> unwrap(std::string_view credential,
                                          const CredentialWrap& wrapped, std::string_view purpose);

// Salted hash of a credential that only has to be checked (the pairing code).
struct CredentialHash {
  Bytes salt;
  int rounds = kStretchRounds;
  Bytes hash;
  [[nodiscard]] nlohmann::json toJson() const;
  [[nodiscard]] static std::optional<CredentialHash> fromJson(const nlohmann::json& value);
};
[[nodiscard]] CredentialHash hashCredential(std::string_view credential);
[[nodiscard]] bool matches(std::string_view credential, const CredentialHash& stored);

// SHA-256 of a pairing key, kept in the card's slot instead of the key.
[[nodiscard]] Bytes pairingKeyDigest(const Bytes& pairingKey);

}  // namespace velkor::mondrel::vault
