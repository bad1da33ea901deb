#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "community/community_store.h"
#include "json_util.h"

namespace velkor::standin::messenger {
class ChatStore;
}

// The records the app reads about communities, made from what a profile
// holds, and the channel chats kept in step with a community's description.
namespace velkor::standin::community {

// Member roles as numbers.
enum Role : int { kNone = 0, kOwner = 1, kManageUsers = 2, kModerateContent = 3, kAdmin = 4 };

// The highest role a key holds in a description (Owner before Admin before
// the others); kNone for a non-member.
[[nodiscard]] int roleOf(const Json& description, const std::string& key);
[[nodiscard]] bool isMember(const Json& description, const std::string& key);
[[nodiscard]] bool isBanned(const Json& description, const std::string& key);
// Owners and admins run the community.
[[nodiscard]] bool canManage(const Json& description, const std::string& key);

// "0x" and a compressed key: the community id that begins every channel id.
inline constexpr std::size_t kCommunityIdLength = 68;
// A channel's chat id: the community id followed by the channel's own id.
[[nodiscard]] std::string channelChatId(const std::string& communityId, const std::string& uuid);
// The channel's own id from either form.
[[nodiscard]] std::string channelUuid(const std::string& communityId, const std::string& chatId);

// The community record of the app's community calls and signals, as `me` sees it.
[[nodiscard]] Json communityJson(const Record& record, const std::string& me);
[[nodiscard]] Json settingsJson(const Record& record);
[[nodiscard]] Json requestJson(const Request& request);
// The community's channel group of chat_getChannelGroups.
[[nodiscard]] Json channelGroupJson(const Record& record, messenger::ChatStore& chats);

// The channel groups of the communities this profile has joined or
// spectates, keyed by id.
[[nodiscard]] Json joinedChannelGroups(Database& db, const std::string& owner,
                                       messenger::ChatStore& chats);

// Brings the channel chats in line with the description: one chat per
// channel, its members the community's, active while `me` is a joined member.
// Answers the chat records of the channels and the ids of channel chats that
// went away (channel deleted, or `me` no longer a member).
struct ChannelSync {
  Json chats = Json::array();
  Json removedChats = Json::array();
};
ChannelSync syncChannels(messenger::ChatStore& chats, const Record& record);

// Completes a community channel's chat record (community id, category,
// position, posting right) from the community it belongs to.
void fillChannelFields(Database& db, const std::string& owner, const std::string& me,
                       const std::string& chatId, Json& chat);
// The same from the community's record at hand.
void fillChannelFields(const Record& record, const std::string& me, const std::string& chatId,
                       Json& chat);

}  // namespace velkor::standin::community
