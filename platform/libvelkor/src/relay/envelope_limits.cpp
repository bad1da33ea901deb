#include "relay/envelope_limits.h"

namespace velkor::standin::relay {

namespace {

enum class Unit { Bytes, Characters };

// A text of the body of envelopes of `kind`: its path from the body, with
// "*" for every member of an object or element of a list.
struct Cap {
  std::string_view kind;
  std::string_view path;
  Unit unit;
  std::size_t limit;
};

constexpr Unit B = Unit::Bytes;
constexpr Unit C = Unit::Characters;
constexpr std::size_t kText = kMaxMessageTextBytes;
constexpr std::size_t kName = kMaxNameCharacters;
constexpr std::size_t kShort = kMaxShortTextCharacters;
constexpr std::size_t kChallenge = kMaxChallengeCharacters;

constexpr Cap kCaps[] = {
    {"message", "chatId", C, kShort},
    {"message", "message.id", C, kShort},
    {"message", "message.text", B, kText},
    {"message", "message.responseTo", C, kShort},
    {"message", "message.ensName", C, kShort},
    {"message", "message.albumId", C, kShort},
    {"message", "message.sticker.hash", C, kShort},
    {"message", "message.commandParameters.*", C, kShort},
    {"message", "replaces.*", C, kShort},
    {"reaction", "chatId", C, kShort},
    {"reaction", "messageId", C, kShort},
    {"edit", "chatId", C, kShort},
    {"edit", "messageId", C, kShort},
    {"edit", "text", B, kText},
    {"delete", "chatId", C, kShort},
    {"delete", "messageId", C, kShort},
    {"pin", "chatId", C, kShort},
    {"pin", "messageId", C, kShort},
    {"group", "chat.id", C, kShort},
    {"group", "chat.name", C, kName},
    {"group", "chat.color", C, kShort},
    {"group", "chat.members.*.id", C, kShort},
    {"group", "name", C, kName},
    {"group", "color", C, kShort},
    {"group", "member", C, kShort},
    {"group", "members.*", C, kShort},
    {"group", "message.id", C, kShort},
    {"group", "message.text", B, kText},
    {"contactRequest", "requestId", C, kShort},
    {"contactRequest", "text", B, kText},
    {"contactAccept", "requestId", C, kShort},
    {"contactDecline", "requestId", C, kShort},
    {"verificationRequest", "id", C, kShort},
    {"verificationRequest", "challenge", C, kChallenge},
    {"verificationAnswer", "id", C, kShort},
    {"verificationAnswer", "response", C, kChallenge},
    {"verificationDecline", "id", C, kShort},
    {"verificationCancel", "id", C, kShort},
    {"verificationOutcome", "id", C, kShort},
    {"invitation", "communityId", C, kShort},
    {"receipt", "envelopeId", C, kShort},
    {"communityRequest", "communityId", C, kShort},
    {"communityRequest", "requestId", C, kShort},
    {"communityRequest", "ensName", C, kShort},
    {"communityRequest", "addresses.*", C, kShort},
    {"communityCancel", "communityId", C, kShort},
    {"communityCancel", "requestId", C, kShort},
    {"communityLeave", "communityId", C, kShort},
    {"communityRequestDeclined", "communityId", C, kShort},
    {"communityRequestDeclined", "requestId", C, kShort},
    {"communityHistory", "communityId", C, kShort},
    {"communityHistory", "messages.*.chatId", C, kShort},
    {"communityHistory", "messages.*.from", C, kShort},
    {"communityHistory", "messages.*.message.id", C, kShort},
    {"communityHistory", "messages.*.message.text", B, kText},
    {"communityHistory", "messages.*.message.responseTo", C, kShort},
    {"communityDescription", "community.name", C, kName},
    {"communityDescription", "community.description", B, kText},
    {"communityDescription", "community.introMessage", B, kText},
    {"communityDescription", "community.outroMessage", B, kText},
    {"communityDescription", "community.chats.*.name", C, kName},
    {"communityDescription", "community.chats.*.description", B, kText},
    {"communityDescription", "community.categories.*.name", C, kName},
};

bool fits(std::string_view text, Unit unit, std::size_t limit) {
  // A character takes at least one byte: most texts need no count.
  if (text.size() <= limit) return true;
  return unit == Unit::Characters && characterCount(text) <= limit;
}

// Whether some text at `path` under `node` is over the cap.
bool over(const Json& node, std::string_view path, const Cap& cap) {
  if (path.empty())
    return node.is_string() && !fits(node.get_ref<const std::string&>(), cap.unit, cap.limit);
  const std::size_t dot = path.find('.');
  const std::string_view head = path.substr(0, dot);
  const std::string_view rest =
      dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  if (head == "*") {
    if (!node.is_object() && !node.is_array()) return false;
    for (const auto& child : node)
      if (over(child, rest, cap)) return true;
    return false;
  }
  if (!node.is_object()) return false;
  const auto it = node.find(head);
  return it != node.end() && over(*it, rest, cap);
}

}  // namespace

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
  return count;
}

std::optional<std::string> oversizeField(const Envelope& envelope) {
  if (!fits(envelope.senderName, Unit::Characters, kMaxNameCharacters))
    return std::string("sender.displayName");
  for (const Cap& cap : kCaps) {
    if (cap.kind == envelope.kind && over(envelope.body, cap.path, cap))
      return std::string(cap.path);
  }
  return std::nullopt;
}

}  // namespace velkor::standin::relay
