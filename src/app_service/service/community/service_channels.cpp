/*
 * Carries out the channel operations: each calls the backend, checks the reply and passes the
 * outcome on to the chat service, the stored community and the event bus as the operation
 * requires. Create and edit walk the reply's "chats" array one channel at a time through chatsOf
 * and readChannel. Delete needs no more than a non-null result, while reorder compares the
 * received community with the stored one before replacing it. A std::exception is logged with the
 * name of the operation, and steps already done are not undone.
 */
#include <exception>
#include <optional>
#include <stdexcept>

#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/community_channels.h"

namespace velkor::community {

namespace {

// True for an absent result as well as for a JSON null.
bool resultIsMissing(const codecs::RpcResponse& response) {
  return !response.result || response.result->is_null();
}

// Only logs; the caller decides what follows. Delete and reorder return after it, whereas create
// and edit go on to chatsOf, which throws for the same reply, so those two leave a second log
// entry from their catch block.
void logInvalidResponse(std::string_view procName) {
  kLog.error("response is invalid", {{"procName", procName}});
}

// The reply's "chats" array; `procName` and the community id name the failure.
const Json& chatsOf(const codecs::RpcResponse& response, std::string_view procName,
                    const std::string& communityId) {
  // The key must be known to exist before the lookup below, because operator[] on a const JSON
  // object does not throw for a missing key but has undefined behaviour. The missing result is
  // tested first so that the dereferences after it are valid.
  if (resultIsMissing(response) || !response.result->is_object() ||
      !response.result->contains("chats")) {
    throw std::runtime_error(
        std::string(procName) +
        "; there is no `chats` key in the response for community id: " + communityId);
  }
  // The returned reference points into `response`, which the caller has to keep alive while it
  // walks the array.
  const Json& chats = (*response.result)["chats"];
  if (!chats.is_array()) throw std::runtime_error("\"chats\" is not an array: " + chats.dump());
  return chats;
}

// One channel of a reply; one that cannot be read is skipped with a WARN.
std::optional<chat::ChatDto> readChannel(const Json& element, const std::string& communityId,
                                         std::string_view procName) {
  // Catching per element keeps one bad channel from ending the caller's loop, so the channels
  // after it are still handled.
  try {
    return chat::toChatDto(element, communityId);
  } catch (const std::exception& e) {
    kLog.warn("skipped a channel that could not be read",
              {{"procName", procName}, {"communityId", communityId}, {"err", e.what()}});
    return std::nullopt;
  }
}

}  // namespace

void CommunityService::createCommunityChannel(const std::string& communityId,
                                              const std::string& name,
                                              const std::string& description,
                                              const std::string& emoji, const std::string& color,
                                              const std::string& categoryId) {
  constexpr std::string_view kProc = "createCommunityChannel";
  try {
    const auto response = backend::communities::createCommunityChannel(
        communityId, name, description, emoji, color, categoryId);
    if (resultIsMissing(response)) logInvalidResponse(kProc);
    const Json& chats = chatsOf(response, kProc, communityId);
    // Read before the loop adds anything to the stored community, so the new channel does not
    // count among its own siblings.
    const auto siblings = getChats(communityId, categoryId);
    // Places the channel after the last one in its category. This relies on the default ascending
    // order of getChats: siblings at 0, 1 and 4 give 5, and an empty category gives 0.
    const std::int64_t position = siblings.empty() ? 0 : siblings.back().position + 1;
    for (const Json& element : chats) {
      auto channel = readChannel(element, communityId, kProc);
      if (!channel) continue;
      // Replaces whatever position the reply carried, and does so before the channel is copied to
      // the chat service, the stored community and the event, so all three get the same value.
      channel->position = position;
      chatService_.updateOrAddChat(*channel);
      stored(communityId).chats.push_back(*channel);
      auto out = std::make_shared<CommunityChatArgs>();
      out->chat = *channel;
      events_.emit(kEventCommunityChannelCreated, out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error creating community channel", {{"msg", e.what()},
                                                    {"communityId", communityId},
                                                    {"name", name},
                                                    {"description", description},
                                                    {"procName", kProc}});
  }
}

void CommunityService::editCommunityChannel(const std::string& communityId,
                                            const std::string& channelId, const std::string& name,
                                            const std::string& description,
                                            const std::string& emoji, const std::string& color,
                                            const std::string& categoryId, std::int64_t position) {
  constexpr std::string_view kProc = "editCommunityChannel";
  try {
    const auto response = backend::communities::editCommunityChannel(
        communityId, channelId, name, description, emoji, color, categoryId, position);
    if (resultIsMissing(response)) logInvalidResponse(kProc);
    // Each readable channel goes to the chat service and out as its own event; the stored
    // community's channel list is not written here.
    for (const Json& element : chatsOf(response, kProc, communityId)) {
      auto channel = readChannel(element, communityId, kProc);
      if (!channel) continue;
      chatService_.updateOrAddChat(*channel);
      auto out = std::make_shared<CommunityChatArgs>();
      out->chat = *channel;
      events_.emit(kEventCommunityChannelEdited, out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error editing community channel", {{"msg", e.what()},
                                                   {"communityId", communityId},
                                                   {"channelId", channelId},
                                                   {"procName", kProc}});
  }
}

void CommunityService::deleteCommunityChat(const std::string& communityId,
                                           const std::string& chatId) {
  constexpr std::string_view kProc = "deleteCommunityChat";
  try {
    const auto response = backend::communities::deleteCommunityChat(communityId, chatId);
    if (resultIsMissing(response)) {
      // Without a confirmation the channel stays where it is.
      logInvalidResponse(kProc);
      return;
    }
    auto& chats = stored(communityId).chats;
    // A channel the stored community does not list is no error: nothing is erased, and the deleted
    // event still goes out.
    if (const int index = findIndexById(chatId, chats); index >= 0) {
      chats.erase(chats.begin() + index);
    }
    auto out = std::make_shared<CommunityChatIdArgs>();
    out->communityId = communityId;
    out->chatId = chatId;
    events_.emit(kEventCommunityChannelDeleted, out);
  } catch (const std::exception& e) {
    kLog.error(
        "Error deleting community channel",
        {{"msg", e.what()}, {"communityId", communityId}, {"chatId", chatId}, {"procName", kProc}});
  }
}

void CommunityService::reorderCommunityChat(const std::string& communityId,
                                            const std::string& categoryId,
                                            const std::string& chatId, std::int64_t position) {
  constexpr std::string_view kProc = "reorderCommunityChat";
  try {
    const auto response =
        backend::communities::reorderCommunityChat(communityId, categoryId, chatId, position);
    if (resultIsMissing(response)) {
      logInvalidResponse(kProc);
      return;
    }
    const CommunityDto received = toCommunityDto(response.result->at("communities").at(0));
    std::vector<chat::ChatDto> changed;
    // Works out which channels the reorder touched by comparing each received channel with its
    // stored entry. A received channel that is not stored yet is left out of the event, but is
    // still part of the community handed to replaceStoredCommunity at the end.
    for (const chat::ChatDto& channel : received.chats) {
      auto& chats = stored(communityId).chats;
      const int index = findIndexById(channel.id, chats);
      if (index < 0) continue;
      chat::ChatDto& own = chats[static_cast<std::size_t>(index)];
      chat::ChatDto chat = chatService_.getChatById(channel.id, true);
      // A new position counts only within the category being reordered. With `categoryId` "c1", a
      // channel of "c1" going from 2 to 0 is taken, while a channel that stays in "c2" and goes
      // from 3 to 4 falls through to the `continue`.
      if (channel.position != own.position && channel.categoryId == categoryId) {
        own.position = channel.position;
      } else if (channel.categoryId != own.categoryId) {
        own.categoryId = channel.categoryId;
      } else {
        continue;
      }
      // The stored entry has to carry its new value by now, since it is the source from which the
      // chat service's copy is updated.
      updateMissingFields(chat, own);
      chatService_.updateOrAddChat(chat);
      changed.push_back(channel);
    }
    // Emitted even when no channel changed, in which case the list is empty.
    auto out = std::make_shared<CommunityChatOrderArgs>();
    out->communityId = received.id;
    out->chats = std::move(changed);
    events_.emit(kEventCommunityChannelsReordered, out);
    // Has to come after the loop: with the received community already in place, the comparisons
    // would find no difference and the event would list no channels.
    replaceStoredCommunity(communityId, received);
  } catch (const std::exception& e) {
    kLog.error("Error reordering community channel", {{"msg", e.what()},
                                                      {"communityId", communityId},
                                                      {"chatId", chatId},
                                                      {"position", position},
                                                      {"procName", kProc}});
  }
}

}  // namespace velkor::community
