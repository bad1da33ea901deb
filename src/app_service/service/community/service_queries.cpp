/*
 * Answers read-only questions about the stored communities and supplies the small search and
 * ordering helpers that other parts of the service share. The methods look a community up by id
 * and hand out copies, so callers can change a result without touching the table. An unknown
 * community gives an empty, false or default answer instead of an exception, and some of the
 * lookups also log it. The id and symbol searches rest on one template that gives -1 for no match,
 * which has to be tested before the index is used.
 */
#include <algorithm>

#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"

namespace velkor::community {

namespace {

// The list is taken by value, so sorting never reorders the stored chats. The stable sort keeps
// channels with equal positions in the order they had.
std::vector<chat::ChatDto> sorted(std::vector<chat::ChatDto> chats, SortOrder order) {
  const auto compare = order == SortOrder::Ascending ? &sortAsc : &sortDesc;
  // The three-way result becomes a strict "comes before" test. Equal positions have to give false
  // both ways, as the sort requires.
  std::stable_sort(
      chats.begin(), chats.end(),
      [compare](const chat::ChatDto& a, const chat::ChatDto& b) { return compare(a, b) < 0; });
  return chats;
}

template <class T>
int indexWhere(const std::vector<T>& list, auto&& matches) {
  const auto it = std::find_if(list.begin(), list.end(), matches);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Returns a copy of the whole record. An empty id gives a default record without a log line, an
// unknown id gives the same with one.
CommunityDto CommunityService::getCommunityById(const std::string& communityId) const {
  if (communityId.empty()) return {};
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) {
    kLog.error("requested community doesn't exists", {{"communityId", communityId}});
    return {};
  }
  return it->second;
}

std::vector<CommunityDto> CommunityService::getAllCommunities() const {
  std::vector<CommunityDto> all;
  all.reserve(communities_.size());
  for (const auto& [id, community] : communities_) all.push_back(community);
  return all;
}

std::vector<std::string> CommunityService::getCommunityIds() const {
  std::vector<std::string> ids;
  ids.reserve(communities_.size());
  for (const auto& [id, community] : communities_) ids.push_back(id);
  return ids;
}

bool CommunityService::isUserSpectatingCommunity(const std::string& communityId) const {
  const auto it = communities_.find(communityId);
  return it != communities_.end() && it->second.spectated;
}

// Both flags have to be set: a community marked as joined whose isMember is false gives false.
bool CommunityService::isUserMemberOfCommunity(const std::string& communityId) const {
  const auto it = communities_.find(communityId);
  return it != communities_.end() && it->second.joined && it->second.isMember;
}

bool CommunityService::userCanJoin(const std::string& communityId) const {
  const auto it = communities_.find(communityId);
  return it != communities_.end() && it->second.canJoin;
}

std::vector<chat::ChatDto> CommunityService::getAllChats(const std::string& communityId,
                                                         SortOrder order) const {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) {
    kLog.error("trying to get all community chats for an unexisting community id",
               {{"communityId", communityId}});
    return {};
  }
  return sorted(it->second.chats, order);
}

std::vector<chat::ChatDto> CommunityService::getChats(const std::string& communityId,
                                                      const std::string& categoryId,
                                                      SortOrder order) const {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) {
    kLog.error("trying to get community chats for an unexisting community id");
    return {};
  }
  std::vector<chat::ChatDto> chats;
  for (const chat::ChatDto& chat : it->second.chats) {
    // The ids are compared exactly, so an empty categoryId selects the channels that have no
    // category.
    if (chat.categoryId == categoryId) chats.push_back(chat);
  }
  return sorted(std::move(chats), order);
}

chat::Category CommunityService::getCategoryById(const std::string& communityId,
                                                 const std::string& categoryId) const {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) {
    kLog.error("trying to get community categories for an unexisting community id");
    return {};
  }
  const int index = findIndexById(categoryId, it->second.categories);
  // An unknown category of a known community reads as an empty one.
  return index < 0 ? chat::Category{} : it->second.categories[static_cast<std::size_t>(index)];
}

// Three answers: no value for an unknown community, false for a known one without the channel,
// true when it is listed. Callers should test for a value first, since an optional holding false
// still converts to true in a condition.
std::optional<bool> CommunityService::listsChannel(const std::string& communityId,
                                                   const std::string& chatId) const {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) return std::nullopt;
  return findIndexById(chatId, it->second.chats) >= 0;
}

// The given community record decides which channels belong and in what order, while the returned
// chats come from the chat service. Nothing is sorted here.
std::vector<chat::ChatDto> CommunityService::getChatsInCategory(
    const CommunityDto& community, const std::string& categoryId) const {
  std::vector<chat::ChatDto> chats;
  for (const chat::ChatDto& channel : community.chats) {
    if (channel.categoryId == categoryId) chats.push_back(chatService_.getChatById(channel.id));
  }
  return chats;
}

int findIndexById(const std::string& id, const std::vector<chat::Category>& list) {
  return indexWhere(list, [&](const chat::Category& c) { return c.id == id; });
}

int findIndexById(const std::string& id, const std::vector<chat::ChatDto>& list) {
  return indexWhere(list, [&](const chat::ChatDto& c) { return c.id == id; });
}

int findIndexBySymbol(const std::string& symbol,
                      const std::vector<CommunityTokensMetadataDto>& list) {
  return indexWhere(list, [&](const CommunityTokensMetadataDto& t) { return t.symbol == symbol; });
}

int findIndexBySymbol(const std::string& symbol, const std::vector<TokenCriteriaDto>& list) {
  return indexWhere(list, [&](const TokenCriteriaDto& t) { return t.symbol == symbol; });
}

// No match gives a default chat. reconcileChannels recognises that case by the empty id.
chat::ChatDto findChatById(const std::string& id, const std::vector<chat::ChatDto>& list) {
  const int index = findIndexById(id, list);
  return index < 0 ? chat::ChatDto{} : list[static_cast<std::size_t>(index)];
}

// Comparing instead of subtracting avoids overflow for positions far apart. Positions 2 and 5 give
// -1 here and 1 in sortDesc, so ascending order puts 2 first and descending order puts 5 first.
int sortAsc(const chat::ChatDto& a, const chat::ChatDto& b) {
  if (a.position > b.position) return 1;
  if (a.position < b.position) return -1;
  return 0;
}

int sortDesc(const chat::ChatDto& a, const chat::ChatDto& b) { return -sortAsc(a, b); }

}  // namespace velkor::community
