/*
 * Builds the channel and category requests of a community and sends them through messagingRpc.
 * Creating and editing a channel share one helper for the common object, and editing then adds a
 * position and shortens the channel id. Category requests mostly use one object with named
 * members, while a few calls use positional parameters, so the form has to be kept per method. No
 * state is held and no id is checked.
 */
#include "backend/communities/community_channels.h"

#include "backend/call_forms.h"

namespace velkor::backend::communities {
namespace {

// Shared by create and edit so both send the same nesting: the name, as "display_name", the
// description, emoji and color sit under "identity", while the category id stays at the top level.
// An empty category id is still written as a member.
Json channel(const std::string& name, const std::string& description, const std::string& emoji,
             const std::string& color, const std::string& categoryId) {
  return object({{"permissions", object({{"access", 1}})},
                 {"identity", object({{"display_name", name},
                                      {"description", description},
                                      {"emoji", emoji},
                                      {"color", color}})},
                 {"category_id", categoryId}});
}

// Takes channelId by value because it is cut in place, leaving the caller's string untouched. With
// community id "c1", the channel id "c1-chat-c1" first becomes "-chat-c1" and then "-chat-". An id
// that does not contain the community id comes back as it was.
std::string withoutCommunityId(std::string channelId, const std::string& communityId) {
  // Searching for an empty string always succeeds and erasing zero characters changes nothing, so
  // without this return the loop would never end.
  if (communityId.empty()) return channelId;
  // After a cut the next search starts at the same index, where the following text has moved up;
  // the part before it is not scanned again.
  for (auto at = channelId.find(communityId); at != std::string::npos;
       at = channelId.find(communityId, at)) {
    channelId.erase(at, communityId.size());
  }
  return channelId;
}

}  // namespace

RpcResponse createCommunityChannel(const std::string& communityId, const std::string& name,
                                   const std::string& description, const std::string& emoji,
                                   const std::string& color, const std::string& categoryId) {
  return messagingRpc("createCommunityChat", communityId,
                      channel(name, description, emoji, color, categoryId));
}

RpcResponse editCommunityChannel(const std::string& communityId, const std::string& channelId,
                                 const std::string& name, const std::string& description,
                                 const std::string& emoji, const std::string& color,
                                 const std::string& categoryId, std::int64_t position) {
  Json edited = channel(name, description, emoji, color, categoryId);
  // Added only for edits, since createCommunityChannel takes no position.
  edited["position"] = position;
  return messagingRpc("editCommunityChat", communityId, withoutCommunityId(channelId, communityId),
                      std::move(edited));
}

RpcResponse deleteCommunityChat(const std::string& communityId, const std::string& channelId) {
  // The channel id goes out exactly as given; the shortening done in editCommunityChannel is not
  // applied here.
  return messagingRpc("deleteCommunityChat", communityId, channelId);
}

RpcResponse reorderCommunityChat(const std::string& communityId, const std::string& categoryId,
                                 const std::string& chatId, std::int64_t position) {
  // Here too the chat id is sent unshortened, and an empty category id is still included.
  return messagingRpc("reorderCommunityChat", object({{"communityId", communityId},
                                                      {"categoryId", categoryId},
                                                      {"chatId", chatId},
                                                      {"position", position}}));
}

RpcResponse createCommunityCategory(const std::string& communityId, const std::string& categoryName,
                                    const std::vector<std::string>& chatIds) {
  return messagingRpc(
      "createCommunityCategory",
      object({{"communityId", communityId}, {"categoryName", categoryName}, {"chatIds", chatIds}}));
}

RpcResponse editCommunityCategory(const std::string& communityId, const std::string& categoryId,
                                  const std::string& categoryName,
                                  const std::vector<std::string>& chatIds) {
  // Has the same members as createCommunityCategory plus the category id. The chat list is sent
  // whole, so pass the full list meant for the category, not just the additions.
  return messagingRpc("editCommunityCategory", object({{"communityId", communityId},
                                                       {"categoryId", categoryId},
                                                       {"categoryName", categoryName},
                                                       {"chatIds", chatIds}}));
}

RpcResponse deleteCommunityCategory(const std::string& communityId, const std::string& categoryId) {
  return messagingRpc("deleteCommunityCategory",
                      object({{"communityId", communityId}, {"categoryId", categoryId}}));
}

RpcResponse reorderCommunityCategories(const std::string& communityId,
                                       const std::string& categoryId, std::int64_t position) {
  return messagingRpc(
      "reorderCommunityCategories",
      object({{"communityId", communityId}, {"categoryId", categoryId}, {"position", position}}));
}

RpcResponse muteCategory(const std::string& communityId, const std::string& categoryId,
                         std::int64_t interval) {
  // The interval travels as "mutedType", the same key that muteChat uses for a single chat.
  return messagingRpc(
      "muteCommunityCategory",
      object({{"communityId", communityId}, {"categoryId", categoryId}, {"mutedType", interval}}));
}

RpcResponse unmuteCategory(const std::string& communityId, const std::string& categoryId) {
  return messagingRpc("unmuteCommunityCategory", communityId, categoryId);
}

}  // namespace velkor::backend::communities
