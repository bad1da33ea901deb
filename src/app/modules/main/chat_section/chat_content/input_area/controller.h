#pragma once

#include <cstdint>
#include <string>

namespace velkor::chat {
class ChatService;
}

namespace velkor::chat_section {

// The service side of one chat's composer: every send and payment command
// goes to the chat service for this chat. Owned by the input area module;
// GUI thread only.
class InputAreaController {
 public:
  InputAreaController(std::string chatId, chat::ChatService& chatService)
      : chatId_(std::move(chatId)), chatService_(chatService) {}

  void sendChatMessage(const std::string& msg, const std::string& replyTo,
                       std::int64_t contentType, const std::string& preferredName);
  [[nodiscard]] std::string sendImages(const std::string& imagePathsAndDataJson,
                                       const std::string& msg, const std::string& replyTo);
  void requestAddressForTransaction(const std::string& fromAddress, const std::string& amount,
                                    const std::string& tokenAddress);
  void requestTransaction(const std::string& fromAddress, const std::string& amount,
                          const std::string& tokenAddress);
  void declineRequestTransaction(const std::string& messageId);
  void declineRequestAddressForTransaction(const std::string& messageId);
  void acceptRequestAddressForTransaction(const std::string& messageId,
                                          const std::string& address);
  void acceptRequestTransaction(const std::string& transactionHash, const std::string& messageId,
                                const std::string& signature);

 private:
  std::string chatId_;
  chat::ChatService& chatService_;
};

}  // namespace velkor::chat_section
