/*
 * Changes a community's token permissions through the backend and answers questions about the
 * permissions and tokens already stored. A change is sent to the backend first, and the first
 * community change in its reply then drives both the stored table and the events, so the table
 * takes what the reply lists rather than what the caller passed. A reply without a result ends in
 * a failure event that carries the caller's data. Exceptions, including those for a malformed
 * reply, end in the log and do not leave the changing methods.
 */
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/community_permissions.h"

namespace velkor::community {

namespace {

// A result that is present but JSON null counts as no result. The callers check this before
// firstCommunityChange, which dereferences the result unchecked.
bool hasResult(const backend::RpcResponse& response) {
  return response.result.has_value() && !response.result->is_null();
}

// The first entry of the result's "communityChanges"; throws when there is none.
const Json& firstCommunityChange(const backend::RpcResponse& response) {
  // The returned reference points into the response, so the response has to outlive every use of
  // it. A missing key makes at() throw, which the callers catch like the error below.
  const Json& changes = response.result->at("communityChanges");
  if (!changes.is_array() || changes.empty()) {
    throw std::runtime_error("reply has no community changes");
  }
  return changes.front();
}

// The backend calls take the criteria as JSON text. An empty list gives "[]", not an empty string.
std::string criteriaText(const std::vector<TokenCriteriaDto>& criteria) {
  Json array = Json::array();
  for (const TokenCriteriaDto& criterion : criteria) array.push_back(codecs::toJson(criterion));
  return array.dump();
}

}  // namespace

void CommunityService::createOrEditCommunityTokenPermission(
    const std::string& communityId, const CommunityTokenPermissionDto& tokenPermission) {
  // An empty id marks a permission that does not exist yet. This one flag picks the backend call,
  // the member read from the reply and the events, so the three stay in step.
  const bool editing = !tokenPermission.id.empty();
  const auto emitFailure = [&] {
    auto out = std::make_shared<CommunityTokenPermissionArgs>();
    out->communityId = communityId;
    out->tokenPermission = tokenPermission;
    events_.emit(editing ? kEventCommunityTokenPermissionUpdateFailed
                         : kEventCommunityTokenPermissionCreationFailed,
                 out);
  };
  try {
    // An unknown community gets no backend change that the table could not
    // record; the screens still hear that it failed.
    if (!communities_.contains(communityId)) {
      kLog.error("Error creating/editing community token permission",
                 {{"msg", "community not found"}, {"communityId", communityId}});
      emitFailure();
      return;
    }
    const std::string criteria = criteriaText(tokenPermission.tokenCriteria);
    const auto type = static_cast<std::int64_t>(tokenPermission.type);
    const auto response = editing ? backend::communities::editCommunityTokenPermission(
                                        communityId, tokenPermission.id, type, criteria,
                                        tokenPermission.chatIds, tokenPermission.isPrivate)
                                  : backend::communities::createCommunityTokenPermission(
                                        communityId, type, criteria, tokenPermission.chatIds,
                                        tokenPermission.isPrivate);
    if (!hasResult(response)) {
      emitFailure();
      return;
    }
    // The reply files the permissions under a different member for each case, as an object keyed
    // by permission id. An edit that finds only "tokenPermissionsAdded" throws here and leaves the
    // table unchanged.
    const Json& permissions = firstCommunityChange(response).at(editing ? "tokenPermissionsModified"
                                                                        : "tokenPermissionsAdded");
    if (!permissions.is_object()) throw std::runtime_error("changed permissions are no object");
    for (auto it = permissions.begin(); it != permissions.end(); ++it) {
      CommunityTokenPermissionDto permission = toCommunityTokenPermissionDto(it.value());
      // The id comes from the reply's key, so a permission created with an empty id is stored
      // under the id the reply gives. The table has to take its copy before the value is moved
      // into the event below.
      stored(communityId).tokenPermissions[it.key()] = permission;
      auto out = std::make_shared<CommunityTokenPermissionArgs>();
      out->communityId = communityId;
      out->tokenPermission = std::move(permission);
      events_.emit(
          editing ? kEventCommunityTokenPermissionUpdated : kEventCommunityTokenPermissionCreated,
          out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error creating/editing community token permission", {{"msg", e.what()}});
  }
}

void CommunityService::deleteCommunityTokenPermission(const std::string& communityId,
                                                      const std::string& permissionId) {
  const auto emitFailure = [&] {
    auto out = std::make_shared<CommunityTokenPermissionArgs>();
    out->communityId = communityId;
    out->tokenPermission.id = permissionId;
    events_.emit(kEventCommunityTokenPermissionDeletionFailed, out);
  };
  try {
    if (!communities_.contains(communityId)) {
      kLog.error("Error deleting community token permission",
                 {{"msg", "community not found"}, {"communityId", communityId}});
      emitFailure();
      return;
    }
    const auto response =
        backend::communities::deleteCommunityTokenPermission(communityId, permissionId);
    if (!hasResult(response)) {
      emitFailure();
      return;
    }
    // What gets erased is the reply's list, not the id asked for: a request for "p1" answered with
    // "p1" and "p2" erases both and emits two events.
    const Json& change = firstCommunityChange(response);
    const auto removed = change.find("tokenPermissionsRemoved");
    if (removed == change.end() || !removed->is_array()) return;
    for (const Json& entry : *removed) {
      const std::string id = entry.is_string() ? entry.get<std::string>() : std::string();
      // Erasing an id that the table does not hold changes nothing, and the deletion event still
      // goes out.
      stored(communityId).tokenPermissions.erase(id);
      auto out = std::make_shared<CommunityTokenPermissionRemovedArgs>();
      out->communityId = communityId;
      out->permissionId = id;
      events_.emit(kEventCommunityTokenPermissionDeleted, out);
    }
  } catch (const std::exception& e) {
    kLog.error("Error deleting community token permission", {{"msg", e.what()}});
  }
}

// The first metadata entry with this symbol fills the token. When none matches, the default token
// is returned, so callers have to test a field such as the symbol to tell the two apart.
community_tokens::CommunityTokenDto CommunityService::getCommunityTokenBySymbol(
    const std::string& communityId, const std::string& symbol) const {
  const CommunityDto community = getCommunityById(communityId);
  community_tokens::CommunityTokenDto token;
  for (const CommunityTokensMetadataDto& metadata : community.communityTokensMetadata) {
    if (metadata.symbol != symbol) continue;
    token.tokenType = metadata.tokenType;
    token.name = metadata.name;
    token.symbol = metadata.symbol;
    token.description = metadata.description;
    // Only the first address entry is used, even for a token with addresses on several chains.
    // Without addresses, chainId and address keep their defaults.
    if (!metadata.addresses.empty()) {
      token.chainId = metadata.addresses.begin()->first;
      token.address = metadata.addresses.begin()->second;
    }
    break;
  }
  return token;
}

bool CommunityService::checkChatHasPermissions(const std::string& communityId,
                                               const std::string& chatId) const {
  // Asked for each channel row: the stored record is read, not copied.
  const auto found = communities_.find(communityId);
  // An empty id is answered quietly with false, while an unknown one is also logged.
  if (communityId.empty() || found == communities_.end()) {
    if (!communityId.empty()) {
      kLog.error("requested community doesn't exists", {{"communityId", communityId}});
    }
    return false;
  }
  for (const auto& [id, permission] : found->second.tokenPermissions) {
    // Only the two viewing types count. A chat listed solely in a permission of another type gives
    // false, and one viewing permission that lists it is enough for true.
    if (permission.type != TokenPermissionType::View &&
        permission.type != TokenPermissionType::ViewAndPost) {
      continue;
    }
    if (std::find(permission.chatIds.begin(), permission.chatIds.end(), chatId) !=
        permission.chatIds.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace velkor::community
