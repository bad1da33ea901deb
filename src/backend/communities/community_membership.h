#pragma once

#include <string>

#include "backend/rpc_core.h"

// Membership calls inside a community (messaging methods): own and incoming
// join requests, removing and banning members.
namespace velkor::backend::communities {

// [{"communityId", "ensName", "password"}]: a password goes out only in its
// hashed form; an empty password stays empty.
[[nodiscard]] RpcResponse requestToJoinCommunity(const std::string& communityId,
                                                 const std::string& ensName,
                                                 const std::string& password);
// The same with the password already in its hashed form (or empty), sent as
// given: the clear password need not travel to a worker.
[[nodiscard]] RpcResponse requestToJoinCommunityWithHash(const std::string& communityId,
                                                         const std::string& ensName,
                                                         const std::string& hashedPassword);
// The three answers send [{"id": requestId}].
[[nodiscard]] RpcResponse acceptRequestToJoinCommunity(const std::string& requestId);
[[nodiscard]] RpcResponse declineRequestToJoinCommunity(const std::string& requestId);
[[nodiscard]] RpcResponse cancelRequestToJoinCommunity(const std::string& requestId);
[[nodiscard]] RpcResponse pendingRequestsToJoinForCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse declinedRequestsToJoinForCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse canceledRequestsToJoinForCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse myPendingRequestsToJoin();

// [communityId, pubKey]: positional, unlike the ban calls.
[[nodiscard]] RpcResponse removeUserFromCommunity(const std::string& communityId,
                                                  const std::string& pubKey);
// [{"communityId", "user"}].
[[nodiscard]] RpcResponse banUserFromCommunity(const std::string& communityId,
                                               const std::string& pubKey);
[[nodiscard]] RpcResponse unbanUserFromCommunity(const std::string& communityId,
                                                 const std::string& pubKey);

}  // namespace velkor::backend::communities
