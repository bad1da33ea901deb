/*
 * Declares the requests that manage a community's channels and the categories that group them.
 * Each function stands alone and returns the response of its one request, so nothing here ties a
 * category's creation to the channels placed in it beyond the ids the caller passes. Ids, names
 * and colors are plain strings, which makes argument order the caller's responsibility.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Channel and category calls inside a community (messaging methods). Every
// channel object carries "permissions": {"access": 1}.
namespace velkor::backend::communities {

// [communityId, {"permissions", "identity", "category_id"}].
[[nodiscard]] RpcResponse createCommunityChannel(const std::string& communityId,
                                                 const std::string& name,
                                                 const std::string& description,
                                                 const std::string& emoji, const std::string& color,
                                                 const std::string& categoryId);
// [communityId, channel id with every occurrence of the community id removed,
//  {"permissions", "identity", "category_id", "position"}].
[[nodiscard]] RpcResponse editCommunityChannel(
    const std::string& communityId, const std::string& channelId, const std::string& name,
    const std::string& description, const std::string& emoji, const std::string& color,
    const std::string& categoryId, std::int64_t position);
// Sends two positional parameters, unlike deleteCommunityCategory, which sends an object.
[[nodiscard]] RpcResponse deleteCommunityChat(const std::string& communityId,
                                              const std::string& channelId);
// The category comes before the chat in the argument list; both are strings, so a swap compiles
// and would send each id under the other's key.
[[nodiscard]] RpcResponse reorderCommunityChat(const std::string& communityId,
                                               const std::string& categoryId,
                                               const std::string& chatId, std::int64_t position);

// An empty chatIds is accepted and sent as an empty array, so a category can be requested without
// channels.
[[nodiscard]] RpcResponse createCommunityCategory(const std::string& communityId,
                                                  const std::string& categoryName,
                                                  const std::vector<std::string>& chatIds);
// Takes the name and the chat list together; a rename alone still has to supply the chat ids.
[[nodiscard]] RpcResponse editCommunityCategory(const std::string& communityId,
                                                const std::string& categoryId,
                                                const std::string& categoryName,
                                                const std::vector<std::string>& chatIds);
// Names only the community and the category; the request says nothing about the channels inside
// it.
[[nodiscard]] RpcResponse deleteCommunityCategory(const std::string& communityId,
                                                  const std::string& categoryId);
// Moves one category per call, given by its id and position; the position is passed on without a
// range check.
[[nodiscard]] RpcResponse reorderCommunityCategories(const std::string& communityId,
                                                     const std::string& categoryId,
                                                     std::int64_t position);
// [{"communityId", "categoryId", "mutedType"}].
[[nodiscard]] RpcResponse muteCategory(const std::string& communityId,
                                       const std::string& categoryId, std::int64_t interval);
// [communityId, categoryId]: positional, unlike muteCategory.
[[nodiscard]] RpcResponse unmuteCategory(const std::string& communityId,
                                         const std::string& categoryId);

}  // namespace velkor::backend::communities
