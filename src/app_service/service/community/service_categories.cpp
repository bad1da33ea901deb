/*
 * Carries out the category operations: each calls the backend, then brings the stored community,
 * and where needed the chat service and the event bus, in line with the reply. Create and edit
 * take the moved channels from the first entry of "communityChanges" and apply them through
 * applyMovedChannels; edit, delete and reorder read the new community from the first entry of
 * "communities". Each operation hands the stored community to checkForCategoryPropertyUpdates
 * before overwriting its categories, so that the old ones are still there to compare. A
 * std::exception ends in the log, and changes made before it stay.
 */
#include <exception>
#include <stdexcept>

#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/community_channels.h"

namespace velkor::community {

namespace {

// Covers both an absent result and a JSON null; once this returns false, the result may be
// dereferenced.
bool resultIsMissing(const codecs::RpcResponse& response) {
  return !response.result || response.result->is_null();
}

// The type test matters for null: iterating a JSON null runs zero times, so without it a null
// member would pass for "nothing changed". The reference points into the container, so the reply
// must outlive it.
const Json& objectMember(const Json& container, const char* key) {
  const Json& value = container.at(key);
  if (!value.is_object()) {
    throw std::runtime_error(std::string("\"") + key + "\" is not an object: " + value.dump());
  }
  return value;
}

// Dereferences the result unchecked, so callers test resultIsMissing first. A missing key or an
// empty array throws from at().
const Json& firstChange(const codecs::RpcResponse& response) {
  return response.result->at("communityChanges").at(0);
}

// Tests only for an absent result; a JSON null gets past the test and throws from at() instead.
// Delete and reorder have no test of their own and rely on this to reach their catch block.
CommunityDto firstCommunity(const codecs::RpcResponse& response) {
  if (!response.result) throw std::runtime_error("result is nil");
  return toCommunityDto(response.result->at("communities").at(0));
}

}  // namespace

// The keys of `chatsModified` are channel ids without the community's prefix: community "0xab" and
// key "12" look up "0xab12". A channel the stored community does not list is skipped. With
// `skipUncategorised`, a channel whose new category is empty is still updated in the stored
// community, but is neither passed to the chat service nor returned.
std::vector<chat::ChatDto> CommunityService::applyMovedChannels(const std::string& communityId,
                                                                const Json& chatsModified,
                                                                bool skipUncategorised) {
  std::vector<chat::ChatDto> moved;
  for (auto it = chatsModified.begin(); it != chatsModified.end(); ++it) {
    const std::string fullId = communityId + it.key();
    auto& chats = stored(communityId).chats;
    const int index = findIndexById(fullId, chats);
    if (index < 0) continue;
    chat::ChatDto& own = chats[static_cast<std::size_t>(index)];
    // Written before the skip test and before updateMissingFields, which reads from this entry and
    // so must see the new category and position.
    own.categoryId = it->at("CategoryModified").get<std::string>();
    own.position = it->at("PositionModified").get<std::int64_t>();
    if (skipUncategorised && own.categoryId.empty()) continue;
    chat::ChatDto chat = chatService_.getChatById(fullId, true);
    updateMissingFields(chat, own);
    chatService_.updateOrAddChat(chat);
    moved.push_back(std::move(chat));
  }
  return moved;
}

void CommunityService::createCommunityCategory(const std::string& communityId,
                                               const std::string& name,
                                               const std::vector<std::string>& channels) {
  try {
    const auto response =
        backend::communities::createCommunityCategory(communityId, name, channels);
    // A missing result ends the call with no change, no event and no log line.
    if (resultIsMissing(response)) return;
    const Json& change = firstChange(response);
    const CommunityDto received = toCommunityDto(change.at("community"));
    checkForCategoryPropertyUpdates(received, stored(communityId));
    // Passing true leaves channels that ended up in no category out of the created event.
    const auto moved = applyMovedChannels(communityId, objectMember(change, "chatsModified"), true);
    const Json& added = objectMember(change, "categoriesAdded");
    // One event goes out per added category, in the order of the reply, and each carries the whole
    // list of moved channels.
    for (const Json& value : added) {
      const chat::Category category = chat::toCategory(value);
      stored(communityId).categories.push_back(category);
      auto out = std::make_shared<CommunityCategoryArgs>();
      out->communityId = communityId;
      out->category = category;
      out->chats = moved;
      events_.emit(kEventCommunityCategoryCreated, out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error creating community category",
               {{"msg", e.what()}, {"communityId", communityId}, {"name", name}});
  }
}

void CommunityService::editCommunityCategory(const std::string& communityId,
                                             const std::string& categoryId, const std::string& name,
                                             const std::vector<std::string>& channels) {
  try {
    const auto response =
        backend::communities::editCommunityCategory(communityId, categoryId, name, channels);
    if (resultIsMissing(response)) return;
    const Json& change = firstChange(response);
    // Passing false keeps channels that were taken out of the category, so the edited event
    // reports them too, with an empty category id.
    const auto moved =
        applyMovedChannels(communityId, objectMember(change, "chatsModified"), false);
    const CommunityDto received = firstCommunity(response);
    checkForCategoryPropertyUpdates(received, stored(communityId));
    saveUpdatedCommunity(received);
    for (const Json& value : objectMember(change, "categoriesModified")) {
      auto out = std::make_shared<CommunityCategoryArgs>();
      out->communityId = communityId;
      out->category = chat::toCategory(value);
      out->chats = moved;
      events_.emit(kEventCommunityCategoryEdited, out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error editing community category",
               {{"msg", e.what()}, {"communityId", communityId}, {"name", name}});
  }
}

void CommunityService::deleteCommunityCategory(const std::string& communityId,
                                               const std::string& categoryId) {
  try {
    const auto response = backend::communities::deleteCommunityCategory(communityId, categoryId);
    const CommunityDto received = firstCommunity(response);
    checkForCategoryPropertyUpdates(received, stored(communityId));
    saveUpdatedCommunity(received);
    auto out = std::make_shared<CommunityCategoryArgs>();
    out->communityId = communityId;
    // Only the id is filled in, the other category fields keep their defaults; the chats sent
    // along are all the channels of the received community, not just those that were in the
    // category.
    out->category.id = categoryId;
    out->chats = received.chats;
    events_.emit(kEventCommunityCategoryDeleted, out);
  } catch (const std::exception& e) {
    kLog.error("Error deleting community category",
               {{"msg", e.what()}, {"communityId", communityId}, {"categoryId", categoryId}});
  }
}

void CommunityService::reorderCommunityCategories(const std::string& communityId,
                                                  const std::string& categoryId,
                                                  std::int64_t position) {
  try {
    const auto response =
        backend::communities::reorderCommunityCategories(communityId, categoryId, position);
    const CommunityDto received = firstCommunity(response);
    checkForCategoryPropertyUpdates(received, stored(communityId));
    // Takes over the category list alone; the other fields of the received community are not
    // stored, and no event is emitted here.
    stored(communityId).categories = received.categories;
  } catch (const std::exception& e) {
    kLog.error("Error reordering category channel", {{"msg", e.what()},
                                                     {"communityId", communityId},
                                                     {"categoryId", categoryId},
                                                     {"position", position}});
  }
}

}  // namespace velkor::community
