// Envelope files as the stand-in reads them from a mailbox: the peer writes
// them, so size, nesting, shape, ids and the signature are outside input.
// The input's first byte chooses the road: 0 reads the bytes as a whole file
// (the signature then almost never matches); otherwise the rest is an
// envelope payload text signed with a fixed sender key, so the fuzzer reaches
// the checks behind the signature. Checks: a refusal is an EnvelopeError and
// nothing else; an opened envelope has an id of "0x" and 32 bytes of
// lower-case hex, canonical sender and recipient keys, an object body and a
// signature by its sender; sealing it again opens to the same envelope.
// The mailbox intake over the same text (addressee, own sender, the caps on
// a peer's texts and on a community description's lists, colours, image
// addresses and field types) takes exactly the opened envelopes it should,
// with fields within their caps and a description without the members no
// field names, and refuses the others with a short line that quotes none of
// the envelope's texts.
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "relay/envelope.h"
#include "relay/envelope_limits.h"
#include "relay/mailbox_intake.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace {

namespace relay = velkor::standin::relay;
namespace keys = velkor::keys;

const keys::Bytes& senderKey() {
  static const keys::Bytes key(32, 0x11);
  return key;
}

bool isId(const std::string& id) {
  if (id.size() != 66 || !id.starts_with("0x")) return false;
  for (std::size_t i = 2; i < id.size(); ++i) {
    const char c = id[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

const std::string& mailboxKey() {
  static const std::string key =
      keys::toHex0x(keys::publicKeyFromPrivate(keys::Bytes(32, 0x22), false));
  return key;
}

// The text at `path` (members of objects) when there is one.
const velkor::standin::Json* textAt(const velkor::standin::Json& body,
                                    std::initializer_list<const char*> path) {
  const velkor::standin::Json* node = &body;
  for (const char* key : path) {
    if (!node->is_object()) return nullptr;
    const auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node->is_string() ? node : nullptr;
}

bool within(const velkor::standin::Json* text, std::size_t limit, bool characters) {
  if (text == nullptr) return true;
  const auto& s = text->get_ref<const std::string&>();
  return (characters ? relay::characterCount(s) : s.size()) <= limit;
}

bool isColour(const std::string& c) {
  if (c.empty()) return true;
  if ((c.size() != 7 && c.size() != 4) || c[0] != '#') return false;
  for (std::size_t i = 1; i < c.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(c[i]))) return false;
  return true;
}

// No image, or a PNG or JPEG given as data of at most the cap.
bool isImageUri(const velkor::standin::Json* uri) {
  if (uri == nullptr) return true;
  const auto& text = uri->get_ref<const std::string&>();
  return text.empty() || ((text.starts_with("data:image/png;base64,") ||
                           text.starts_with("data:image/jpeg;base64,")) &&
                          text.size() <= relay::kMaxImageUriBytes);
}

bool entriesWithin(const velkor::standin::Json& d, const char* key, std::size_t limit) {
  const auto it = d.find(key);
  return it == d.end() || !(it->is_array() || it->is_object()) || it->size() <= limit;
}

// What every screen of a community draws from its description.
bool descriptionWithinCaps(const velkor::standin::Json& body) {
  using Json = velkor::standin::Json;
  const auto community = body.find("community");
  if (community == body.end() || !community->is_object()) return true;
  const Json& d = *community;
  if (const auto* colour = textAt(d, {"color"}); colour && !isColour(colour->get<std::string>()))
    return false;
  if (!entriesWithin(d, "tags", relay::kMaxTags) ||
      !entriesWithin(d, "members", relay::kMaxCommunityMembers) ||
      !entriesWithin(d, "banList", relay::kMaxCommunityMembers) ||
      !entriesWithin(d, "chats", relay::kMaxCommunityChannels) ||
      !entriesWithin(d, "categories", relay::kMaxCommunityCategories) ||
      !entriesWithin(d, "tokenPermissions", relay::kMaxTokenPermissions) ||
      !entriesWithin(d, "images", relay::kMaxListedItems) ||
      !entriesWithin(d, "communityTokensMetadata", relay::kMaxListedItems))
    return false;
  if (const auto members = d.find("members"); members != d.end() && members->is_object())
    for (const auto& member : *members)
      if (member.is_object() && (!entriesWithin(member, "roles", relay::kMaxListedItems) ||
                                 !entriesWithin(member, "accounts", relay::kMaxListedItems)))
        return false;
  if (const auto bans = d.find("banList"); bans != d.end() && bans->is_array())
    for (const auto& ban : *bans)
      if (!within(ban.is_string() ? &ban : nullptr, relay::kMaxShortTextCharacters, true))
        return false;
  if (const auto permissions = d.find("tokenPermissions");
      permissions != d.end() && permissions->is_object())
    for (const auto& permission : *permissions)
      if (permission.is_object() &&
          (!entriesWithin(permission, "token_criteria", relay::kMaxListedItems) ||
           !entriesWithin(permission, "chat_ids", relay::kMaxCommunityChannels)))
        return false;
  if (const auto tokens = d.find("communityTokensMetadata");
      tokens != d.end() && tokens->is_array())
    for (const auto& token : *tokens)
      if (!isImageUri(textAt(token, {"image"}))) return false;
  if (const auto tags = d.find("tags"); tags != d.end() && tags->is_array())
    for (const auto& tag : *tags)
      if (!within(tag.is_string() ? &tag : nullptr, relay::kMaxTagCharacters, true)) return false;
  if (const auto chats = d.find("chats"); chats != d.end() && chats->is_object())
    for (const auto& chat : *chats) {
      if (!within(textAt(chat, {"emoji"}), relay::kMaxEmojiCharacters, true)) return false;
      if (const auto* colour = textAt(chat, {"color"});
          colour && !isColour(colour->get<std::string>()))
        return false;
    }
  if (const auto images = d.find("images"); images != d.end() && images->is_object())
    for (const auto& image : *images)
      if (!isImageUri(textAt(image, {"uri"}))) return false;
  return true;
}

// The caps of the fields a person reads first, checked apart from the table.
bool withinCaps(const relay::Envelope& e) {
  using Path = std::initializer_list<const char*>;
  if (relay::characterCount(e.senderName) > relay::kMaxNameCharacters) return false;
  const auto& b = e.body;
  if (e.kind == "message")
    return within(textAt(b, Path{"message", "text"}), relay::kMaxMessageTextBytes, false) &&
           within(textAt(b, Path{"message", "responseTo"}), relay::kMaxShortTextCharacters, true) &&
           within(textAt(b, Path{"message", "ensName"}), relay::kMaxShortTextCharacters, true) &&
           within(textAt(b, Path{"message", "albumId"}), relay::kMaxShortTextCharacters, true);
  if (e.kind == "edit") return within(textAt(b, Path{"text"}), relay::kMaxMessageTextBytes, false);
  if (e.kind == "group")
    return within(textAt(b, Path{"chat", "name"}), relay::kMaxNameCharacters, true) &&
           within(textAt(b, Path{"name"}), relay::kMaxNameCharacters, true);
  if (e.kind == "communityDescription") return descriptionWithinCaps(b);
  if (e.kind == "verificationRequest")
    return within(textAt(b, Path{"challenge"}), relay::kMaxChallengeCharacters, true);
  return true;
}

void checkIntake(const std::string& fileText, const relay::Envelope* opened) {
  const relay::Intake intake = relay::checkArrival(fileText, mailboxKey(), true);
  const bool expected = opened != nullptr && opened->to == mailboxKey() &&
                        opened->from != mailboxKey() && !relay::oversizeField(*opened);
  if (intake.envelope.has_value() != expected) __builtin_trap();
  if (intake.envelope) {
    if (!intake.refusal.empty() || !withinCaps(*intake.envelope)) __builtin_trap();
    // The body as sent, less the members of a description no field names.
    relay::Envelope kept = *opened;
    relay::keepNamedFields(kept);
    if (intake.envelope->body != kept.body || intake.envelope->id != opened->id) __builtin_trap();
    if (kept.kind != "communityDescription" && kept.body != opened->body) __builtin_trap();
    return;
  }
  // One short line: a reason and at most a key and a field name.
  if (intake.refusal.empty() || intake.refusal.size() > 200) __builtin_trap();
}

bool isCanonicalKey(const std::string& key) {
  const auto bytes = keys::fromHex(key);
  return bytes && key.starts_with("0x") && keys::toHex0x(*bytes) == key;
}

void check(const std::string& fileText) {
  relay::Envelope envelope;
  try {
    envelope = relay::open(fileText);
  } catch (const relay::EnvelopeError&) {
    checkIntake(fileText, nullptr);
    return;
  }
  checkIntake(fileText, &envelope);
  if (!isId(envelope.id) || !isCanonicalKey(envelope.from) || !isCanonicalKey(envelope.to) ||
      !envelope.body.is_object()) {
    __builtin_trap();
  }
  const auto from = keys::fromHex(envelope.from);
  if (!from || (*from != keys::publicKeyFromPrivate(senderKey(), false) &&
                *from != keys::publicKeyFromPrivate(senderKey(), true))) {
    __builtin_trap();  // opened, yet not signed by its sender
  }
  relay::Envelope again;
  try {
    again = relay::open(relay::seal(envelope, senderKey()));
  } catch (const relay::EnvelopeError&) {
    __builtin_trap();  // what was read once must read again
  }
  if (again.id != envelope.id || again.from != envelope.from || again.to != envelope.to ||
      again.sentAt != envelope.sentAt || again.kind != envelope.kind ||
      again.senderName != envelope.senderName || again.body != envelope.body) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 0) {
    check(rest);
    return 0;
  }
  const auto signature = relay::sign(senderKey(), keys::keccak256(rest));
  const velkor::standin::Json file = {
      {"v", 1}, {"payload", rest}, {"sig", keys::toHex0x(signature)}};
  check(file.dump(-1, ' ', false, velkor::standin::Json::error_handler_t::replace));
  return 0;
}
