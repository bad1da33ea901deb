/*
 * Forwards the in-chat transaction commands as positional parameters, one request per function,
 * with no checks on the values. The two request functions start from a chat id, and the accept and
 * decline functions refer to a message id instead. Since the parameters are all strings, the
 * compiler cannot catch two that are swapped.
 */
#include "backend/chat/chat_commands.h"

#include "backend/call_forms.h"

namespace velkor::backend::chat {

RpcResponse requestAddressForTransaction(const std::string& chatId, const std::string& fromAddress,
                                         const std::string& amount,
                                         const std::string& tokenAddress) {
  return messagingRpc("requestAddressForTransaction", chatId, fromAddress, amount, tokenAddress);
}
RpcResponse requestTransaction(const std::string& chatId, const std::string& fromAddress,
                               const std::string& amount, const std::string& tokenAddress) {
  // The sender moves to the end: chat "c", sender "0xA", amount "5" and token "0xT" go out as "c",
  // "5", "0xT", "0xA".
  return messagingRpc("requestTransaction", chatId, amount, tokenAddress, fromAddress);
}
RpcResponse declineRequestTransaction(const std::string& messageId) {
  return messagingRpc("declineRequestTransaction", messageId);
}
RpcResponse declineRequestAddressForTransaction(const std::string& messageId) {
  return messagingRpc("declineRequestAddressForTransaction", messageId);
}
RpcResponse acceptRequestAddressForTransaction(const std::string& messageId,
                                               const std::string& address) {
  return messagingRpc("acceptRequestAddressForTransaction", messageId, address);
}
RpcResponse acceptRequestTransaction(const std::string& transactionHash,
                                     const std::string& messageId, const std::string& signature) {
  // The transaction hash comes first here, whereas acceptRequestAddressForTransaction starts with
  // the message id.
  return messagingRpc("acceptRequestTransaction", transactionHash, messageId, signature);
}

}  // namespace velkor::backend::chat
