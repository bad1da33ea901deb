#include "app/modules/main/chat_section/chat_content/input_area/controller.h"

#include "app_service/service/chat/service.h"

namespace velkor::chat_section {

void InputAreaController::sendChatMessage(const std::string& msg, const std::string& replyTo,
                                          std::int64_t contentType,
                                          const std::string& preferredName) {
  chatService_.sendChatMessage(chatId_, msg, replyTo, contentType, preferredName, "");
}

std::string InputAreaController::sendImages(const std::string& imagePathsAndDataJson,
                                            const std::string& msg, const std::string& replyTo) {
  return chatService_.sendImages(chatId_, imagePathsAndDataJson, msg, replyTo);
}

void InputAreaController::requestAddressForTransaction(const std::string& fromAddress,
                                                       const std::string& amount,
                                                       const std::string& tokenAddress) {
  chatService_.requestAddressForTransaction(chatId_, fromAddress, amount, tokenAddress);
}

void InputAreaController::requestTransaction(const std::string& fromAddress,
                                             const std::string& amount,
                                             const std::string& tokenAddress) {
  chatService_.requestTransaction(chatId_, fromAddress, amount, tokenAddress);
}

void InputAreaController::declineRequestTransaction(const std::string& messageId) {
  chatService_.declineRequestTransaction(messageId);
}

void InputAreaController::declineRequestAddressForTransaction(const std::string& messageId) {
  chatService_.declineRequestAddressForTransaction(messageId);
}

void InputAreaController::acceptRequestAddressForTransaction(const std::string& messageId,
                                                             const std::string& address) {
  chatService_.acceptRequestAddressForTransaction(messageId, address);
}

void InputAreaController::acceptRequestTransaction(const std::string& transactionHash,
                                                   const std::string& messageId,
                                                   const std::string& signature) {
  chatService_.acceptRequestTransaction(transactionHash, messageId, signature);
}

}  // namespace velkor::chat_section
