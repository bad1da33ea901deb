/*
 * Compares communities received from the backend with the stored ones and turns the differences
 * into events. A community not seen before is stored and announced. For a known one, a copy of the
 * old record is compared with the new one part by part: categories, channels, members, token
 * metadata and permissions, after which the new record is saved and the overall events follow.
 * This order matters, because the comparisons need the old state and the joined and kicked events
 * depend on the flag read just before saving. Settings arrive separately and are merged into the
 * records of known communities.
 */
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"

namespace velkor::community {

namespace {

// Positions by id, built once per comparison so that large communities are
// not compared with nested scans.
template <class T>
std::unordered_map<std::string, std::size_t> indexById(const std::vector<T>& list) {
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(list.size());
  // With a repeated id the first position wins, as try_emplace does not overwrite: ids a, b, a
  // give a at 0 and b at 1.
  for (std::size_t i = 0; i < list.size(); ++i) index.try_emplace(list[i].id, i);
  return index;
}

// The order counts, so the same members in another order are reported as a change. Passing both
// ends makes lists of different length compare as unequal instead of reading past the shorter one.
bool sameMembers(const std::vector<chat::ChatMember>& a, const std::vector<chat::ChatMember>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const chat::ChatMember& x, const chat::ChatMember& y) {
                      return x.id == y.id && x.joined == y.joined && x.role == y.role;
                    });
}

bool permissionChanged(const CommunityTokenPermissionDto& now,
                       const CommunityTokenPermissionDto& before) {
  if (now.tokenCriteria.size() != before.tokenCriteria.size() ||
      now.isPrivate != before.isPrivate || now.chatIds.size() != before.chatIds.size() ||
      now.type != before.type) {
    return true;
  }
  // Criteria are paired by symbol and not by position, so listing distinct symbols in another
  // order is no change. The size test above is what notices a criterion that was dropped.
  for (const TokenCriteriaDto& criterion : now.tokenCriteria) {
    const int index = findIndexBySymbol(criterion.symbol, before.tokenCriteria);
    if (index < 0) return true;
    const TokenCriteriaDto& previous = before.tokenCriteria[static_cast<std::size_t>(index)];
    if (criterion.amount != previous.amount || criterion.ensPattern != previous.ensPattern ||
        criterion.name != previous.name || criterion.decimals != previous.decimals) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The two chat lists belong to the update as a whole and go to each community unchanged;
// reconcileChannels picks out its own channels by id.
void CommunityService::handleCommunityUpdates(const std::vector<CommunityDto>& communities,
                                              const std::vector<chat::ChatDto>& updatedChats,
                                              const std::vector<std::string>& removedChats) {
  // Each community on its own: one that fails does not keep the others back.
  for (const CommunityDto& community : communities) {
    try {
      reconcileCommunity(community, updatedChats, removedChats);
    } catch (const std::exception& e) {
      kLog.error("Error handling community updates",
                 {{"msg", e.what()}, {"communityId", community.id}});
    }
  }
}

void CommunityService::reconcileCommunity(const CommunityDto& community,
                                          const std::vector<chat::ChatDto>& updatedChats,
                                          const std::vector<std::string>& removedChats) {
  const auto it = communities_.find(community.id);
  if (it == communities_.end()) {
    // Stored before the event, so that a listener that looks the community up finds it.
    communities_[community.id] = community;
    auto added = std::make_shared<CommunityArgs>();
    added->community = community;
    events_.emit(kEventCommunityAdded, added);
    // A community that is already joined when first seen gets the added event and then the joined
    // one. The user's own requests to join it have served their purpose and are dropped.
    if (community.joined && community.isMember) {
      auto joined = std::make_shared<CommunityArgs>();
      joined->community = community;
      events_.emit(kEventCommunityJoined, joined);
      std::erase_if(myCommunityRequests_, [&](const CommunityMembershipRequestDto& request) {
        return request.communityId == community.id;
      });
    }
    // There is no earlier record to compare with, so the steps below do not apply.
    return;
  }

  // This has to be a copy. The steps below change the stored record as they go, and a reference
  // would make later comparisons see the new state.
  const CommunityDto previous = it->second;
  CommunityDto received = community;
  // An empty settings id means that the update came without settings, and the earlier ones are
  // kept rather than overwritten with defaults.
  if (received.settings.id.empty()) received.settings = previous.settings;

  // One update's categories and channels reach the sections as one change.
  auto scope = std::make_shared<CommunityIdArgs>();
  scope->communityId = received.id;
  events_.emit(kEventCommunityChannelsChanging, scope);
  try {
    reconcileCategories(received, previous, stored(received.id));
    reconcileChannels(received, previous, updatedChats, removedChats);
  } catch (...) {
    // The closing event is sent on failure too, so that listeners who saw the opening one are not
    // left waiting. The exception then goes on to handleCommunityUpdates, which logs it.
    events_.emit(kEventCommunityChannelsChanged, scope);
    throw;
  }
  events_.emit(kEventCommunityChannelsChanged, scope);

  // A changed member list is announced only to a member, or when the community has no token
  // permissions. For a non-member of a community with one permission, no event goes out even if
  // the lists differ.
  if ((received.isMember || received.tokenPermissions.empty()) &&
      !sameMembers(received.members, previous.members)) {
    auto out = std::make_shared<CommunityMembersArgs>();
    out->communityId = received.id;
    out->members = received.members;
    events_.emit(kEventCommunityMembersChanged, out);
  }

  // Runs only when the list has grown. With A and B before and A, B and C now, 3 is more than 2,
  // so A and B are skipped and C is stored and announced.
  if (received.communityTokensMetadata.size() > previous.communityTokensMetadata.size()) {
    for (const CommunityTokensMetadataDto& metadata : received.communityTokensMetadata) {
      if (findIndexBySymbol(metadata.symbol, previous.communityTokensMetadata) >= 0) continue;
      stored(received.id).communityTokensMetadata.push_back(metadata);
      auto out = std::make_shared<CommunityTokenMetadataArgs>();
      out->communityId = received.id;
      out->tokenMetadata = metadata;
      events_.emit(kEventCommunityTokenMetadataAdded, out);
    }
  }

  reconcileTokenPermissions(received, previous, stored(received.id));

  // Has to be read before the save on the next line, after which the stored flag may already be
  // the new one.
  const bool wasJoined = stored(received.id).joined;
  saveUpdatedCommunity(received);

  // Only the change from not joined to joined counts, so later updates of a joined community do
  // not repeat the event.
  if (!wasJoined && received.joined && received.isMember) {
    auto out = std::make_shared<CommunityArgs>();
    out->community = received;
    events_.emit(kEventCommunityJoined, out);
  }
  auto updated = std::make_shared<CommunitiesArgs>();
  updated->communities.push_back(received);
  events_.emit(kEventCommunityUpdated, updated);
  // Needs both flags cleared: a community that was joined and now has joined false but isMember
  // true gives no kicked event. The updated event has already gone out by then.
  if (wasJoined && !received.joined && !received.isMember) {
    auto out = std::make_shared<CommunityArgs>();
    out->community = received;
    events_.emit(kEventCommunityKicked, out);
  }
}

// The parameter named stored hides the method of that name in this body, so it refers to the
// table's record and not to the lookup.
void CommunityService::reconcileCategories(const CommunityDto& community,
                                           const CommunityDto& previous, CommunityDto& stored) {
  const auto before = indexById(previous.categories);
  const auto now = indexById(community.categories);
  for (const chat::Category& category : community.categories) {
    if (before.contains(category.id)) continue;
    stored.categories.push_back(category);
    auto out = std::make_shared<CommunityCategoryArgs>();
    out->communityId = community.id;
    out->category = category;
    out->chats = getChatsInCategory(community, category.id);
    events_.emit(kEventCommunityCategoryCreated, out);
  }
  for (const chat::Category& category : previous.categories) {
    if (now.contains(category.id)) continue;
    auto out = std::make_shared<CommunityCategoryArgs>();
    out->communityId = community.id;
    // The event carries only the id of the deleted category; the name and position stay at their
    // defaults.
    out->category.id = category.id;
    events_.emit(kEventCommunityCategoryDeleted, out);
  }
  // Categories present on both sides are left for this call, which looks for changes of position
  // and name.
  checkForCategoryPropertyUpdates(community, previous);
}

void CommunityService::reconcileChannels(const CommunityDto& community,
                                         const CommunityDto& previous,
                                         const std::vector<chat::ChatDto>& updatedChats,
                                         const std::vector<std::string>& removedChats) {
  const auto before = indexById(previous.chats);
  const auto now = indexById(community.chats);
  const std::unordered_set<std::string> removed(removedChats.begin(), removedChats.end());

  for (const chat::ChatDto& channel : community.chats) {
    // The removed list outranks the received record. With a and b before, a, b and c now and b
    // listed as removed, c is created, b is reported as deleted, and only a is compared for
    // changes.
    if (before.contains(channel.id) || removed.contains(channel.id)) continue;
    // The chat service gets the channel before the event, so listeners that ask for the new chat
    // can find it.
    chatService_.updateOrAddChat(channel);
    auto created = std::make_shared<CommunityChatArgs>();
    created->chat = channel;
    events_.emit(kEventCommunityChannelCreated, created);
    auto reordered = std::make_shared<CommunityChannelArgs>();
    reordered->communityId = community.id;
    reordered->chat = channel;
    events_.emit(kEventCommunityChannelReordered, reordered);
  }
  for (const chat::ChatDto& channel : previous.chats) {
    // A channel counts as deleted when the new record lacks it or the removed list names it.
    // Looping over the old channels gives one event even when both are true.
    if (now.contains(channel.id) && !removed.contains(channel.id)) continue;
    auto out = std::make_shared<CommunityChatIdArgs>();
    out->communityId = community.id;
    out->chatId = channel.id;
    events_.emit(kEventCommunityChannelDeleted, out);
  }
  for (const chat::ChatDto& channel : community.chats) {
    const auto found = before.find(channel.id);
    if (found == before.end() || removed.contains(channel.id)) continue;
    // The index was built from this same list, which does not change in between, so the position
    // is valid.
    const chat::ChatDto& old = previous.chats[found->second];
    // Position, category and the visible details are tested separately, so a channel that was
    // moved to another category and renamed can give three events.
    if (channel.position != old.position) {
      auto out = std::make_shared<CommunityChannelArgs>();
      out->communityId = community.id;
      out->chat = channel;
      events_.emit(kEventCommunityChannelReordered, out);
    }
    if (channel.categoryId != old.categoryId) {
      auto out = std::make_shared<CommunityChannelArgs>();
      out->communityId = community.id;
      out->chat = channel;
      events_.emit(kEventCommunityChannelCategoryChanged, out);
    }
    if (channel.name != old.name || channel.description != old.description ||
        channel.color != old.color || channel.emoji != old.emoji) {
      // A default chat with an empty id comes back when the update does not list this channel,
      // which selects the first branch below.
      chat::ChatDto chat = findChatById(channel.id, updatedChats);
      auto out = std::make_shared<CommunityChatArgs>();
      if (chat.id.empty()) {
        // The signal did not carry the chat: the event tells of the
        // community's own channel record and the chat service keeps its copy.
        out->chat = channel;
      } else {
        // Position, posting right and category come from the community's channel record, whatever
        // the listed chat says, and have to be set before the chat is handed to the chat service.
        updateMissingFields(chat, channel);
        chatService_.updateOrAddChat(chat);
        out->chat = chat;
      }
      events_.emit(kEventCommunityChannelEdited, out);
    }
  }
}

// Three passes find the added, the removed and the changed permissions. Each compares the received
// record with the earlier copy, so what one pass writes to the stored record cannot affect the
// next.
void CommunityService::reconcileTokenPermissions(const CommunityDto& community,
                                                 const CommunityDto& previous,
                                                 CommunityDto& stored) {
  for (const auto& [id, permission] : community.tokenPermissions) {
    if (previous.tokenPermissions.contains(id)) continue;
    stored.tokenPermissions[id] = permission;
    auto out = std::make_shared<CommunityTokenPermissionArgs>();
    out->communityId = community.id;
    out->tokenPermission = permission;
    events_.emit(kEventCommunityTokenPermissionCreated, out);
  }
  for (const auto& [id, permission] : previous.tokenPermissions) {
    if (community.tokenPermissions.contains(id)) continue;
    // The loop runs over the earlier copy, so erasing from the stored map does not disturb the
    // iteration.
    stored.tokenPermissions.erase(id);
    auto out = std::make_shared<CommunityTokenPermissionRemovedArgs>();
    out->communityId = community.id;
    out->permissionId = id;
    events_.emit(kEventCommunityTokenPermissionDeleted, out);
  }
  for (const auto& [id, permission] : community.tokenPermissions) {
    const auto found = previous.tokenPermissions.find(id);
    // The end test has to come first, as the second half reads the found entry. Permissions
    // without an earlier version were handled in the first pass.
    if (found == previous.tokenPermissions.end() || !permissionChanged(permission, found->second)) {
      continue;
    }
    stored.tokenPermissions[id] = permission;
    auto out = std::make_shared<CommunityTokenPermissionArgs>();
    out->communityId = community.id;
    out->tokenPermission = permission;
    events_.emit(kEventCommunityTokenPermissionUpdated, out);
  }
}

void CommunityService::checkForCategoryPropertyUpdates(const CommunityDto& community,
                                                       const CommunityDto& previous) {
  for (const chat::Category& category : community.categories) {
    const int index = findIndexById(category.id, previous.categories);
    // A category without an earlier version was announced as created by reconcileCategories, so it
    // is skipped here.
    if (index < 0) continue;
    const chat::Category& old = previous.categories[static_cast<std::size_t>(index)];
    if (category.position != old.position) {
      auto out = std::make_shared<CommunityCategoryOrderArgs>();
      out->communityId = community.id;
      out->categoryId = category.id;
      out->position = category.position;
      events_.emit(kEventCommunityCategoryReordered, out);
    }
    // Tested apart from the position, so a category that was both moved and renamed gives two
    // events, the reordered one first.
    if (category.name != old.name) {
      auto out = std::make_shared<CommunityCategoryArgs>();
      out->communityId = community.id;
      out->category = category;
      events_.emit(kEventCommunityCategoryNameEdited, out);
    }
  }
}

void CommunityService::handleCommunitiesSettingsUpdates(
    const std::vector<CommunitySettingsDto>& settings) {
  for (const CommunitySettingsDto& entry : settings) {
    const auto it = communities_.find(entry.id);
    // Settings for a community that is not stored are dropped without an event.
    if (it == communities_.end()) continue;
    // Muted categories are the service's own; the settings reply has none.
    std::vector<std::string> categoriesMuted = std::move(it->second.settings.categoriesMuted);
    // This replaces the whole settings record, which is why the muted categories are moved out
    // first. They go back in only if the new entry brings none of its own.
    it->second.settings = entry;
    if (it->second.settings.categoriesMuted.empty()) {
      it->second.settings.categoriesMuted = std::move(categoriesMuted);
    }
    // The new settings are stored for every known community in the list, but only joined ones are
    // announced as edited.
    if (it->second.joined) emitCommunityEdited(it->second);
  }
}

// Overwrites the three fields in every case, whether or not the chat already had values. Other
// fields, such as name and color, are left alone.
void CommunityService::updateMissingFields(chat::ChatDto& chat, const chat::ChatDto& channel) {
  chat.position = channel.position;
  chat.canPost = channel.canPost;
  chat.categoryId = channel.categoryId;
}

}  // namespace velkor::community
