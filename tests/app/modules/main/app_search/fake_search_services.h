/*
 * Answers the search module's service calls from containers that a test fills beforehand. Chats
 * and community ids both come from the groups, while names of people and of one-to-one chats share
 * the contacts map. A search request is only stored and no result is sent back, so a test has to
 * deliver results itself.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/modules/main/app_search/search_services.h"

namespace velkor::app_search::test {

inline constexpr const char* kMe = "0xme";

// Prepared channel groups, contacts and communities; records the search
// requests and counts the identity lookups per key.
class FakeSearchServices final : public SearchServices {
 public:
  struct Request {
    std::vector<std::string> communityIds;
    std::vector<std::string> chatIds;
    std::string term;
    bool caseSensitive = true;
  };

  std::string myPublicKey() override { return kMe; }
  std::vector<chat::ChannelGroupDto> getChannelGroups() override { return groups; }
  std::tuple<std::string, std::string, std::string> getOneToOneChatNameAndImage(
      const std::string& chatId) override {
    const auto found = contacts.find(chatId);
    // An unlisted chat is named by its own id, while getContactNameAndImage prefixes "Unknown ",
    // so a test can tell which lookup supplied a name.
    if (found == contacts.end()) return {chatId, "", ""};
    return {found->second.first, found->second.second, ""};
  }
  visual_identity::ColorHashDto getColorHash(const std::string& key) override {
    ++colorHashAsked[key];
    // Derived from the key's length alone, so it is predictable: "0xme" gives the single pair {1,
    // 4}.
    return {{{1, static_cast<std::int64_t>(key.size())}}};
  }
  std::int64_t getColorId(const std::string& key) override {
    ++colorIdAsked[key];
    return static_cast<std::int64_t>(key.size());
  }
  std::vector<chat::ChatDto> getChatDetailsForChatTypes(
      const std::vector<chat::ChatType>& types) override {
    std::vector<chat::ChatDto> out;
    for (const auto& group : groups) {
      for (const auto& chat : group.chats) {
        for (auto type : types) {
          // The result follows the order of groups and chats, not of types; a type listed twice
          // would return its chats twice.
          if (chat.chatType == type) out.push_back(chat);
        }
      }
    }
    return out;
  }
  chat::ChatDto getChatDetails(const std::string& communityId, const std::string& chatId) override {
    for (const auto& group : groups) {
      for (const auto& chat : group.chats) {
        // A stored id must equal both parts joined: "c1" and "x" find the chat "c1x". With an
        // empty communityId the chatId has to match alone.
        if (chat.id == communityId + chatId) return chat;
      }
    }
    return {};
  }
  std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& key) override {
    // Counted before the lookup, so asking for an unknown key counts too.
    ++contactAsked[key];
    const auto found = contacts.find(key);
    if (found == contacts.end()) return {"Unknown " + key, "", ""};
    return {found->second.first, found->second.second, ""};
  }
  community::CommunityDto getCommunityById(const std::string& communityId) override {
    const auto found = communities.find(communityId);
    return found != communities.end() ? found->second : community::CommunityDto{};
  }
  std::vector<std::string> getCommunityIds() override {
    std::vector<std::string> ids;
    for (const auto& group : groups) {
      // Ids come from the groups, not from the communities map, so getCommunityById may return a
      // default value for an id listed here.
      if (group.channelGroupType == chat::ChannelGroupType::community) ids.push_back(group.id);
    }
    return ids;
  }
  std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                              const std::vector<chat::ChatDto>& /*communityChats*/) override {
    std::string out;
    for (const auto& node : parsedText) out += "<p>" + node.literal + "</p>";
    return out;
  }
  void asyncSearchMessages(const std::vector<std::string>& communityIds,
                           const std::vector<std::string>& chatIds, const std::string& term,
                           bool caseSensitive) override {
    requests.push_back({communityIds, chatIds, term, caseSensitive});
  }

  // Read afresh on each call, so a test may change the prepared data between two calls.
  std::vector<chat::ChannelGroupDto> groups;
  std::map<std::string, std::pair<std::string, std::string>> contacts;  // key -> (name, image)
  std::map<std::string, community::CommunityDto> communities;
  std::vector<Request> requests;
  std::map<std::string, int> colorHashAsked;
  std::map<std::string, int> colorIdAsked;
  std::map<std::string, int> contactAsked;
};

}  // namespace velkor::app_search::test
