/*
 * Brings a community in by its key, hands out the key of a stored one and invites users. An import
 * reads the community and its settings from the reply, stores them, updates the chat service and
 * then emits a single event, which also reports failure through its error text. The other two
 * report through their return value: an export gives an empty string on failure, an invitation
 * gives one on success.
 */
#include <exception>
#include <stdexcept>

#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/communities.h"

namespace velkor::community {

namespace {

// Neither the key text nor anything derived from it goes into these texts.
void requireNonEmptyArray(const Json& result, const std::string& key) {
  const auto it = result.find(key);
  if (it == result.end()) {
    throw std::runtime_error("there is no `" + key + "` key in the response for community id: ");
  }
  // JSON null counts as empty too, so a key that is present with a null value is refused here.
  if (it->empty()) {
    throw std::runtime_error("`" + key + "` array is empty in the response for community id: ");
  }
}

// A backend error that quotes the key must not carry it into the log.
std::string withoutKey(std::string text, const std::string& communityKey) {
  // Searching for an empty string succeeds at every position, so without this exit the loop below
  // would keep inserting the marker and never end.
  if (communityKey.empty()) return text;
  for (auto at = text.find(communityKey); at != std::string::npos;
       at = text.find(communityKey, at)) {
    text.replace(at, communityKey.size(), "<community key>");
  }
  return text;
}

}  // namespace

void CommunityService::importCommunity(const std::string& communityKey) {
  try {
    const auto response = backend::communities::importCommunity(communityKey);
    // The key names no community yet; the id becomes known from the reply.
    if (!response.result.has_value() || !response.result->is_object()) {
      throw std::runtime_error("response is empty or not an json object, community id ");
    }
    const Json& result = *response.result;
    // Both lists are checked and converted before anything is stored, so a reply that lacks one of
    // them leaves the table and the chat service unchanged.
    requireNonEmptyArray(result, "communities");
    requireNonEmptyArray(result, "communitiesSettings");
    CommunityDto community = toCommunityDto(result.at("communities").at(0));
    community.settings = toCommunitySettingsDto(result.at("communitiesSettings").at(0));
    replaceStoredCommunity(community.id, community);
    // Unlike the two lists above, the chats are optional. A reply without them still imports the
    // community.
    const auto chats = result.find("chats");
    if (chats != result.end()) {
      for (const Json& element : *chats) {
        chatService_.updateOrAddChat(chat::toChatDto(element, community.id));
      }
    }
    // Has to follow the loop above, which may have just replaced these chats. Position, posting
    // right and category are taken from the community's own channel record, and the other fields
    // stay as the chat service has them.
    for (const chat::ChatDto& channel : community.chats) {
      chat::ChatDto known = chatService_.getChatById(channel.id);
      updateMissingFields(known, channel);
      chatService_.updateOrAddChat(known);
    }
    auto out = std::make_shared<CommunityArgs>();
    out->community = community;
    events_.emit(kEventCommunityImported, out);
  } catch (const std::exception& e) {
    kLog.error("Error importing the community: ", {{"msg", withoutKey(e.what(), communityKey)}});
    auto out = std::make_shared<CommunityArgs>();
    // The text is fixed, so no part of the exception reaches the listeners. They tell failure from
    // success by this field, since the event name is the same for both.
    out->error = "Error while importing the community";
    events_.emit(kEventCommunityImported, out);
  }
}

// A result that is no string gives the same empty answer as an exception, but without a log line.
std::string CommunityService::exportCommunity(const std::string& communityId) {
  try {
    const auto response = backend::communities::exportCommunity(communityId);
    if (!response.result.has_value() || !response.result->is_string()) return "";
    return response.result->get<std::string>();
  } catch (const std::exception& e) {
    // A failure never holds the key: the call either fails or returns it.
    kLog.error("Error exporting community", {{"msg", e.what()}});
    return "";
  }
}

// An empty return value means success, and anything else is the error text to show. Text that is
// not valid JSON, or is JSON but no array, is reported this way before the backend is called.
std::string CommunityService::inviteUsersToCommunityById(const std::string& communityId,
                                                         const std::string& pubKeysJson,
                                                         const std::string& inviteMessage) {
  try {
    const Json keys = Json::parse(pubKeysJson);
    if (!keys.is_array()) throw std::runtime_error("the public keys are no JSON array");
    std::vector<std::string> users;
    users.reserve(keys.size());
    for (const Json& key : keys) users.push_back(key.is_string() ? key.get<std::string>() : "");
    const auto response =
        backend::communities::shareCommunityToUsers(communityId, users, inviteMessage);
    (void)chatService_.processMessageUpdateAfterSend(response);
    return "";
  } catch (const std::exception& e) {
    kLog.error("Error sharing community", {{"msg", e.what()}});
    return std::string("Error sharing community: ") + e.what();
  }
}

}  // namespace velkor::community
