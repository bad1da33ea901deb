/*
 * Reads chats from backend JSON and tells whether older history can still be requested. The
 * one-argument toChatDto runs the field table and then settles the category, the icon and the id,
 * which depend on fields already read. The overload for a community channel builds on that result
 * and then forces the kind, the community and the id prefix.
 */
#include "codecs/chat/chat_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

using codecs::boolField;
using codecs::intField;
using codecs::textField;
using Json = nlohmann::ordered_json;

void readChatType(const Json& value, ChatDto& chat) {
  chat.chatType = toChatType(codecs::lenientEnumNumber(value));
}

// An array of {"id", "admin"} or an object of {"joined", "role"} keyed by
// public key; any other kind gives no members.
void readMembers(const Json& value, ChatDto& chat) {
  // Emptied first, so that the list holds only the members of this value, and none for a kind that
  // neither branch takes.
  chat.members.clear();
  if (value.is_array()) {
    for (const Json& member : value) chat.members.push_back(toGroupChatMember(member));
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      chat.members.push_back(toChatMember(*it, it.key()));
    }
  }
}

// "image" and "categoryID" are read after the table: the first depends on
// the chat's kind, the second only fills an empty "categoryId".
constexpr codecs::LenientField<ChatDto> kFields[] = {
    {"id", textField<&ChatDto::id>},
    {"name", textField<&ChatDto::name>},
    {"description", textField<&ChatDto::description>},
    {"color", textField<&ChatDto::color>},
    {"emoji", textField<&ChatDto::emoji>},
    {"active", boolField<&ChatDto::active>},
    {"chatType", readChatType},
    {"timestamp", intField<&ChatDto::timestamp>},
    {"lastClockValue", intField<&ChatDto::lastClockValue>},
    {"deletedAtClockValue", intField<&ChatDto::deletedAtClockValue>},
    {"readMessagesAtClockValue", intField<&ChatDto::readMessagesAtClockValue>},
    {"unviewedMessagesCount", intField<&ChatDto::unviewedMessagesCount>},
    {"unviewedMentionsCount", intField<&ChatDto::unviewedMentionsCount>},
    {"members", readMembers},
    {"alias", textField<&ChatDto::alias>},
    {"muted", boolField<&ChatDto::muted>},
    {"communityId", textField<&ChatDto::communityId>},
    {"profile", textField<&ChatDto::profile>},
    {"joined", intField<&ChatDto::joined>},
    {"syncedTo", intField<&ChatDto::syncedTo>},
    {"syncedFrom", intField<&ChatDto::syncedFrom>},
    {"firstMessageTimestamp", intField<&ChatDto::firstMessageTimestamp>},
    {"canPost", boolField<&ChatDto::canPost>},
    {"position", intField<&ChatDto::position>},
    {"categoryId", textField<&ChatDto::categoryId>},
    {"highlight", boolField<&ChatDto::highlight>},
    {"permissions", codecs::recordField<&ChatDto::permissions, &toPermission>},
    {"lastMessage", codecs::recordField<&ChatDto::lastMessage, &toLastMessage>},
};

// `text` with every occurrence of `part` (not empty) removed.
std::string withoutAll(std::string text, const std::string& part) {
  // Searching resumes at the place of the erase, where the following text has moved up: "c1xc1"
  // without "c1" gives "x". An empty `part` would be found at once and erase nothing, so the loop
  // would never end; the caller rules that out.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

}  // namespace

ChatDto toChatDto(const Json& value) {
  ChatDto chat;
  codecs::readLenientFields<ChatDto>(value, kFields, chat);
  if (chat.categoryId.empty()) {
    if (const Json* fallback = codecs::lenientMember(value, "categoryID")) {
      chat.categoryId = codecs::lenientText(*fallback);
    }
  }
  // Needs the chatType from the table, so it cannot be a table entry independent of order.
  if (chat.chatType == ChatType::PrivateGroupChat) {
    if (const Json* image = codecs::lenientMember(value, "image")) {
      chat.icon = codecs::lenientText(*image);
    }
  }
  // The community id may stand anywhere in the id, not just in front. With community "c1", the id
  // "x" becomes "c1x", while "c1x" stays as it is.
  if (!chat.communityId.empty() && chat.id.find(chat.communityId) == std::string::npos) {
    chat.id = chat.communityId + chat.id;
  }
  return chat;
}

// The first read may already have put a community id in front, so all occurrences are removed
// before one is added: for "c1", both "x" and "c1c1x" end as "c1x". An empty communityId leaves
// the id from the first read. "chatType" is overwritten, but a number out of range still throws
// during that read.
ChatDto toChatDto(const Json& value, const std::string& communityId) {
  ChatDto chat = toChatDto(value);
  chat.chatType = ChatType::CommunityChat;
  chat.communityId = communityId;
  if (!communityId.empty()) chat.id = communityId + withoutAll(chat.id, communityId);
  return chat;
}

// The markers 0 and 1 must be tested before the comparison, as they are not real times: 1 would
// otherwise count as older than any later syncedFrom. With a first message at 500, a syncedFrom of
// 800 gives true, and 500 or 400 gives false.
bool hasMoreMessagesToRequest(const ChatDto& chat, std::int64_t syncedFrom) {
  if (chat.chatType != ChatType::CommunityChat) return true;
  if (chat.firstMessageTimestamp == 0) return true;
  if (chat.firstMessageTimestamp == 1) return false;
  return chat.firstMessageTimestamp < syncedFrom;
}

bool hasMoreMessagesToRequest(const ChatDto& chat) {
  return hasMoreMessagesToRequest(chat, chat.syncedFrom);
}

}  // namespace velkor::chat
