#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "json_util.h"
#include "velkor_keys/bytes.h"

// One envelope between two profiles: who sent it to whom, what kind of change
// it carries and its body, signed with the sender's chat key. On disk:
// {"v":1,"payload":"<the envelope's JSON text>","sig":"0x<r||s>"}, the
// signature covering the payload's exact bytes.
namespace velkor::standin::relay {

inline constexpr std::size_t kMaxEnvelopeBytes = 8u * 1024u * 1024u;
inline constexpr int kMaxJsonDepth = 16;
// Members of one JSON object: the parser keeps an object's members in order
// and looks each new key up among them, so a huge object costs its square.
inline constexpr std::size_t kMaxJsonObjectMembers = 1024;

struct Envelope {
  std::string id;    // "0x" + 64 hex
  std::string from;  // the sender's chat key, "0x04…"
  std::string to;    // the recipient's chat key, "0x04…"
  std::int64_t sentAt = 0;
  std::string kind;  // "message", "reaction", "edit", "delete", "pin", "group", "receipt"
  std::string senderName;
  Json body = Json::object();
};

// A refused envelope; the text names the reason and never its content.
class EnvelopeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file text of an envelope signed with `signingKey` (normally the key of
// `from`; the test peer can sign with another to forge one).
[[nodiscard]] std::string seal(const Envelope& envelope, const keys::Bytes& signingKey);
// Reads and checks a file text: size, JSON depth, shape, and a signature that
// matches "from". Throws EnvelopeError.
[[nodiscard]] Envelope open(std::string_view fileText);

// JSON text parsed with caps on depth and object members; throws EnvelopeError.
[[nodiscard]] Json parseBounded(std::string_view text);

// A fresh random id: "0x" + 64 hex.
[[nodiscard]] std::string newId();

// ECDSA over secp256k1 on a 32-byte digest: 64-byte r||s, and its check.
[[nodiscard]] keys::Bytes sign(const keys::Bytes& privateKey,
                               const std::array<std::uint8_t, 32>& digest);
[[nodiscard]] bool verify(const keys::Bytes& publicKey, const std::array<std::uint8_t, 32>& digest,
                          const keys::Bytes& signature);

}  // namespace velkor::standin::relay
