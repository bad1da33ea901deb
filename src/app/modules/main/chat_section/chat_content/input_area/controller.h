#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app_service/service/gif/dto/gif_dto.h"

namespace velkor::chat {
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::gif {
class GifService;
}

namespace velkor::chat_section {

class InputAreaInterface;

// The service side of one chat's composer: every send and payment command
// goes to the chat service for this chat, every GIF request to the GIF
// service, whose events reach the area until it is disposed. Owned by the
// input area module; GUI thread only.
class InputAreaController {
 public:
  InputAreaController(InputAreaInterface& delegate, core::EventEmitter& events,
                      std::string sectionId, std::string chatId, bool belongsToCommunity,
                      chat::ChatService& chatService, community::CommunityService& communityService,
                      gif::GifService& gifService)
      : delegate_(delegate),
        sectionId_(std::move(sectionId)),
        events_(events),
        chatId_(std::move(chatId)),
        belongsToCommunity_(belongsToCommunity),
        communityService_(communityService),
        chatService_(chatService),
        gifService_(gifService) {}

  // Subscribes the GIF service's list events.
  void init();
  void dispose() { events_.disconnect(); }

  void sendChatMessage(const std::string& msg, const std::string& replyTo, std::int64_t contentType,
                       const std::string& preferredName);
  [[nodiscard]] std::string sendImages(const std::string& imagePathsAndDataJson,
                                       const std::string& msg, const std::string& replyTo);
  void requestAddressForTransaction(const std::string& fromAddress, const std::string& amount,
                                    const std::string& tokenAddress);
  void requestTransaction(const std::string& fromAddress, const std::string& amount,
                          const std::string& tokenAddress);
  void declineRequestTransaction(const std::string& messageId);
  void declineRequestAddressForTransaction(const std::string& messageId);
  void acceptRequestAddressForTransaction(const std::string& messageId, const std::string& address);
  void acceptRequestTransaction(const std::string& transactionHash, const std::string& messageId,
                                const std::string& signature);

  void searchGifs(const std::string& query);
  void getTrendingsGifs();
  [[nodiscard]] std::vector<gif::GifDto> getRecentsGifs() const;
  void loadRecentGifs();
  [[nodiscard]] std::vector<gif::GifDto> getFavoritesGifs() const;
  void loadFavoriteGifs();
  void toggleFavoriteGif(const gif::GifDto& gif);
  void addToRecentsGif(const gif::GifDto& gif);
  [[nodiscard]] bool isFavorite(const gif::GifDto& gif) const;

 private:
  InputAreaInterface& delegate_;
  // The chat's context, kept with it though no command of the composer reads it.
  [[maybe_unused]] std::string sectionId_;
  core::UniqueUUIDEventEmitter events_;
  std::string chatId_;
  [[maybe_unused]] bool belongsToCommunity_;
  [[maybe_unused]] community::CommunityService& communityService_;
  chat::ChatService& chatService_;
  gif::GifService& gifService_;
};

}  // namespace velkor::chat_section
