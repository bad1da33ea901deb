#pragma once

#include <string>

#include "backend/rpc_core.h"

// Contact calls (messaging methods): contacts and contact requests, blocking,
// nicknames, trust marks, identity verification, the network lookup of a
// contact and the local image server's address. Some send their identifier
// bare, others as {"id": ...}; that choice is part of each method's form.
namespace velkor::backend::contacts {

[[nodiscard]] RpcResponse getContacts();
[[nodiscard]] RpcResponse getContactById(const std::string& pubKey);
[[nodiscard]] RpcResponse getTrustDuduve(const std::string& pubKey);
// [{"id": pubKey, "message": message}]; "message" is always present.
[[nodiscard]] RpcResponse sendContactRequest(const std::string& pubKey, const std::string& message);
[[nodiscard]] RpcResponse acceptContactRequest(const std::string& requestId);
[[nodiscard]] RpcResponse acceptLatestContactRequestForContact(const std::string& pubKey);
[[nodiscard]] RpcResponse declineContactRequest(const std::string& requestId);
[[nodiscard]] RpcResponse dismissLatestContactRequestForContact(const std::string& pubKey);
// The contact's key goes under "id".
[[nodiscard]] RpcResponse retractContactRequest(const std::string& pubKey);
[[nodiscard]] RpcResponse blockContact(const std::string& pubKey);
[[nodiscard]] RpcResponse unblockContact(const std::string& pubKey);
[[nodiscard]] RpcResponse setContactLocalNickname(const std::string& pubKey,
                                                  const std::string& nickname);
[[nodiscard]] RpcResponse markUntrustworthy(const std::string& pubKey);
[[nodiscard]] RpcResponse removeTrustDuduve(const std::string& pubKey);
[[nodiscard]] RpcResponse getVerificationRequestSentTo(const std::string& pubKey);
[[nodiscard]] RpcResponse getVerificationRequestFrom(const std::string& pubKey);
[[nodiscard]] RpcResponse getReceivedVerificationRequests();
[[nodiscard]] RpcResponse sendVerificationRequest(const std::string& pubKey,
                                                  const std::string& challenge);
[[nodiscard]] RpcResponse cancelVerificationRequest(const std::string& requestId);
[[nodiscard]] RpcResponse acceptVerificationRequest(const std::string& requestId,
                                                    const std::string& response);
[[nodiscard]] RpcResponse declineVerificationRequest(const std::string& requestId);
[[nodiscard]] RpcResponse verifiedTrusted(const std::string& requestId);
[[nodiscard]] RpcResponse verifiedUntrustworthy(const std::string& requestId);
[[nodiscard]] RpcResponse requestContactInfo(const std::string& pubKey);
[[nodiscard]] RpcResponse getImageServerURL();

}  // namespace velkor::backend::contacts
