/*
 * Turns a stored Record into the JSON the app reads, and keeps the channel chats of ChatStore in
 * step with the description. The role, member and ban lookups serve both sides. syncChannels
 * writes one chat per channel, and channelGroupJson lists only channels that have such a chat, so
 * a sync has to come first. Both pass the chat record to fillChannelFields, which adds what the
 * description alone knows. Lookups tolerate absent or mistyped members, while communityJson and
 * channelGroupJson throw on a description the app could not read.
 */
#include "community/community_view.h"

#include <algorithm>
#include <unordered_set>

#include "messenger/chat_store.h"
#include "messenger/messenger.h"
#include "relay/envelope_limits.h"

namespace velkor::standin::community {

namespace {

// Answers a reference into o, or to one shared empty object when the member is absent or no
// object, so callers can iterate or nest lookups without checks. The reference is good only while
// o lives unchanged.
const Json& member(const Json& o, const char* key) {
  static const Json empty = Json::object();
  const auto it = o.find(key);
  return it != o.end() && it->is_object() ? *it : empty;
}

std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A fraction such as 2.0 counts as no integer and gives 0, like an absent member.
std::int64_t integer(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Description members copied as they are into the app's record.
constexpr const char* kCopied[] = {"id",
                                   "name",
                                   "description",
                                   "introMessage",
                                   "outroMessage",
                                   "color",
                                   "tags",
                                   "images",
                                   "permissions",
                                   "categories",
                                   "banList",
                                   "adminSettings",
                                   "tokenPermissions",
                                   "communityTokensMetadata"};

// A description stored before the intake checked its types may hold what
// the app cannot read (a text for a position, an integer past 2^63-1): a
// reply with it would fail whole, so the community is left out of it.
void requireReadable(const Json& description) {
  if (const auto found = relay::descriptionOfAnotherType(description))
    throw std::runtime_error(relay::refusal(*found));
}

}  // namespace

// The order of the loop sets the rank, not the numbers of the enum: roles [2, 4] give kAdmin (4),
// because it is tried before kManageUsers (2). A member with an empty role list also gets kNone,
// so membership has to be asked of isMember.
int roleOf(const Json& description, const std::string& key) {
  const Json& members = member(description, "members");
  const auto it = members.find(key);
  if (it == members.end()) return kNone;
  // For an entry that is no object, end() stands for "no roles", and holds() then answers false
  // without reading further.
  const auto roles = it->is_object() ? it->find("roles") : it->end();
  const auto holds = [&](int role) {
    return roles != it->end() && roles->is_array() &&
           std::find(roles->begin(), roles->end(), Json(role)) != roles->end();
  };
  for (const int role : {kOwner, kAdmin, kManageUsers, kModerateContent})
    if (holds(role)) return role;
  return kNone;
}

// Presence of the key is enough; what the entry holds, even empty roles, does not matter.
bool isMember(const Json& description, const std::string& key) {
  return member(description, "members").contains(key);
}

bool isBanned(const Json& description, const std::string& key) {
  const auto it = description.find("banList");
  return it != description.end() && it->is_array() &&
         std::find(it->begin(), it->end(), Json(key)) != it->end();
}

bool canManage(const Json& description, const std::string& key) {
  const int role = roleOf(description, key);
  return role == kOwner || role == kAdmin;
}

std::string channelChatId(const std::string& communityId, const std::string& uuid) {
  return communityId + uuid;
}

// An id without the community's prefix comes back unchanged, so a bare channel id may be passed
// too: for a community C, both "Cu1" and "u1" give "u1".
std::string channelUuid(const std::string& communityId, const std::string& chatId) {
  return chatId.starts_with(communityId) ? chatId.substr(communityId.size()) : chatId;
}

Json communityJson(const Record& r, const std::string& me) {
  const Json& d = r.description;
  requireReadable(d);
  Json j = Json::object();
  for (const char* key : kCopied) {
    if (d.contains(key)) j[key] = d[key];
  }
  // Set after the copy, so the record's own id wins over the one in the description.
  j["id"] = r.id;
  const int role = roleOf(d, me);
  const bool memberOf = isMember(d, me);
  const bool banned = isBanned(d, me);
  j["memberRole"] = role;
  j["verified"] = false;
  // The stored flag alone is not enough: a profile taken off the member list reads as not joined
  // even while r.joined is still true.
  j["joined"] = r.joined && memberOf;
  j["spectated"] = r.spectated;
  j["requestedAccessAt"] = r.requestedToJoinAt;
  j["requestedToJoinAt"] = r.requestedToJoinAt;
  j["isMember"] = memberOf;
  j["canRequestAccess"] = !memberOf && !banned;
  j["canJoin"] = !memberOf && !banned;
  j["canManageUsers"] = role == kOwner || role == kAdmin || role == kManageUsers;
  j["muted"] = r.muted;
  j["encrypted"] = false;
  j["activeMembersCount"] = static_cast<std::int64_t>(member(d, "members").size());
  // Every member's entry, with roles; a non-member sees the list as well.
  j["members"] = member(d, "members");
  // Chats are keyed by the channel's own id here, while channelGroupJson keys them by the full
  // chat id.
  Json chats = Json::object();
  for (const auto& [uuid, c] : member(d, "chats").items()) {
    if (!c.is_object()) continue;
    Json chat = c;
    chat["id"] = uuid;
    chat["canPost"] = memberOf;
    chats[uuid] = std::move(chat);
  }
  j["chats"] = std::move(chats);
  return j;
}

Json settingsJson(const Record& r) {
  return Json{{"communityId", r.id},
              {"historyArchiveSupportEnabled", r.historyArchiveSupportEnabled},
              {"categoriesMuted", r.mutedCategories}};
}

Json requestJson(const Request& q) {
  return Json{{"id", q.id},       {"publicKey", q.publicKey},
              {"chatId", ""},     {"communityId", q.communityId},
              {"state", q.state}, {"our", q.mine ? "true" : ""},
              {"clock", q.clock}, {"ensName", q.ensName}};
}

Json channelGroupJson(const Record& r, messenger::ChatStore& store) {
  const Json& d = r.description;
  requireReadable(d);
  const std::string me = store.me();
  Json chats = Json::object();
  std::int64_t unviewed = 0;
  std::int64_t mentions = 0;
  for (const auto& [uuid, c] : member(d, "chats").items()) {
    (void)c;
    const std::string id = channelChatId(r.id, uuid);
    const auto chat = store.chat(id);
    // A channel with no stored chat, or whose id belongs to a chat of another type, is left out
    // and adds nothing to the unread totals.
    if (!chat || chat->type != messenger::kCommunityChat) continue;
    Json j = store.chatJsonWithoutCommunity(*chat);
    fillChannelFields(r, me, id, j);
    // Two channels with 3 and 2 unread messages give the group 5.
    unviewed += j["unviewedMessagesCount"].get<std::int64_t>();
    mentions += j["unviewedMentionsCount"].get<std::int64_t>();
    chats[id] = std::move(j);
  }
  const Json view = communityJson(r, me);
  return Json{{"id", r.id},
              {"name", text(view, "name")},
              {"channelGroupType", "community"},
              {"memberRole", view["memberRole"]},
              {"verified", false},
              {"description", text(view, "description")},
              {"introMessage", text(view, "introMessage")},
              {"outroMessage", text(view, "outroMessage")},
              {"chats", std::move(chats)},
              {"categories", view.value("categories", Json::object())},
              {"images", view.value("images", Json::object())},
              {"permissions", view.value("permissions", Json::object())},
              {"members", view["members"]},
              {"canManageUsers", view["canManageUsers"]},
              {"color", text(view, "color")},
              {"muted", r.muted},
              {"banList", view.value("banList", Json::array())},
              {"encrypted", false},
              {"unviewedMessagesCount", unviewed},
              {"unviewedMentionsCount", mentions}};
}

Json joinedChannelGroups(Database& db, const std::string& owner, messenger::ChatStore& chats) {
  Json groups = Json::object();
  for (const auto& r : CommunityStore(db, owner).all()) {
    // A joined flag without membership does not count, but spectating suffices by itself.
    if (!(r.joined && isMember(r.description, chats.me())) && !r.spectated) continue;
    // One community that does not read costs only its own section.
    try {
      groups[r.id] = channelGroupJson(r, chats);
    } catch (const std::exception& ex) {
      messenger::warn("left out the channel group of community " + r.id + ": " + ex.what());
    }
  }
  return groups;
}

namespace {

// Compares just the fields syncChannels sets from the description and the membership, so that a
// difference elsewhere, such as in the timestamp, causes no write. Members are compared in order,
// and lists of different length are unequal.
bool sameChannel(const messenger::Chat& a, const messenger::Chat& b) {
  return a.name == b.name && a.description == b.description && a.color == b.color &&
         a.emoji == b.emoji && a.active == b.active &&
         std::equal(a.members.begin(), a.members.end(), b.members.begin(), b.members.end(),
                    [](const messenger::Member& x, const messenger::Member& y) {
                      return x.id == y.id && x.admin == y.admin;
                    });
}

}  // namespace

// Works in two passes: the first creates or updates a chat for each described channel, the second
// retires stored channel chats the description no longer names. A joined member gets active chats
// with members, a spectator gets active chats without any, and otherwise existing chats turn
// inactive and no new ones are made.
ChannelSync syncChannels(messenger::ChatStore& store, const Record& r) {
  ChannelSync out;
  const Json& d = r.description;
  const bool active = r.joined && isMember(d, store.me());
  // A spectator sees the channels and reads them, but writes to nobody.
  const bool visible = active || r.spectated;
  std::vector<messenger::Member> members;
  for (const auto& [key, entry] : member(d, "members").items()) {
    const int role = roleOf(d, key);
    members.push_back({key, role == kOwner || role == kAdmin});
  }
  // Each description names every channel: what it costs must stay in line
  // with the channels, so the community is read once, not once a channel,
  // and a channel as it was stored is not written again.
  std::unordered_set<std::string> current;
  for (const auto& [uuid, c] : member(d, "chats").items()) {
    const std::string id = channelChatId(r.id, uuid);
    // Noted before the early exits below, so the second pass does not take a described channel for
    // a deleted one.
    current.insert(id);
    messenger::Chat chat;
    const auto stored = store.chat(id);
    if (stored) {
      if (stored->type != messenger::kCommunityChat) {
        messenger::warn("a channel was left out: its id is taken by a chat of another type");
        continue;
      }
      // Starting from the stored chat keeps the fields that are not set below, such as its
      // timestamp.
      chat = *stored;
      // Left or removed: the app drops the channel.
      if (stored->active && !visible) out.removedChats.push_back(id);
    } else if (!visible) {
      continue;  // nothing to keep for a community this profile only looks at
    } else {
      chat.id = id;
      chat.type = messenger::kCommunityChat;
      chat.timestamp = messenger::nowMillis();
    }
    chat.name = text(c, "name");
    chat.description = text(c, "description");
    chat.color = text(c, "color");
    chat.emoji = text(c, "emoji");
    // Only a joined member's chat has members to write to.
    chat.members = active ? members : std::vector<messenger::Member>{};
    chat.active = visible;
    // The active flag is part of the comparison, so a chat that was just dropped is stored as
    // inactive, and the next sync does not report it in removedChats again.
    if (!stored || !sameChannel(*stored, chat)) store.saveChat(chat);
    if (!visible) continue;
    Json j = store.chatJsonWithoutCommunity(chat);
    fillChannelFields(r, store.me(), id, j);
    out.chats.push_back(std::move(j));
  }
  for (const std::string& id : store.chatIds(messenger::kCommunityChat)) {
    // The prefix test keeps the channels of other communities out of this pass.
    if (!id.starts_with(r.id) || current.contains(id)) continue;
    auto chat = store.chat(id);
    // An inactive chat that still has members goes on to have them cleared, but is not reported as
    // removed.
    if (!chat || (!chat->active && chat->members.empty())) continue;  // gone already
    // A channel the community deleted.
    if (chat->active) out.removedChats.push_back(id);
    chat->members.clear();
    chat->active = false;
    store.saveChat(*chat);
  }
  return out;
}

void fillChannelFields(Database& db, const std::string& owner, const std::string& me,
                       const std::string& chatId, Json& chat) {
  // A chat id no longer than a community id names no channel. The chat is then left as it was, and
  // so it is when the community is unknown.
  if (chatId.size() <= kCommunityIdLength) return;
  const std::string communityId = chatId.substr(0, kCommunityIdLength);
  const auto record = CommunityStore(db, owner).find(communityId);
  if (record) fillChannelFields(*record, me, chatId, chat);
}

void fillChannelFields(const Record& record, const std::string& me, const std::string& chatId,
                       Json& chat) {
  // For a channel the description does not name, this is the shared empty object, and the chat
  // gets category "", position 0 and permissions {"access": 1}.
  const Json& channel =
      member(member(record.description, "chats"), channelUuid(record.id, chatId).c_str());
  chat["communityId"] = record.id;
  chat["categoryId"] = text(channel, "categoryID");
  chat["position"] = integer(channel, "position");
  // Membership decides, not visibility: a spectator who is no member sees the channel with canPost
  // false.
  chat["canPost"] = isMember(record.description, me);
  const Json& permissions = member(channel, "permissions");
  chat["permissions"] = permissions.empty() ? Json{{"access", 1}} : permissions;
}

}  // namespace velkor::standin::community
