/*
 * Separates the app search from the services it depends on. SearchServices is the abstract set of
 * questions, and AppSearchServiceBacking answers them from references to live services.
 * buildResultRows sees only the abstract side, so a new question has to be added to both classes
 * and to any other implementation. Apart from the asynchronous message search, each call returns
 * its answer directly and by value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/message/parsed_text.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::chat {
// Forward declarations are enough because the backing only holds references; the service headers
// are needed only where the calls are made.
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::message {
class MessageService;
}

namespace velkor::app_search {

// Everything the app search reads from or asks of the services, in one
// place so the row building can run on prepared data (tests, benchmarks).
class SearchServices {
 public:
  // Has to be spelled out, since declaring the copy constructor below suppresses the implicit
  // default one.
  SearchServices() = default;
  // Users hold this by reference; deleting the copies rules out slicing an implementation.
  SearchServices(const SearchServices&) = delete;
  SearchServices& operator=(const SearchServices&) = delete;
  // Virtual so that an implementation can be destroyed through a pointer to this base.
  virtual ~SearchServices() = default;

  // The row building compares it with each sender's key to show "You", and uses it as the section
  // id of chats outside a community.
  [[nodiscard]] virtual std::string myPublicKey() = 0;
  // The order matters: group rows and chat rows appear in the order of this list.
  [[nodiscard]] virtual std::vector<chat::ChannelGroupDto> getChannelGroups() = 0;
  // (partner's name, thumbnail, large image).
  [[nodiscard]] virtual std::tuple<std::string, std::string, std::string>
  getOneToOneChatNameAndImage(const std::string& chatId) = 0;
  // Called with a public key or, for a one-to-one chat, with the chat's id.
  [[nodiscard]] virtual visual_identity::ColorHashDto getColorHash(
      const std::string& publicKey) = 0;
  [[nodiscard]] virtual std::int64_t getColorId(const std::string& publicKey) = 0;
  [[nodiscard]] virtual std::vector<chat::ChatDto> getChatDetailsForChatTypes(
      const std::vector<chat::ChatType>& types) = 0;
  // The chat `communityId + chatId`; an empty record (and a warning) when unknown.
  [[nodiscard]] virtual chat::ChatDto getChatDetails(const std::string& communityId,
                                                     const std::string& chatId) = 0;
  // The row building takes the first two parts as name and image and ignores the third.
  [[nodiscard]] virtual std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& publicKey) = 0;
  // The row building does not ask with an empty id; it uses a default record for chats outside a
  // community.
  [[nodiscard]] virtual community::CommunityDto getCommunityById(
      const std::string& communityId) = 0;
  [[nodiscard]] virtual std::vector<std::string> getCommunityIds() = 0;
  // Runs for each found message that becomes a row, so its cost grows with the outcome. The chats
  // passed are those of the message's community.
  [[nodiscard]] virtual std::string getRenderedText(
      const std::vector<message::ParsedText>& parsedText,
      const std::vector<chat::ChatDto>& communityChats) = 0;
  // The answer arrives later as "searchMessagesLoaded".
  virtual void asyncSearchMessages(const std::vector<std::string>& communityIds,
                                   const std::vector<std::string>& chatIds,
                                   const std::string& searchTerm, bool caseSensitive) = 0;
};

// The services of the running application behind SearchServices.
class AppSearchServiceBacking final : public SearchServices {
 public:
  // Stores references only, so the four services must outlive this object.
  AppSearchServiceBacking(contacts::ContactsService& contactsService,
                          chat::ChatService& chatService,
                          community::CommunityService& communityService,
                          message::MessageService& messageService)
      : contactsService_(contactsService),
        chatService_(chatService),
        communityService_(communityService),
        messageService_(messageService) {}

  std::string myPublicKey() override;
  std::vector<chat::ChannelGroupDto> getChannelGroups() override;
  std::tuple<std::string, std::string, std::string> getOneToOneChatNameAndImage(
      const std::string& chatId) override;
  visual_identity::ColorHashDto getColorHash(const std::string& publicKey) override;
  std::int64_t getColorId(const std::string& publicKey) override;
  std::vector<chat::ChatDto> getChatDetailsForChatTypes(
      const std::vector<chat::ChatType>& types) override;
  chat::ChatDto getChatDetails(const std::string& communityId, const std::string& chatId) override;
  std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& publicKey) override;
  community::CommunityDto getCommunityById(const std::string& communityId) override;
  std::vector<std::string> getCommunityIds() override;
  std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                              const std::vector<chat::ChatDto>& communityChats) override;
  void asyncSearchMessages(const std::vector<std::string>& communityIds,
                           const std::vector<std::string>& chatIds, const std::string& searchTerm,
                           bool caseSensitive) override;

 private:
  // Not owned. The order matches the constructor's initialiser list, because members are
  // initialised in declaration order.
  contacts::ContactsService& contactsService_;
  chat::ChatService& chatService_;
  community::CommunityService& communityService_;
  message::MessageService& messageService_;
};

}  // namespace velkor::app_search
