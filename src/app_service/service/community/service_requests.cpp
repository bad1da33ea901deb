/*
 * Handles requests to join a community, both for the user who asks and for the administrator who
 * decides. Joining and accepting run as thread pool tasks: a start method fills the task argument,
 * and the matching Done handler parses the JSON text that comes back, updates the lists and emits
 * the events. Cancelling, declining and fetching lists call the backend directly. The user's own
 * requests live in myCommunityRequests_, while pending and declined requests of others live in the
 * stored community records. The key of a requester is kept in acceptRequesterKeys_ between the
 * start of an accept and its answer.
 */
#include <algorithm>
#include <exception>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/community_tasks.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/call_forms.h"
#include "backend/communities/community_membership.h"
#include "backend/rpc_core.h"
#include "backend/rpc_exception.h"
#include "codecs/rpc_response.h"

namespace velkor::community {

namespace {

// Searched for inside the error text of a failed accept to choose the more specific event, so it
// has to match the wording of that error.
constexpr std::string_view kNoPermissionToJoin = "has no permission to join";

// Only builds the exception; the caller has to throw it.
backend::RpcException requestNotFound(const std::string& requestId) {
  return backend::RpcException("Community request not found: " + requestId);
}

// Gives -1 when no request has the id. Callers test the sign before using the result as an offset.
int requestIndex(const std::vector<CommunityMembershipRequestDto>& list,
                 const std::string& requestId) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == requestId; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A value that is no object, a missing key and a member that is no string all give the empty
// string, so reading an odd reply does not throw.
std::string textMember(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The request list of a reply's result: null gives none.
std::vector<CommunityMembershipRequestDto> readRequestList(const codecs::RpcResponse& response) {
  std::vector<CommunityMembershipRequestDto> list;
  if (!response.result || response.result->is_null()) return list;
  // The three list getters below catch this, log it and return an empty list.
  if (!response.result->is_array()) {
    throw std::runtime_error("the request list is not an array: " + response.result->dump());
  }
  for (const Json& element : *response.result) {
    list.push_back(toCommunityMembershipRequestDto(element));
  }
  return list;
}

}  // namespace

// ---- the requester's side ----

void CommunityService::asyncRequestToJoinCommunity(const std::string& communityId,
                                                   const std::string& ensName,
                                                   const std::string& password) {
  try {
    AsyncRequestToJoinCommunityTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kRequestToJoinSlot);
    arg.communityId = communityId;
    arg.ensName = ensName;
    // The worker never sees the clear password.
    arg.password = password.empty() ? std::string() : backend::hashPassword(password);
    // The argument is moved into the pool, so it must be complete before this line and not be read
    // after it.
    threadpool_.start(std::move(arg), &asyncRequestToJoinCommunityTask);
  } catch (const std::exception& e) {
    kLog.error("Error request to join community", {{"msg", e.what()}});
  }
}

void CommunityService::onAsyncRequestToJoinCommunityDone(
    const std::string& communityIdAndRpcResponse) {
  try {
    const Json answer = Json::parse(communityIdAndRpcResponse);
    // An answer without a response object counts as failed. A response object without a result
    // passes this test and is logged further down.
    if (!answer.is_object() || !answer.contains("response") || !answer["response"].is_object()) {
      kLog.error("Error requesting to join the community", {{"msg", common::answerError(answer)}});
      // The screen that asked learns why.
      auto failed = std::make_shared<CommunityArgs>();
      // The id is copied only when it is a string. Otherwise the event still goes out, with the
      // reason but an empty community id.
      if (answer.is_object() && answer.contains("communityId") && answer["communityId"].is_string())
        failed->community.id = answer["communityId"].get<std::string>();
      failed->error = backend::reasonOf(common::answerError(answer));
      events_.emit(kEventCommunityRequestToJoinFailed, failed);
      return;
    }
    const Json& reply = answer["response"];
    // The activity center takes a typed response, so one is rebuilt from the JSON. Only the
    // version text and the result are filled in, and an absent result stays absent.
    codecs::RpcResponse response;
    response.jsonrpc = textMember(reply, "jsonrpc");
    if (reply.contains("result")) response.result = reply["result"];
    activityCenterService_.parseActivityCenterResponse(response);
    // A missing result turns into JSON null, for which processRequestsToJoinCommunity returns
    // false.
    const Json result = response.result.value_or(Json());
    if (!processRequestsToJoinCommunity(result)) {
      kLog.error("error: ", {{"procName", "onAsyncRequestToJoinCommunityDone"},
                             {"errDesription", "no 'requestsToJoinCommunity' key in response"}});
    }
  } catch (const std::exception& e) {
    kLog.error("Error requesting to join the community", {{"msg", e.what()}});
  }
}

// Returns whether the reply had a request list at all. An empty list gives true and emits nothing;
// a missing or null one gives false, which the handler above logs.
bool CommunityService::processRequestsToJoinCommunity(const Json& result) {
  if (!result.is_object() || !result.contains("requestsToJoinCommunity") ||
      result["requestsToJoinCommunity"].is_null()) {
    return false;
  }
  for (const Json& element : result["requestsToJoinCommunity"]) {
    myCommunityRequests_.push_back(toCommunityMembershipRequestDto(element));
    auto out = std::make_shared<CommunityRequestArgs>();
    // Read back from the list, so the event carries the request as it was stored, and listeners
    // can already find it there.
    out->communityRequest = myCommunityRequests_.back();
    events_.emit(kEventCommunityMyRequestAdded, out);
  }
  return true;
}

// Works on the first own request for the community. Without one there is no backend call and no
// event. An exception from the backend call leaves the request in the list.
void CommunityService::cancelRequestToJoinCommunity(const std::string& communityId) {
  try {
    const auto it = std::find_if(myCommunityRequests_.begin(), myCommunityRequests_.end(),
                                 [&](const auto& r) { return r.communityId == communityId; });
    if (it == myCommunityRequests_.end()) return;
    // The id is copied so that nothing after the backend call depends on the iterator.
    const std::string requestId = it->id;
    const auto response = backend::communities::cancelRequestToJoinCommunity(requestId);
    // The entry is searched for again, because a change to the vector during the call would make
    // the earlier iterator invalid. If it has gone by then, the erase is skipped and the rest goes
    // on.
    const auto taken = std::find_if(
        myCommunityRequests_.begin(), myCommunityRequests_.end(),
        [&](const auto& r) { return r.id == requestId && r.communityId == communityId; });
    if (taken != myCommunityRequests_.end()) myCommunityRequests_.erase(taken);
    activityCenterService_.parseActivityCenterResponse(response);
    events_.emit(kEventRequestToJoinCommunityCanceled);
  } catch (const std::exception& e) {
    kLog.error("Error canceled request to join community", {{"msg", e.what()}});
  }
}

// True as long as the user's own list holds an entry for the community;
// cancelRequestToJoinCommunity takes such an entry out.
bool CommunityService::isCommunityRequestPending(const std::string& communityId) const {
  return std::any_of(myCommunityRequests_.begin(), myCommunityRequests_.end(),
                     [&](const auto& r) { return r.communityId == communityId; });
}

// ---- the administrator's side ----

void CommunityService::asyncAcceptRequestToJoinCommunity(const std::string& communityId,
                                                         const std::string& requestId) {
  try {
    // Throws when the request is not pending, before the loading event and the task. A request
    // that cannot be found therefore never leaves a screen in the loading state.
    const std::string pubKey = getUserPubKeyFromPendingRequest(communityId, requestId);
    // Kept under the request id, since the answer names the request but the pending list may have
    // changed by the time it arrives.
    acceptRequesterKeys_[requestId] = pubKey;
    auto loading = std::make_shared<CommunityMemberArgs>();
    loading->communityId = communityId;
    loading->pubKey = pubKey;
    events_.emit(kEventAcceptRequestToJoinLoading, loading);
    AsyncAcceptRequestToJoinCommunityTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kAcceptRequestToJoinSlot);
    arg.communityId = communityId;
    arg.requestId = requestId;
    threadpool_.start(std::move(arg), &asyncAcceptRequestToJoinCommunityTask);
  } catch (const std::exception& e) {
    kLog.error("Error accepting request to join community", {{"msg", e.what()}});
  }
}

void CommunityService::onAsyncAcceptRequestToJoinCommunityDone(const std::string& response) {
  std::string communityId;
  std::string requestId;
  std::string pubKey;
  bool approved = false;
  // The captures are references, so each event gets the ids and the key known at the moment of the
  // call. If the answer cannot be parsed, the failure event carries three empty strings.
  const auto memberArgs = [&] {
    auto out = std::make_shared<CommunityMemberArgs>();
    out->communityId = communityId;
    out->pubKey = pubKey;
    out->requestId = requestId;
    return out;
  };
  try {
    const Json answer = Json::parse(response);
    communityId = textMember(answer, "communityId");
    requestId = textMember(answer, "requestId");
    // The key noted when the accept started; the request may have left the
    // pending list since.
    if (const auto kept = acceptRequesterKeys_.find(requestId);
        kept != acceptRequesterKeys_.end()) {
      // The key has to be copied before the erase, which destroys the map entry. Erasing here,
      // before the error check, clears the entry for failed accepts too.
      pubKey = kept->second;
      acceptRequesterKeys_.erase(kept);
    } else {
      // Throws if the request is not pending either, which ends in the failure event below.
      pubKey = getUserPubKeyFromPendingRequest(communityId, requestId);
    }
    // An error text such as "user has no permission to join" contains the constant and gives the
    // NoPermission event; other texts give the general one. The stored community stays as it was
    // in both cases.
    if (const std::string error = common::answerError(answer); !error.empty()) {
      events_.emit(error.find(kNoPermissionToJoin) != std::string::npos
                       ? kEventAcceptRequestToJoinFailedNoPermission
                       : kEventAcceptRequestToJoinFailed,
                   memberArgs());
      return;
    }
    // Each at() throws when its part is missing, and the catch block then reports the accept as
    // failed. The community is converted before the table is touched, so a malformed reply changes
    // nothing.
    const Json& result = answer.at("response").at("result");
    const CommunityDto updated = toCommunityDto(result.at("communities").at(0));
    const CommunityDto& community = stored(communityId);
    // The removal helper throws for a request in neither list, so it is called only while one of
    // them still holds it. It also takes over the new members; when the request has already gone,
    // the members are all that is left to update.
    if (requestIndex(community.pendingRequestsToJoin, requestId) >= 0 ||
        requestIndex(community.declinedRequestsToJoin, requestId) >= 0) {
      (void)removeMembershipRequestFromCommunityAndGetMemberPubkey(communityId, requestId, updated);
    } else {
      stored(communityId).members = updated.members;
    }
    if (pubKey.empty()) {
      kLog.error("Did not find pubkey in the pending request");
      return;
    }
    auto edited = std::make_shared<CommunityArgs>();
    // Read from the table again, so the event shows the members and request lists as they are
    // after the change.
    edited->community = stored(communityId);
    events_.emit(kEventCommunityEdited, edited);
    events_.emit(kEventCommunityMemberApproved, memberArgs());
    approved = true;
    if (result.contains("activityCenterNotifications") &&
        !result["activityCenterNotifications"].is_null()) {
      activityCenterService_.parseActivityCenterNotifications(
          result["activityCenterNotifications"]);
    }
  } catch (const std::exception& e) {
    kLog.error("error accepting request to join: ", {{"errMsg", e.what()}});
    // Once approved, the acceptance stands: a later failure is only logged.
    if (!approved) events_.emit(kEventAcceptRequestToJoinFailed, memberArgs());
  }
}

void CommunityService::declineRequestToJoinCommunity(const std::string& communityId,
                                                     const std::string& requestId) {
  try {
    // The backend is asked first. If the call throws, the request stays pending and no edited
    // event goes out.
    const auto response = backend::communities::declineRequestToJoinCommunity(requestId);
    activityCenterService_.parseActivityCenterResponse(response);
    moveRequestToDeclined(communityId, requestId);
    emitCommunityEdited(stored(communityId));
  } catch (const std::exception& e) {
    kLog.error("Error declining request to join community", {{"msg", e.what()}});
  }
}

void CommunityService::moveRequestToDeclined(const std::string& communityId,
                                             const std::string& requestId) {
  const int index = getPendingRequestIndex(communityId, requestId);
  if (index < 0) throw requestNotFound(requestId);
  // The changes are made on a copy and written back in one assignment, so an exception in between
  // leaves the stored community with the request in its pending list.
  CommunityDto community = stored(communityId);
  auto& pending = community.pendingRequestsToJoin;
  // The request has to be copied before it is erased. With a, b and c pending and index 1, b joins
  // the end of the declined list and a and c stay pending.
  community.declinedRequestsToJoin.push_back(pending[static_cast<std::size_t>(index)]);
  pending.erase(pending.begin() + index);
  stored(communityId) = std::move(community);
}

// The index holds only until the pending list changes, so it should be used at once and not kept.
int CommunityService::getPendingRequestIndex(const std::string& communityId,
                                             const std::string& requestId) const {
  return requestIndex(stored(communityId).pendingRequestsToJoin, requestId);
}

int CommunityService::getDeclinedRequestIndex(const std::string& communityId,
                                              const std::string& requestId) const {
  return requestIndex(stored(communityId).declinedRequestsToJoin, requestId);
}

// Looks in the pending list only and throws when the request is not there. An empty string
// therefore means that the request itself has no key, not that it was not found.
std::string CommunityService::getUserPubKeyFromPendingRequest(const std::string& communityId,
                                                              const std::string& requestId) const {
  const int index = getPendingRequestIndex(communityId, requestId);
  if (index < 0) throw requestNotFound(requestId);
  return stored(communityId).pendingRequestsToJoin[static_cast<std::size_t>(index)].publicKey;
}

// Takes the request out of the pending list or, failing that, the declined list, and returns its
// public key. Only the members are taken from updatedCommunity; the other fields of the stored
// record stay.
std::string CommunityService::removeMembershipRequestFromCommunityAndGetMemberPubkey(
    const std::string& communityId, const std::string& requestId,
    const CommunityDto& updatedCommunity) {
  // Working on a copy means that the throw below leaves the table unchanged, and that the request
  // removal and the new members arrive together.
  CommunityDto community = stored(communityId);
  std::string pubKey;
  if (const int pending = requestIndex(community.pendingRequestsToJoin, requestId); pending >= 0) {
    // The key has to be read before the erase, after which this index names the next request or
    // none.
    pubKey = community.pendingRequestsToJoin[static_cast<std::size_t>(pending)].publicKey;
    community.pendingRequestsToJoin.erase(community.pendingRequestsToJoin.begin() + pending);
  } else if (const int declined = requestIndex(community.declinedRequestsToJoin, requestId);
             declined >= 0) {
    pubKey = community.declinedRequestsToJoin[static_cast<std::size_t>(declined)].publicKey;
    community.declinedRequestsToJoin.erase(community.declinedRequestsToJoin.begin() + declined);
  } else {
    throw requestNotFound(requestId);
  }
  community.members = updatedCommunity.members;
  stored(communityId) = std::move(community);
  return pubKey;
}

// Asks the backend and leaves the stored lists alone. A failure gives an empty list, so the log is
// the only place where it differs from having no requests.
std::vector<CommunityMembershipRequestDto> CommunityService::pendingRequestsToJoinForCommunity(
    const std::string& communityId) const {
  try {
    return readRequestList(backend::communities::pendingRequestsToJoinForCommunity(communityId));
  } catch (const std::exception& e) {
    kLog.error("Error fetching community requests", {{"msg", e.what()}});
    return {};
  }
}

// Same handling as for the pending requests: nothing is stored, and a failure reads as an empty
// list.
std::vector<CommunityMembershipRequestDto> CommunityService::declinedRequestsToJoinForCommunity(
    const std::string& communityId) const {
  try {
    return readRequestList(backend::communities::declinedRequestsToJoinForCommunity(communityId));
  } catch (const std::exception& e) {
    kLog.error("Error fetching community declined requests", {{"msg", e.what()}});
    return {};
  }
}

// The stored record is neither read nor changed here; failures are logged and give an empty list.
std::vector<CommunityMembershipRequestDto> CommunityService::canceledRequestsToJoinForCommunity(
    const std::string& communityId) const {
  try {
    return readRequestList(backend::communities::canceledRequestsToJoinForCommunity(communityId));
  } catch (const std::exception& e) {
    kLog.error("Error fetching community requests", {{"msg", e.what()}});
    return {};
  }
}

}  // namespace velkor::community
