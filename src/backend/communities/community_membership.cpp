/*
 * Sends the requests for joining a community, answering join requests, listing them and removing
 * or banning members. Joining takes one path: the plain-password function hashes and then calls
 * the variant that expects a hash, which builds the request. Answers to a join request identify it
 * by its own id, while the per-community lists and member removals use the community id.
 */
#include "backend/communities/community_membership.h"

#include "backend/call_forms.h"

namespace velkor::backend::communities {

RpcResponse requestToJoinCommunity(const std::string& communityId, const std::string& ensName,
                                   const std::string& password) {
  // An empty password skips hashPassword and stays empty, so no hash of an empty string is sent in
  // its place.
  return requestToJoinCommunityWithHash(communityId, ensName,
                                        password.empty() ? std::string() : hashPassword(password));
}

RpcResponse requestToJoinCommunityWithHash(const std::string& communityId,
                                           const std::string& ensName,
                                           const std::string& hashedPassword) {
  // The hash is sent as received under "password"; passing plain text to this function would send
  // it unhashed.
  return messagingRpc(
      "requestToJoinCommunity",
      object({{"communityId", communityId}, {"ensName", ensName}, {"password", hashedPassword}}));
}

RpcResponse acceptRequestToJoinCommunity(const std::string& requestId) {
  // Expects the id of the join request, not of the community or the user.
  return messagingRpc("acceptRequestToJoinCommunity", object({{"id", requestId}}));
}
RpcResponse declineRequestToJoinCommunity(const std::string& requestId) {
  return messagingRpc("declineRequestToJoinCommunity", object({{"id", requestId}}));
}
RpcResponse cancelRequestToJoinCommunity(const std::string& requestId) {
  return messagingRpc("cancelRequestToJoinCommunity", object({{"id", requestId}}));
}
RpcResponse pendingRequestsToJoinForCommunity(const std::string& communityId) {
  return messagingRpc("pendingRequestsToJoinForCommunity", communityId);
}
RpcResponse declinedRequestsToJoinForCommunity(const std::string& communityId) {
  return messagingRpc("declinedRequestsToJoinForCommunity", communityId);
}
RpcResponse canceledRequestsToJoinForCommunity(const std::string& communityId) {
  return messagingRpc("canceledRequestsToJoinForCommunity", communityId);
}
// Takes no community id, unlike the three lists above.
RpcResponse myPendingRequestsToJoin() { return messagingRpc("myPendingRequestsToJoin"); }

RpcResponse removeUserFromCommunity(const std::string& communityId, const std::string& pubKey) {
  // Uses positional parameters, whereas banning and unbanning send an object with the key under
  // "user".
  return messagingRpc("removeUserFromCommunity", communityId, pubKey);
}
RpcResponse banUserFromCommunity(const std::string& communityId, const std::string& pubKey) {
  return messagingRpc("banUserFromCommunity",
                      object({{"communityId", communityId}, {"user", pubKey}}));
}
RpcResponse unbanUserFromCommunity(const std::string& communityId, const std::string& pubKey) {
  return messagingRpc("unbanUserFromCommunity",
                      object({{"communityId", communityId}, {"user", pubKey}}));
}

}  // namespace velkor::backend::communities
