#include "community/discord_message_kinds.h"

#include <array>
#include <optional>
#include <utility>

#include "community/discord_chat_exporter.h"

namespace velkor::standin::community::discord {

namespace {

// The exporter names a type it knows; one it does not know comes as
// Discord's number. Types missing from older exports are messages.
constexpr std::array<std::pair<std::string_view, Kind>, 17> kKinds{{
    {"", Kind::kMessage},
    {"Default", Kind::kMessage},
    {"0", Kind::kMessage},
    {"Reply", Kind::kReply},
    {"19", Kind::kReply},
    // Answers of a bot to a command: written messages too.
    {"ChatInputCommand", Kind::kMessage},
    {"20", Kind::kMessage},
    {"ContextMenuCommand", Kind::kMessage},
    {"23", Kind::kMessage},
    {"ChannelPinnedMessage", Kind::kPinNotice},
    {"GuildMemberJoin", Kind::kNotice},
    {"RecipientAdd", Kind::kNotice},
    {"RecipientRemove", Kind::kNotice},
    {"Call", Kind::kNotice},
    {"ChannelNameChange", Kind::kNotice},
    {"ChannelIconChange", Kind::kNotice},
    {"ThreadCreated", Kind::kNotice},
}};

// The name a notice carries: past the exporter's words ("Changed the
// channel name: news"), none when it wrote its sentence without one
// ("Started a thread."), else Discord's own content, which is the name.
std::string namedIn(const std::string& content, std::string_view lead, std::string_view bare) {
  if (content.starts_with(lead)) return content.substr(lead.size());
  return content == bare ? "" : content;
}

// The first person a notice names other than `whoId`, or "".
std::string mentioned(const Json& message, const std::string& whoId) {
  const auto mentions = message.find("mentions");
  if (mentions == message.end() || !mentions->is_array()) return "";
  for (const auto& user : *mentions)
    if (user.is_object() && textMember(user, "id") != whoId) return shownName(user);
  return "";
}

// A call's end, as its start is given: an ISO 8601 text or seconds.
std::optional<std::int64_t> callEnd(const Json& message) {
  const auto end = message.find("callEndedTimestamp");
  if (end == message.end()) return std::nullopt;
  if (end->is_number_integer()) return end->get<std::int64_t>();
  return end->is_string() ? isoSeconds(end->get<std::string>()) : std::nullopt;
}

std::string callWords(const Json& message, const std::string& who, std::int64_t start) {
  const auto end = callEnd(message);
  if (!end || *end < start) return who + " started a call.";
  const std::int64_t minutes = (*end - start) / 60;
  if (minutes == 0) return who + " started a call that lasted less than a minute.";
  return who + " started a call that lasted " + std::to_string(minutes) +
         (minutes == 1 ? " minute." : " minutes.");
}

}  // namespace

Kind kindOf(std::string_view type) {
  for (const auto& [name, kind] : kKinds)
    if (name == type) return kind;
  return Kind::kUnknown;
}

std::string shownName(const Json& user) {
  const std::string nickname = textMember(user, "nickname");
  if (!nickname.empty()) return nickname;
  const std::string name = textMember(user, "name");
  return name.empty() ? "Someone" : name;
}

std::string noticeWords(std::string_view type, const Json& message, const std::string& who,
                        std::int64_t start) {
  const std::string content = textMember(message, "content");
  const std::string whoId = textMember(message.value("author", Json::object()), "id");
  const std::string other = mentioned(message, whoId);
  if (type == "GuildMemberJoin") return who + " joined the server.";
  if (type == "RecipientAdd")
    return other.empty() ? who + " added someone to the group."
                         : who + " added " + other + " to the group.";
  if (type == "RecipientRemove")
    return other.empty() ? who + " left the group."
                         : who + " removed " + other + " from the group.";
  if (type == "Call") return callWords(message, who, start);
  if (type == "ChannelNameChange") {
    const std::string name =
        namedIn(content, "Changed the channel name: ", "Changed the channel name.");
    return name.empty() ? who + " changed the channel name."
                        : who + " changed the channel name: " + name;
  }
  if (type == "ChannelIconChange") return who + " changed the channel icon.";
  if (type == "ThreadCreated") {
    const std::string name = namedIn(content, "Started a thread: ", "Started a thread.");
    return name.empty() ? who + " started a thread." : who + " started a thread: " + name;
  }
  return "";
}

}  // namespace velkor::standin::community::discord
