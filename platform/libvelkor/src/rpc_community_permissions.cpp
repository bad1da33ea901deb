// Token permissions of a community: the control node keeps them in the
// description it signs, so every member learns of a change; the checks read
// what this profile holds and answer what it may do.
#include <mutex>

#include "community/community_holdings.h"
#include "community/community_permissions.h"
#include "community/community_relay.h"
#include "key_manager.h"
#include "rpc_community_session.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using community::ControlNode;
using community::Record;
using community_rpc::communityIdParam;
using community_rpc::field;
using community_rpc::Session;
using rpc::param;

// Returns a reference into the record's own description, so writes through it are part of what
// gets published. An absent key reads as null and, like a value of another kind, becomes an empty
// object, so callers can use contains, [] and erase at once.
Json& permissionsOf(Record& r) {
  Json& p = r.description["tokenPermissions"];
  if (!p.is_object()) p = Json::object();
  return p;
}

// Callers must have finished editing r.description, because r is published first and the reply is
// then built from the same record.
Json changesReply(Session& s, Record& r, const char* key, Json changed) {
  (void)ControlNode(s.m).publish(r);
  Json reply = s.reply(r);
  // The inner pairs start with strings, so they form one object in the array, e.g. {"communityId":
  // ..., "tokenPermissionsRemoved": [id]}.
  reply["communityChanges"] = Json::array({{{"communityId", r.id}, {key, std::move(changed)}}});
  return reply;
}

Json createPermission(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  // managed returns a copy and throws if this profile may not sign, so the edits below stay local
  // until changesReply publishes them.
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = newUuid();
  Json permission = community::permissionFromRequest(spec, id, r.id,
                                                     r.description.value("chats", Json::object()));
  permissionsOf(r)[id] = permission;
  return changesReply(s, r, "tokenPermissionsAdded", {{id, std::move(permission)}});
}

Json editPermission(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = field(spec, "permissionId");
  // Without this test the assignment below would insert an unknown id as a new permission.
  if (!permissionsOf(r).contains(id)) throw ApiError("token permission not found: " + id);
  // Built from the request alone: the stored permission is not passed in, so nothing of it is
  // merged here.
  Json permission = community::permissionFromRequest(spec, id, r.id,
                                                     r.description.value("chats", Json::object()));
  permissionsOf(r)[id] = permission;
  return changesReply(s, r, "tokenPermissionsModified", {{id, std::move(permission)}});
}

Json deletePermission(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = field(spec, "permissionId");
  if (!permissionsOf(r).contains(id)) throw ApiError("token permission not found: " + id);
  permissionsOf(r).erase(id);
  // A removal lists bare ids, while additions and modifications map each id to its permission.
  return changesReply(s, r, "tokenPermissionsRemoved", Json::array({id}));
}

// --- checks ----------------------------------------------------------------------

// What a check needs, copied under the lock; the chains are read after.
struct CheckInput {
  std::string communityId;
  Json description;
  std::string me;
  bool manager = false;
  community::OwnAccounts own;
};

CheckInput snapshot(Backend& b, const Json& spec) {
  std::lock_guard lock(b.mutex());
  // Session expects the backend lock to be held, so it is built after the guard.
  Session s(b);
  CheckInput in;
  in.communityId = communityIdParam(field(spec, "communityId"));
  auto r = s.store.find(in.communityId);
  // A control node relies on its own record. Others take the published description if it has a
  // higher clock (stored 5, published 7) or if they hold no record; on equal clocks the stored one
  // stays. A missing clock counts as 0.
  if (!r || !r->controlNode) {
    if (const auto published = community::readPublishedDescription(in.communityId);
        published && (!r || r->description.value("clock", std::int64_t{0}) <
                                published->value("clock", std::int64_t{0}))) {
      if (!r) r = Record{};
      r->description = *published;
    }
  }
  if (!r) throw ApiError("community not found: " + in.communityId);
  in.description = r->description;
  in.me = s.me;
  // Judged on the description chosen above, so a newer published one also decides who manages.
  in.manager = community::canManage(r->description, s.me);
  in.own = community::ownAccounts(b.db(), b.session().keyUid);
  return in;
}

community::Holdings holdingsFor(const CheckInput& in) {
  return community::readHoldings(in.me, in.own.accounts, in.own.ensNames, in.description);
}

// Owners and admins run every channel.
void openToManager(const CheckInput& in, Json& channel) {
  // Only the two satisfied flags are overwritten; the rest of the computed answer stays as it was.
  if (!in.manager) return;
  channel["viewOnlyPermissions"]["satisfied"] = true;
  channel["viewAndPostPermissions"]["satisfied"] = true;
}

Json checkToJoin(Backend& b, const Json& params) {
  const CheckInput in = snapshot(b, param(params, 0));
  return community::checkToJoin(in.description, holdingsFor(in));
}

Json checkChannel(Backend& b, const Json& params) {
  const Json& spec = param(params, 0);
  const CheckInput in = snapshot(b, spec);
  const std::string chatId = field(spec, "chatId");
  const std::string uuid = community::channelUuid(in.communityId, chatId);
  const auto chats = in.description.find("chats");
  // The tests run in this order because contains is only meaningful once chats is known to be an
  // object.
  if (uuid.empty() || chats == in.description.end() || !chats->is_object() ||
      !chats->contains(uuid))
    throw ApiError("channel not found: " + chatId);
  Json answer = community::checkChannel(
      in.description, community::channelChatId(in.communityId, uuid), holdingsFor(in));
  openToManager(in, answer);
  return answer;
}

Json checkAllChannels(Backend& b, const Json& params) {
  const CheckInput in = snapshot(b, param(params, 0));
  Json answer = community::checkAllChannels(in.description, in.communityId, holdingsFor(in));
  // channel refers into answer, so the override lands in the reply; without channels the loop does
  // nothing.
  for (auto& [id, channel] : answer["channels"].items()) {
    (void)id;
    openToManager(in, channel);
  }
  return answer;
}

}  // namespace

void addCommunityPermissionMethods(RpcTable& t) {
  t["zuvoext_createCommunityTokenPermission"] = createPermission;
  t["zuvoext_editCommunityTokenPermission"] = editPermission;
  t["zuvoext_deleteCommunityTokenPermission"] = deletePermission;
}

// These handlers lock the backend themselves in snapshot, so they go into a table apart from the
// editing methods, which build a Session without locking.
void addCommunityCheckMethods(RpcTable& unlocked) {
  unlocked["zuvoext_checkPermissionsToJoinCommunity"] = checkToJoin;
  unlocked["zuvoext_checkCommunityChannelPermissions"] = checkChannel;
  unlocked["zuvoext_checkAllCommunityChannelsPermissions"] = checkAllChannels;
}

}  // namespace velkor::standin
