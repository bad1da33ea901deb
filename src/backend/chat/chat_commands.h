#pragma once

#include <string>

#include "backend/rpc_core.h"

// The in-chat transaction commands of the chat module: asking for an address
// or a payment and answering either request. The chat service turns the
// all-zero token address into "" before calling.
namespace velkor::backend::chat {

// [chatId, fromAddress, amount, tokenAddress].
[[nodiscard]] RpcResponse requestAddressForTransaction(const std::string& chatId,
                                                       const std::string& fromAddress,
                                                       const std::string& amount,
                                                       const std::string& tokenAddress);
// Same arguments, sent as [chatId, amount, tokenAddress, fromAddress].
[[nodiscard]] RpcResponse requestTransaction(const std::string& chatId,
                                             const std::string& fromAddress,
                                             const std::string& amount,
                                             const std::string& tokenAddress);
[[nodiscard]] RpcResponse declineRequestTransaction(const std::string& messageId);
[[nodiscard]] RpcResponse declineRequestAddressForTransaction(const std::string& messageId);
[[nodiscard]] RpcResponse acceptRequestAddressForTransaction(const std::string& messageId,
                                                             const std::string& address);
[[nodiscard]] RpcResponse acceptRequestTransaction(const std::string& transactionHash,
                                                   const std::string& messageId,
                                                   const std::string& signature);

}  // namespace velkor::backend::chat
