/*
 * Reads one channel group, with its chats, categories and members, from backend JSON.
 * toChannelGroupDto runs a single field table whose entries either store a plain value or call a
 * reader that passes nested elements on to the chat, category and member codecs. Errors thrown by
 * those readers pass through to the caller, and no half-filled group is returned.
 */
#include "codecs/chat/channel_group_dto.h"

#include "codecs/enum_names.h"
#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

using codecs::boolField;
using codecs::intField;
using codecs::textField;
using Json = nlohmann::ordered_json;

void readMemberRole(const Json& value, ChannelGroupDto& group) {
  group.memberRole = toMemberRole(codecs::lenientEnumNumber(value));
}

// Underscores and the case of later letters do not matter; the first letter
// does (by the enumeration-name rule of the codecs).
void readGroupType(const Json& value, ChannelGroupDto& group) {
  group.channelGroupType = codecs::parseEnum<ChannelGroupType>(codecs::lenientText(value));
}

// The object's keys are not used; each chat takes its id from its own fields. The one-argument
// toChatDto is called, so the chat's kind and community id come from its JSON and not from this
// group. The kind is known only after the full read, so a public chat with a bad field still
// throws before it could be left out.
void readChats(const Json& value, ChannelGroupDto& group) {
  for (const Json& chat : codecs::requireObject(value, "chats")) {
    ChatDto read = toChatDto(chat);
    if (read.chatType != ChatType::Public) group.chats.push_back(std::move(read));
  }
}

void readCategories(const Json& value, ChannelGroupDto& group) {
  for (const Json& category : codecs::requireObject(value, "categories")) {
    group.categories.push_back(toCategory(category));
  }
}

// Here the keys matter: each is the member's public key. Every listed member counts as joined.
// Unlike "chats" and "categories", a value that is not an object is skipped without an error.
void readMembers(const Json& value, ChannelGroupDto& group) {
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    group.members.push_back(toChannelMember(*it, it.key(), true));
  }
}

// "id" has no entry, since the caller sets it. Note that "banList" fills bannedMembersIds.
constexpr codecs::LenientField<ChannelGroupDto> kFields[] = {
    {"channelGroupType", readGroupType},
    {"memberRole", readMemberRole},
    {"verified", boolField<&ChannelGroupDto::verified>},
    {"name", textField<&ChannelGroupDto::name>},
    {"description", textField<&ChannelGroupDto::description>},
    {"introMessage", textField<&ChannelGroupDto::introMessage>},
    {"outroMessage", textField<&ChannelGroupDto::outroMessage>},
    {"chats", readChats},
    {"categories", readCategories},
    {"images", codecs::recordField<&ChannelGroupDto::images, &toImages>},
    {"permissions", codecs::recordField<&ChannelGroupDto::permissions, &toPermission>},
    {"members", readMembers},
    {"canManageUsers", boolField<&ChannelGroupDto::canManageUsers>},
    {"color", textField<&ChannelGroupDto::color>},
    {"muted", boolField<&ChannelGroupDto::muted>},
    {"banList", codecs::textListField<&ChannelGroupDto::bannedMembersIds>},
    {"encrypted", boolField<&ChannelGroupDto::encrypted>},
    {"unviewedMessagesCount", intField<&ChannelGroupDto::unviewedMessagesCount>},
    {"unviewedMentionsCount", intField<&ChannelGroupDto::unviewedMentionsCount>},
};

}  // namespace

ChannelGroupDto toChannelGroupDto(const Json& value) {
  ChannelGroupDto group;
  codecs::readLenientFields<ChannelGroupDto>(value, kFields, group);
  return group;
}

}  // namespace velkor::chat
