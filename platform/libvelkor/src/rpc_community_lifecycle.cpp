// A profile's relation to a whole community: editing it (control node only),
// spectating, leaving, muting, handing its key on (export and import),
// inviting contacts and the directory of the communities on the relay.
#include <algorithm>

#include "activity_center_store.h"
#include "community/community_relay.h"
#include "messenger/activity_notify.h"
#include "relay/relay_folder.h"
#include "rpc_community_session.h"
#include "rpc_router.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

namespace {

using community::ControlNode;
using community::Record;
using community_rpc::communityIdParam;
using community_rpc::field;
using community_rpc::flagField;
using community_rpc::memberKeyParam;
using community_rpc::optionalField;
using community_rpc::Session;
using rpc::param;
using rpc::textParam;

// Users one invitation may go to.
constexpr std::size_t kMaxInvitees = 100;

// Entries that are not strings are dropped without an error. With no "tags" list the result is
// empty, so an edit that leaves the tags out clears them.
Json tagsOf(const Json& spec) {
  Json tags = Json::array();
  if (const auto it = spec.find("tags"); it != spec.end() && it->is_array())
    for (const auto& t : *it)
      if (t.is_string()) tags.push_back(t);
  return tags;
}

Json editCommunity(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  // The edits are made on a local copy, and nothing is handed on until publish, so an empty name
  // is refused with no change made.
  Record r = s.managed(field(spec, "CommunityID"));
  const std::string name = field(spec, "name");
  if (name.empty()) throw ApiError("a community needs a name", rpc::kInvalidParams);
  Json& d = r.description;
  d["name"] = name;
  for (const char* key : {"description", "introMessage", "outroMessage", "color"})
    d[key] = optionalField(spec, key);
  d["tags"] = tagsOf(spec);
  // Unlike the tags, a missing or non-integer "membership" leaves the access as it was.
  if (const auto access = spec.find("membership");
      access != spec.end() && access->is_number_integer())
    d["permissions"]["access"] = *access;
  d["adminSettings"]["pinMessageAllMembersEnabled"] =
      flagField(spec, "pinMessageAllMembersEnabled");
  // This flag sits on the record beside the description, not inside it like the pin setting above.
  r.historyArchiveSupportEnabled = flagField(spec, "historyArchiveSupportEnabled");
  (void)ControlNode(s.m).publish(r);
  return s.reply(r);
}

// The description to go by: the published one when it is newer than what
// this profile holds (a control node holds the newest already).
std::optional<Record> latest(Session& s, const std::string& id) {
  // This reads but does not save: a caller that wants to keep the result has to store it. With
  // nothing published the stored record comes back, which may be empty for a community unknown on
  // both sides.
  auto stored = s.store.find(id);
  if (stored && stored->controlNode) return stored;
  const auto published = community::readPublishedDescription(id);
  if (!published) return stored;
  // Starting from the stored record keeps the profile's own flags, such as joined and muted; only
  // the description may be replaced.
  Record r = stored.value_or(Record{});
  r.id = id;
  // A missing clock counts as 0. Stored 5 against published 7 takes the published one; 5 against 5
  // keeps the stored one.
  if (!stored || stored->description.value("clock", std::int64_t{0}) <
                     published->value("clock", std::int64_t{0}))
    r.description = *published;
  return r;
}

Json spectateCommunity(Backend& b, const Json& params) {
  Session s(b);
  const std::string id = communityIdParam(textParam(params, 0));
  auto r = latest(s, id);
  if (!r) throw ApiError("community not found: " + id);
  if (community::isBanned(r->description, s.me)) throw ApiError("banned from this community");
  // Both conditions are needed: a record still marked joined whose description does not list this
  // profile is opened as a spectator. A real member keeps the flags unchanged.
  const bool member = r->joined && community::isMember(r->description, s.me);
  if (!member) r->spectated = true;
  // "Spectated" is kept only with its channels and the reply made: a
  // community that fails here is not opened again at every start.
  Transaction tx(b.db());
  s.store.save(*r);
  const auto sync = community::syncChannels(s.m.store(), *r);
  Json reply = s.reply(*r);
  reply["chats"] = sync.chats;
  tx.commit();
  return reply;
}

Json leaveCommunity(Backend& b, const Json& params) {
  Session s(b);
  const std::string id = communityIdParam(textParam(params, 0));
  Record r = s.store.require(id);
  const bool member = r.joined && community::isMember(r.description, s.me);
  // The owner check applies to members alone. Holding the control node or having the owner role is
  // each enough to refuse.
  if (member && (r.controlNode || community::roleOf(r.description, s.me) == community::kOwner))
    throw ApiError("the owner cannot leave the community");
  if (!member && !r.spectated) throw ApiError("not a member of this community");
  // The community is told before anything local changes, so a failed post leaves the profile a
  // member and the call can be repeated. For a mere spectator the first condition is false and no
  // message is sent.
  if (member && !s.m.postTo(community::communityKeyHex(id), "communityLeave",
                            {{"communityId", id}, {"requestId", relay::newId()}}))
    throw ApiError("the community could not be told");
  Transaction tx(b.db());
  // Pending requests are canceled in the same transaction as the flags, so the store does not end
  // up with one change and not the other.
  for (auto q : s.store.requests(id, true, community::kPending)) {
    q.state = community::kCanceled;
    s.store.saveRequest(q);
  }
  r.joined = false;
  r.spectated = false;
  // A member who leaves gets true. A spectator who was never a member stays false, and one who had
  // left earlier stays true.
  r.left = member || r.left;
  r.requestedToJoinAt = 0;
  s.store.save(r);
  // The channels are synced after the flags are cleared, since the sync works from this record;
  // the chats it removed are passed on in the reply.
  const auto sync = community::syncChannels(s.m.store(), r);
  tx.commit();
  Json reply = {{"communities", Json::array({s.view(r)})}, {"removedChats", sync.removedChats}};
  return reply;
}

Json setCommunityMuted(Backend& b, const Json& params) {
  Session s(b);
  Record r = s.store.require(communityIdParam(textParam(params, 0)));
  // This sets the flag for the whole community; the list of muted categories is kept apart and is
  // not touched.
  r.muted = rpc::boolParam(params, 1);
  s.store.save(r);
  return s.reply(r);
}

Json muteCategory(Session& s, const std::string& communityId, const std::string& categoryId,
                  bool mute) {
  Record r = s.store.require(communityIdParam(communityId));
  // The check runs for muting and unmuting alike, so a category that is gone from the description
  // cannot be unmuted here either.
  const auto categories = r.description.find("categories");
  if (categoryId.empty() || categories == r.description.end() || !categories->is_object() ||
      !categories->contains(categoryId))
    throw ApiError("category not found: " + categoryId);
  auto& muted = r.mutedCategories;
  // Removing first keeps an id from being listed twice. With "a" and "b" muted, muting "a" again
  // gives "b", "a"; unmuting "a" gives "b"; unmuting one that is not listed changes nothing.
  muted.erase(std::remove(muted.begin(), muted.end(), categoryId), muted.end());
  if (mute) muted.push_back(categoryId);
  s.store.save(r);
  return s.reply(r);
}

Json muteCommunityCategory(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  const auto type = spec.find("mutedType");
  if (type == spec.end() || !type->is_number_integer())
    throw ApiError("\"mutedType\" must be an integer", rpc::kInvalidParams);
  return muteCategory(s, field(spec, "communityId"), field(spec, "categoryId"), true);
}

Json unmuteCommunityCategory(Backend& b, const Json& params) {
  Session s(b);
  // The ids come as two plain texts here, where muting takes them as fields of an object.
  return muteCategory(s, textParam(params, 0), textParam(params, 1), false);
}

// --- the community key ----------------------------------------------------------

Json exportCommunity(Backend& b, const Json& params) {
  Session s(b);
  const Record r = s.store.require(communityIdParam(textParam(params, 0)));
  if (!r.controlNode) throw ApiError("only the community's control node can export its key");
  // The key is loaded with the session's data key, the same one importCommunity stores it under.
  keys::Bytes key = s.store.loadKey(r.id, b.session().dataKey);
  std::string text = keys::toHex0x(key);
  keys::wipe(key);
  // The Json takes its own copy of the text, so the local string can be wiped before the return
  // and the reply still carries the key.
  Json out = text;
  keys::wipe(text);
  return out;
}

Json importCommunity(Backend& b, const Json& params) {
  Session s(b);
  std::string text = textParam(params, 0);
  // The hex text is wiped as soon as it is parsed, before any check can throw. Each later exit by
  // an explicit throw wipes the parsed bytes too.
  auto parsed = keys::fromHex(text);
  keys::wipe(text);
  // Never quote the text: it may be a key.
  if (!parsed || parsed->size() != 32 || !keys::isValidPrivateKey(*parsed)) {
    if (parsed) keys::wipe(*parsed);
    throw ApiError("the text is not a community key", rpc::kInvalidParams);
  }
  keys::Bytes key = std::move(*parsed);
  // The id is derived from the key's public half, so the caller names no community and the key
  // cannot be paired with a wrong one.
  const std::string id = *community::communityIdOf(keys::publicKeyHex(key));
  auto r = latest(s, id);
  // A valid key is not enough: a description with members must be stored or published, because the
  // import adds this profile to it and does not build one from nothing.
  if (!r || r->description.empty() || !r->description.contains("members")) {
    keys::wipe(key);
    throw ApiError("community not found: " + id);
  }
  Record& record = *r;
  // Members, entry and roles are each brought to the expected shape before use, so a null or
  // wrongly typed value is replaced, while other roles in a well-formed list are kept.
  if (!record.description["members"].is_object()) record.description["members"] = Json::object();
  Json& entry = record.description["members"][s.me];
  if (!entry.is_object()) entry = Json::object();
  Json roles = entry.value("roles", Json::array());
  if (!roles.is_array()) roles = Json::array();
  if (std::find(roles.begin(), roles.end(), Json(community::kOwner)) == roles.end())
    roles.push_back(community::kOwner);
  entry["roles"] = roles;
  Json& bans = record.description["banList"];
  // The new owner must not stay on the ban list, or spectateCommunity would refuse this profile.
  // An absent list reads as null and is skipped.
  if (bans.is_array()) bans.erase(std::remove(bans.begin(), bans.end(), Json(s.me)), bans.end());
  record.joined = true;
  record.spectated = false;
  record.left = false;
  try {
    // The caps are checked after the changes, since adding this profile may make the description
    // larger. The key is wiped before the error goes on, and nothing has been stored yet.
    community::requireWithinCaps(record.description);
  } catch (...) {
    keys::wipe(key);
    throw;
  }
  {
    // The record and its key are committed together, so neither is kept without the other.
    // Publishing waits until after the commit; if it throws, the import itself stays stored.
    Transaction tx(b.db());
    s.store.save(record);
    s.store.saveKey(id, key, b.session().dataKey);
    keys::wipe(key);
    tx.commit();
  }
  // This copy was read before the key was stored, so the flag is set by hand for the publish and
  // the reply.
  record.controlNode = true;
  const Json sync = ControlNode(s.m).publish(record);
  Json reply = s.reply(record);
  reply["chats"] = sync["chats"];
  return reply;
}

// --- invitations -------------------------------------------------------------------

Json shareCommunity(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  const Record r = s.store.require(communityIdParam(field(spec, "communityId")));
  if (!community::isMember(r.description, s.me))
    throw ApiError("only a member can share the community");
  const auto users = spec.find("users");
  if (users == spec.end() || !users->is_array() || users->size() > kMaxInvitees)
    throw ApiError("\"users\" must be a list of chat keys", rpc::kInvalidParams);
  // All the keys are checked before the first message goes out, so a bad last entry means nobody
  // is invited.
  std::vector<std::string> keys;
  for (const auto& u : *users) {
    if (!u.is_string())
      throw ApiError("\"users\" must be a list of chat keys", rpc::kInvalidParams);
    const std::string key = memberKeyParam(u.get<std::string>());
    // The comparison is on the converted key. One's own key refuses the whole request, whereas a
    // repeated user is simply invited once.
    if (key == s.me) throw ApiError("one cannot invite oneself");
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  std::string text = optionalField(spec, "inviteMessage");
  if (text.empty()) text = "Join the community " + r.description.value("name", std::string());
  Json reply = {{"chats", Json::array()}, {"messages", Json::array()}};
  for (const auto& key : keys) {
    // Each user gets a chat message that carries the community id and then a separate "invitation"
    // post. The result of that post is dropped, so a failure it returns does not stop the
    // remaining users.
    auto chat = s.m.store().openOneToOne(key);
    messenger::Message draft;
    draft.text = text;
    draft.contentType = messenger::kCommunity;
    draft.communityId = r.id;
    const Json sent = s.m.send(chat, {draft});
    // The replies of the single sends are joined into two flat lists, so two invitees with one
    // message each give two entries under "messages".
    for (const auto& c : sent["chats"]) reply["chats"].push_back(c);
    for (const auto& m : sent["messages"]) reply["messages"].push_back(m);
    (void)s.m.postTo(key, "invitation", {{"communityId", r.id}});
  }
  return reply;
}

// --- the directory ---------------------------------------------------------------------

Json curatedCommunities(Backend& b, const Json&) {
  Session s(b);
  Json described = Json::object();
  for (const auto& id : relay::publishedCommunityIds()) {
    // The record from latest is used for the view alone and not saved, so listing the directory
    // does not add communities to the store.
    const auto r = latest(s, id);
    if (r && r->description.contains("members")) described[id] = s.view(*r);
  }
  Json directory = Json::object();
  // Parsing with exceptions off turns broken text into a discarded value, which is not an object.
  // The next line then makes it an empty directory, and the published communities are still
  // listed.
  if (const auto text = relay::directoryFile()) directory = Json::parse(*text, nullptr, false);
  if (!directory.is_object()) directory = Json::object();
  // Keeps the order of the file and skips what it cannot use instead of failing. An id counts only
  // if it is already written exactly as communityIdOf returns it, and a repeated one is listed
  // once.
  const auto idsUnder = [&](const char* key) {
    Json out = Json::array();
    const auto it = directory.find(key);
    if (it == directory.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
      if (!v.is_string()) continue;
      const auto id = community::communityIdOf(v.get<std::string>());
      if (id && *id == v.get<std::string>() &&
          std::find(out.begin(), out.end(), Json(*id)) == out.end())
        out.push_back(*id);
    }
    return out;
  };
  // Listed ids that got no description above are reported apart. With "x" and "y" listed and only
  // "x" described, "y" is unknown. Featured ids are returned without this check.
  Json unknown = Json::array();
  for (const auto& id : idsUnder("listed"))
    if (!described.contains(id.get<std::string>())) unknown.push_back(id);
  return Json{{"communities", std::move(described)},
              {"unknownCommunities", std::move(unknown)},
              {"contractFeaturedCommunities", idsUnder("featured")}};
}

}  // namespace

// The handlers are local to this file, so a method can be called by name only once it is entered
// here.
void addCommunityLifecycleMethods(RpcTable& t) {
  t["zuvoext_editCommunity"] = editCommunity;
  t["zuvoext_spectateCommunity"] = spectateCommunity;
  t["zuvoext_leaveCommunity"] = leaveCommunity;
  t["zuvoext_setCommunityMuted"] = setCommunityMuted;
  t["zuvoext_muteCommunityCategory"] = muteCommunityCategory;
  t["zuvoext_unmuteCommunityCategory"] = unmuteCommunityCategory;
  t["zuvoext_exportCommunity"] = exportCommunity;
  t["zuvoext_importCommunity"] = importCommunity;
  t["zuvoext_shareCommunity"] = shareCommunity;
  t["zuvoext_curatedCommunities"] = curatedCommunities;
}

}  // namespace velkor::standin
