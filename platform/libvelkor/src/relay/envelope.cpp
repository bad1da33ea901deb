/*
 * Packs envelopes into signed JSON text and unpacks them again. seal serialises the payload, signs
 * the Keccak-256 hash of that text and stores the text as a string beside the signature. open
 * reverses this: size limit, bounded parsing, field checks, then the signature, and it returns an
 * envelope only if all of them pass. Keys are brought to one spelling on the way in, so callers
 * can compare them as strings.
 */
#include "relay/envelope.h"

#include <openssl/rand.h>
#include <secp256k1.h>

#include <array>

#include "identity.h"
#include "velkor_keys/hashes.h"

namespace velkor::standin::relay {

namespace {

const secp256k1_context* context() {
  // Never modified after creation, so shared by every thread.
  static secp256k1_context* ctx =
      secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY);
  return ctx;
}

// Thrown out of the parser's callback. They are separate from the library's exceptions, so
// parseBounded can report each limit in its own words.
struct DepthExceeded {};
struct TooManyMembers {};

std::string requireString(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string())
    throw EnvelopeError(std::string("envelope has no text \"") + key + "\"");
  return it->get<std::string>();
}

// An id as newId writes it: "0x" and 32 bytes in lower-case hex. Ids name
// envelopes and their files, so one id has one spelling.
bool isEnvelopeId(std::string_view id) {
  // 66 characters: the prefix and two hex digits for each of 32 bytes.
  if (id.size() != 66 || !id.starts_with("0x")) return false;
  for (const char c : id.substr(2)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string canonicalKey(const std::string& text) {
  const auto key = identity::parsePublicKey(text);
  if (!key) throw EnvelopeError("envelope names a key that is no chat key");
  return keys::toHex0x(*key);
}

}  // namespace

Json parseBounded(std::string_view text) {
  // The keys read so far of the object open at each depth (its keys sit one
  // deeper than its start).
  std::array<std::size_t, kMaxJsonDepth + 2> keys{};
  try {
    return Json::parse(text, [&keys](int depth, Json::parse_event_t event, Json&) {
      // Throwing here stops the parse at once, before the deeper levels are built.
      if (depth > kMaxJsonDepth) throw DepthExceeded{};
      const auto at = static_cast<std::size_t>(depth);
      // An object starting at depth d has its keys at d + 1. Resetting that slot makes siblings
      // count separately: two neighbours with 3 members each count 3 and 3, not 6.
      if (event == Json::parse_event_t::object_start && at + 1 < keys.size()) keys[at + 1] = 0;
      // Counts keys as they are read, so a repeated key counts each time.
      if (event == Json::parse_event_t::key && at < keys.size() &&
          ++keys[at] > kMaxJsonObjectMembers)
        throw TooManyMembers{};
      return true;
    });
  } catch (const DepthExceeded&) {
    throw EnvelopeError("envelope nests deeper than allowed");
  } catch (const TooManyMembers&) {
    throw EnvelopeError("envelope has an object of too many members");
  } catch (const nlohmann::json::exception&) {
    throw EnvelopeError("envelope is not JSON");
  }
}

std::string newId() {
  std::array<std::uint8_t, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("no secure random source");
  return keys::toHex0x(bytes);
}

keys::Bytes sign(const keys::Bytes& privateKey, const std::array<std::uint8_t, 32>& digest) {
  // The library reads 32 bytes through a bare pointer, so the length must be checked first.
  if (privateKey.size() != 32) throw std::runtime_error("no chat key to sign with");
  secp256k1_ecdsa_signature signature;
  // With no nonce function given, the library derives the nonce from key and digest, so signing
  // needs no random source. It yields low-s signatures, the form verify accepts.
  if (secp256k1_ecdsa_sign(context(), &signature, digest.data(), privateKey.data(), nullptr,
                           nullptr) != 1) {
    throw std::runtime_error("signing failed");
  }
  keys::Bytes out(64);
  secp256k1_ecdsa_signature_serialize_compact(context(), out.data(), &signature);
  return out;
}

bool verify(const keys::Bytes& publicKey, const std::array<std::uint8_t, 32>& digest,
            const keys::Bytes& signature) {
  // The compact form is 64 bytes, and the parser reads that many without being told the length.
  if (signature.size() != 64) return false;
  secp256k1_pubkey key;
  if (secp256k1_ec_pubkey_parse(context(), &key, publicKey.data(), publicKey.size()) != 1)
    return false;
  secp256k1_ecdsa_signature sig;
  if (secp256k1_ecdsa_signature_parse_compact(context(), &sig, signature.data()) != 1) return false;
  // A high-s twin of a valid signature is refused: one envelope, one signature.
  return secp256k1_ecdsa_verify(context(), &sig, digest.data(), &key) == 1;
}

std::string seal(const Envelope& envelope, const keys::Bytes& signingKey) {
  const Json payload = {{"id", envelope.id},     {"from", envelope.from},
                        {"to", envelope.to},     {"sentAt", envelope.sentAt},
                        {"kind", envelope.kind}, {"sender", {{"displayName", envelope.senderName}}},
                        {"body", envelope.body}};
  const std::string text = dump(payload);
  // The signature covers exactly the text stored as "payload", which is why that goes out as a
  // string and not as a nested object.
  const auto signature = sign(signingKey, keys::keccak256(text));
  return dump(Json{{"v", 1}, {"payload", text}, {"sig", keys::toHex0x(signature)}});
}

// Does not check whom the envelope is for; a caller compares `to` with its own key, as the test
// peer's inbox does.
Envelope open(std::string_view fileText) {
  if (fileText.size() > kMaxEnvelopeBytes) throw EnvelopeError("envelope is too large");
  const Json outer = parseBounded(fileText);
  if (!outer.is_object()) throw EnvelopeError("envelope is not a JSON object");
  if (!outer.contains("v") || outer["v"] != 1)
    throw EnvelopeError("envelope has an unknown version");
  const std::string payloadText = requireString(outer, "payload");
  const auto signature = keys::fromHex(requireString(outer, "sig"));
  // Parsed before the signature can be checked, because the sender's key is inside. The same
  // limits therefore apply here as outside.
  const Json payload = parseBounded(payloadText);
  if (!payload.is_object()) throw EnvelopeError("envelope payload is not a JSON object");

  Envelope e;
  e.id = requireString(payload, "id");
  e.from = canonicalKey(requireString(payload, "from"));
  e.to = canonicalKey(requireString(payload, "to"));
  e.kind = requireString(payload, "kind");
  const auto sentAt = payload.find("sentAt");
  if (sentAt == payload.end() || !sentAt->is_number_integer())
    throw EnvelopeError("envelope has no time");
  e.sentAt = sentAt->get<std::int64_t>();
  // Optional: without a sender object the name stays empty, while a missing id, key, kind, time or
  // body is refused.
  const auto sender = payload.find("sender");
  if (sender != payload.end() && sender->is_object())
    e.senderName = textMember(*sender, "displayName");
  const auto body = payload.find("body");
  if (body == payload.end() || !body->is_object()) throw EnvelopeError("envelope has no body");
  e.body = *body;
  if (!isEnvelopeId(e.id)) throw EnvelopeError("envelope has a malformed id");

  const auto fromKey = keys::fromHex(e.from);
  // Hashes the text as received. Serialising the parsed payload again could change spacing or
  // member order and so the hash. A signature that was not valid hex is also reported here.
  if (!signature || !fromKey || !verify(*fromKey, keys::keccak256(payloadText), *signature))
    throw EnvelopeError("envelope signature does not match its sender");
  return e;
}

}  // namespace velkor::standin::relay
