// The in-chat transaction commands: asking for an address or a payment and
// answering either request.
#include <exception>
#include <stdexcept>

#include "app_service/service/chat/service.h"
#include "app_service/service/message/message_deleted_args.h"
#include "backend/chat/chat_commands.h"
#include "logging/logger.h"

namespace velkor::chat {

namespace {

// Each command sends one backend request and passes the reply to processMessageUpdateAfterSend,
// which brings the service up to date. Both requests and the acceptance of a payment stop there.
// Both declines and the acceptance of an address request go through processUpdateForTransaction,
// which also announces the answered message as deleted. A failure that arrives as an exception is
// logged and ends in the command, so the caller gets no sign of it.
const logging::Logger kLog{"chat-service"};

// The comparison is on exact text: only the full kZeroAddress string becomes an empty string,
// while a shorter spelling such as "0x0" goes out unchanged.
std::string tokenAddressToSend(const std::string& tokenAddress) {
  return tokenAddress == kZeroAddress ? std::string() : tokenAddress;
}

}  // namespace

void ChatService::requestAddressForTransaction(const std::string& chatId,
                                               const std::string& fromAddress,
                                               const std::string& amount,
                                               const std::string& tokenAddress) {
  // The returned chats and messages are dropped on purpose, since the call is made for its effect
  // on the service. A reply without a chat is therefore no error here, unlike in
  // processUpdateForTransaction.
  try {
    (void)processMessageUpdateAfterSend(backend::chat::requestAddressForTransaction(
        chatId, fromAddress, amount, tokenAddressToSend(tokenAddress)));
  } catch (const std::exception& e) {
    kLog.error("Error requesting address for transaction", {{"msg", e.what()}});
  }
}

void ChatService::requestTransaction(const std::string& chatId, const std::string& fromAddress,
                                     const std::string& amount, const std::string& tokenAddress) {
  try {
    (void)processMessageUpdateAfterSend(backend::chat::requestTransaction(
        chatId, fromAddress, amount, tokenAddressToSend(tokenAddress)));
  } catch (const std::exception& e) {
    kLog.error("Error requesting transaction", {{"msg", e.what()}});
  }
}

void ChatService::declineRequestTransaction(const std::string& messageId) {
  try {
    processUpdateForTransaction(messageId, backend::chat::declineRequestTransaction(messageId));
  } catch (const std::exception& e) {
    kLog.error("Error requesting transaction", {{"msg", e.what()}});
  }
}

void ChatService::declineRequestAddressForTransaction(const std::string& messageId) {
  try {
    processUpdateForTransaction(messageId,
                                backend::chat::declineRequestAddressForTransaction(messageId));
  } catch (const std::exception& e) {
    kLog.error("Error requesting transaction", {{"msg", e.what()}});
  }
}

void ChatService::acceptRequestAddressForTransaction(const std::string& messageId,
                                                     const std::string& address) {
  try {
    processUpdateForTransaction(
        messageId, backend::chat::acceptRequestAddressForTransaction(messageId, address));
  } catch (const std::exception& e) {
    kLog.error("Error requesting transaction", {{"msg", e.what()}});
  }
}

void ChatService::acceptRequestTransaction(const std::string& transactionHash,
                                           const std::string& messageId,
                                           const std::string& signature) {
  try {
    (void)processMessageUpdateAfterSend(
        backend::chat::acceptRequestTransaction(transactionHash, messageId, signature));
  } catch (const std::exception& e) {
    kLog.error("Error requesting transaction", {{"msg", e.what()}});
  }
}

void ChatService::processUpdateForTransaction(const std::string& messageId,
                                              const RpcResponse& response) {
  // The chat id has to come from the reply, because the callers know only the message id. The
  // update runs before the check, so its effects stay even when the throw below follows.
  const auto chats = processMessageUpdateAfterSend(response).first;
  // front() on an empty vector is undefined behaviour. The callers catch this throw and log it,
  // and no deletion is announced.
  if (chats.empty()) throw std::runtime_error("the reply holds no chat");
  auto args = std::make_shared<message::MessageDeletedArgs>();
  args->chatId = chats.front().id;
  // This is the id of the request being answered, not of a message in the reply.
  args->messageId = messageId;
  events_.emit(message::kEventMessageDeleted, args);
}

}  // namespace velkor::chat
