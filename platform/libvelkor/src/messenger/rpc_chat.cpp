// Chats of the personal channel group: loading, one-to-one and group chats,
// muting, clearing, leaving, sending text, stickers and images, the in-chat
// transaction commands and link previews.
#include <algorithm>
#include <cctype>
#include <optional>

#include "backend.h"
#include "community/community_view.h"
#include "image_tools.h"
#include "messenger/group_changes.h"
#include "messenger/message_images.h"
#include "messenger/messenger.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using messenger::Chat;
using messenger::ChatStore;
using messenger::Member;
using messenger::Message;
using messenger::Messenger;
using rpc::param;
using rpc::textParam;

// Brings a key into the one spelling that canonicalKey gives before it is stored or compared, so
// that the equality tests on member ids below can be plain string comparisons. A text that is no
// key ends the call as invalid parameters.
std::string memberKey(const std::string& text) {
  const auto key = messenger::canonicalKey(text);
  if (!key) throw ApiError("not a chat key: member", rpc::kInvalidParams);
  return *key;
}

// Reads the whole list before the caller changes a group: one entry that is no text or no key
// throws, so a caller gets a complete list or nothing.
std::vector<std::string> memberKeys(const Json& list) {
  if (!list.is_array()) throw ApiError("members must be a list of chat keys", rpc::kInvalidParams);
  std::vector<std::string> out;
  for (const auto& k : list) {
    if (!k.is_string()) throw ApiError("members must be a list of chat keys", rpc::kInvalidParams);
    const std::string key = memberKey(k.get<std::string>());
    // The test runs on the canonical form, so two spellings of one key count once. The order of
    // first appearance is kept, which is the order in which new members are appended.
    if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
  }
  return out;
}

// A text of one member of an object parameter; missing or not text: invalid.
std::string field(const Json& obj, const char* key) {
  // The contains test has to come before the lookup, because operator[] on a const JSON object
  // needs the key to exist. An empty text passes here; callers that need more check it themselves.
  if (!obj.is_object() || !obj.contains(key) || !obj[key].is_string())
    throw ApiError(std::string("\"") + key + "\" must be a text", rpc::kInvalidParams);
  return obj[key].get<std::string>();
}

// Builds the group from the store on each call, with no cached totals. A deactivated chat is still
// listed under "chats" but adds nothing to the sums: an active chat with 3 unviewed messages and
// an inactive one with 2 give an unviewedMessagesCount of 3 and two entries.
Json personalGroup(Messenger& m) {
  ChatStore& s = m.store();
  Json chats = Json::object();
  std::int64_t unviewed = 0;
  std::int64_t mentions = 0;
  // A community's channels are in its community's group: not even read here.
  for (const auto& c : s.chatsOtherThan(messenger::kCommunityChat)) {
    Json j = s.chatJson(c);
    if (c.active) {
      unviewed += j["unviewedMessagesCount"].get<std::int64_t>();
      mentions += j["unviewedMentionsCount"].get<std::int64_t>();
    }
    // The JSON of the chat is moved away here, so its counts have to be read above.
    chats[c.id] = std::move(j);
  }
  // The group's id is the profile's own chat key. The two getters below rely on that: one files
  // the group under this key, the other recognises a request for it.
  return Json{{"id", m.profile().chatKey},
              {"name", ""},
              {"channelGroupType", "personal"},
              {"memberRole", 1},
              {"verified", false},
              {"description", ""},
              {"introMessage", ""},
              {"outroMessage", ""},
              {"chats", std::move(chats)},
              {"categories", Json::object()},
              {"images", Json::object()},
              {"permissions", {{"access", 0}, {"ens_only", false}}},
              {"members", Json::object()},
              {"canManageUsers", false},
              {"color", ""},
              {"muted", false},
              {"encrypted", false},
              {"unviewedMessagesCount", unviewed},
              {"unviewedMentionsCount", mentions}};
}

// Answers an object keyed by group id: the personal group under the profile's chat key, then one
// entry for each group that joinedChannelGroups returns.
Json getChannelGroups(Backend& b, const Json&) {
  Messenger m(b);
  Json groups = Json{{m.profile().chatKey, personalGroup(m)}};
  Json communities = community::joinedChannelGroups(b.db(), m.profile().keyUid, m.store());
  for (auto it = communities.begin(); it != communities.end(); ++it)
    groups[it.key()] = std::move(*it);
  return groups;
}

// The personal group is matched on the canonical form of the id, while a community id is looked up
// just as it was given. An id that is neither is an error, not an empty answer.
Json getChannelGroupById(Backend& b, const Json& params) {
  Messenger m(b);
  const std::string id = textParam(params, 0);
  if (messenger::canonicalChatId(id) == m.profile().chatKey)
    return Json{{m.profile().chatKey, personalGroup(m)}};
  const Json groups = community::joinedChannelGroups(b.db(), m.profile().keyUid, m.store());
  if (!groups.contains(id)) throw ApiError("channel group not found");
  return Json{{id, groups[id]}};
}

// A chat the profile can write to: a known chat it belongs to, or a new
// one-to-one chat with a key.
Chat writableChat(Messenger& m, const std::string& chatIdText) {
  // The canonical id is used from here on, for the comparison with the own key and for the store
  // lookup, so another spelling of a known key does not open a second chat.
  const std::string id = messenger::canonicalChatId(chatIdText);
  if (id == m.profile().chatKey) throw ApiError("a chat with oneself is not possible");
  auto chat = m.store().chat(id);
  // Only a text that reads as a key opens a new chat. An unknown group id fails here instead of
  // leaving a stray chat behind.
  if (!chat) {
    if (!messenger::canonicalKey(id)) throw ApiError("chat not found");
    chat = m.store().openOneToOne(id);
  }
  // Applies to stored group chats as well: leaveGroupChat takes the profile out of the member
  // list, so sending to a group after leaving it ends here.
  if (!m.store().isMember(*chat, m.profile().chatKey)) throw ApiError("not a member of this chat");
  return *chat;
}

// The key is the second parameter; the first is not read. An unreadable key becomes an empty text
// and is refused before anything is opened.
Json createOneToOneChat(Backend& b, const Json& params) {
  Messenger m(b);
  const std::string key = messenger::canonicalKey(textParam(params, 1)).value_or(std::string());
  if (key.empty()) throw ApiError("not a chat key", rpc::kInvalidParams);
  if (key == m.profile().chatKey) throw ApiError("a chat with oneself is not possible");
  Chat chat = m.store().openOneToOne(key);
  return Json{{"chat", m.store().chatJson(chat)}};
}

// Only the active flag drops; this method removes neither messages nor members. The chat's unread
// counts then no longer enter the totals of personalGroup.
Json deactivateChat(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = m.store().requireChat(messenger::canonicalChatId(field(param(params, 0), "ID")));
  chat.active = false;
  m.store().saveChat(chat);
  return Json{{"chats", Json::array({m.store().chatJson(chat)})}};
}

// Differs from clearHistory in that it leaves the chat's deletedAtClock as it is and answers null
// instead of the chat.
Json deleteMessagesByChatId(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = m.store().requireChat(messenger::canonicalChatId(textParam(params, 0)));
  Transaction tx(m.store().db());
  m.store().deleteMessagesOf(chat.id);
  tx.commit();
  return nullptr;
}

// Muting is stored, then announced like any other change of the chat.
RpcHandler setMuted(bool muted) {
  // One body serves both table entries; the flag is captured by value, because the handler runs
  // long after setMuted has returned.
  return [muted](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    // The two calls have different shapes: muting takes an object with "chatId" and "mutedType",
    // unmuting takes the bare chat id as text.
    const std::string id = muted ? field(param(params, 0), "chatId") : textParam(params, 0);
    Chat chat = m.store().requireChat(messenger::canonicalChatId(id));
    chat.muted = muted;
    if (muted) {
      const Json& type = param(params, 0)["mutedType"];
      if (!type.is_number_integer())
        throw ApiError("\"mutedType\" must be an integer", rpc::kInvalidParams);
      chat.mutedType = type.get<std::int64_t>();
    } else {
      // Unmuting clears the type too, so that no old mute type stays beside a false flag.
      chat.mutedType = 0;
    }
    m.store().saveChat(chat);
    // The answer of this method is null, so the changed chat goes out through this signal.
    b.emitSignal("messages.new", {{"chats", Json::array({m.store().chatJson(chat)})}});
    return nullptr;
  };
}

// The messages go and the chat's mark moves in one transaction, so the stored chat does not end up
// with one step done and the other missing.
Json clearHistory(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = m.store().requireChat(messenger::canonicalChatId(field(param(params, 0), "id")));
  Transaction tx(m.store().db());
  m.store().deleteMessagesOf(chat.id);
  // `chat` was loaded before the deletion, so lastClock still holds the clock from before the
  // messages went. With a lastClock of 1700 the chat is saved with a deletedAtClock of 1700.
  chat.deletedAtClock = chat.lastClock;
  m.store().saveChat(chat);
  tx.commit();
  return Json{{"chats", Json::array({m.store().chatJson(chat)})}};
}

// ---- group chats ----

Chat requireGroup(Messenger& m, const std::string& chatId, bool asAdmin) {
  // Gate for the group methods: the chat must be a group, the profile must be in it and, if asked
  // for, be an admin. The result is a copy, so what a caller changes in it is stored only once
  // saveChat runs; a throw before that leaves the stored group as it was.
  Chat chat = m.store().requireChat(chatId);
  if (chat.type != messenger::kPrivateGroupChat) throw ApiError("chat is not a group chat");
  if (!m.store().isMember(chat, m.profile().chatKey)) throw ApiError("not a member of this group");
  if (asAdmin && !m.store().isAdmin(chat, m.profile().chatKey))
    throw ApiError("only an admin may change this group");
  return chat;
}

// The description of a group that newcomers get in a "create" message. It carries what is shared
// by all members; the profile's own settings, such as muting and the active flag, are left out.
Json groupState(const Chat& chat) {
  Json members = Json::array();
  for (const auto& mb : chat.members) members.push_back({{"id", mb.id}, {"admin", mb.admin}});
  return Json{{"id", chat.id},
              {"name", chat.name},
              {"color", chat.color},
              {"image", chat.image},
              {"members", std::move(members)}};
}

// The grants that make this profile an admin who may bring newcomers in:
// none for the creator; nullopt when it holds no chain that leads to it.
std::optional<Json> ownChain(Messenger& m, const Chat& chat) {
  // An empty array and nullopt mean different things to callers: the first says that no grant is
  // needed, the second that this profile cannot vouch for newcomers.
  const std::string& me = m.profile().chatKey;
  // The creator is read from the chat id itself, which createGroupChat builds with the creator's
  // key at its end, so no grant is needed to prove it.
  if (messenger::groupCreator(chat.id) == me) return Json::array();
  Json grants = messenger::ownGrants(m.store().db(), m.profile().keyUid, chat.id);
  if (!messenger::grantsLeadTo(chat.id, grants, me, chat.members)) return std::nullopt;
  return grants;
}

// Stores the change with its system line, tells the others and answers
// {"chats", "messages"}. The members who were in already get the change
// alone; `newcomers` get the whole group (a "create") with the grants that
// let them take it from this profile. `named`: the members the line names.
Json changeGroup(Messenger& m, Chat& chat, const std::string& action, Json body,
                 const std::vector<std::string>& named = {},
                 const std::vector<std::string>& newcomers = {},
                 const std::vector<std::string>& alsoTell = {}) {
  // `chat` arrives already changed by the caller. The chain is checked before the transaction, so
  // a refused addition leaves nothing stored and nothing posted.
  Json grants = Json::array();
  if (!newcomers.empty()) {
    const auto chain = ownChain(m, chat);
    if (!chain)
      throw ApiError("only the group's creator, or an admin it made, can bring in new members");
    grants = *chain;
  }
  Message sys;
  {
    // The system line and the changed group are committed together, and the block ends before
    // anything is posted: the others hear only of a change that this side has already stored.
    Transaction tx(m.store().db());
    sys = m.systemMessage(chat, messenger::groupLine(action, m.profile().chatKey, chat, named));
    m.store().saveChat(chat);
    tx.commit();
  }
  body["action"] = action;
  body["chat"] = Json{{"id", chat.id}};
  body["message"] = m.messageBody(sys);
  // This copy is only an address list; the stored group keeps its newcomers. In a group of A and B
  // where A adds C, the first post is addressed to A and B, and the second, built below, to A and
  // C.
  Chat oldMembers = chat;
  std::erase_if(oldMembers.members, [&](const Member& mb) {
    return std::find(newcomers.begin(), newcomers.end(), mb.id) != newcomers.end();
  });
  // `alsoTell` is for keys that are no longer in the member list, as after a removal, and would be
  // missed by the list alone.
  m.postToChat(oldMembers, "group", body, alsoTell);
  if (!newcomers.empty()) {
    // Starts as a copy of the body, so it keeps the system line and the fields of the action; just
    // the action and the chat description are replaced. The original body has already been posted
    // and stays unchanged.
    Json create = body;
    create["action"] = "create";
    create["chat"] = groupState(chat);
    // The creator's chain is empty, so its "create" goes out without a "grants" member.
    if (!grants.empty()) create["grants"] = std::move(grants);
    Chat only = chat;
    // Drops the members who were in already, since they got the short form above. The profile's
    // own entry stays in the list beside the newcomers.
    std::erase_if(only.members, [&](const Member& mb) {
      return mb.id != m.profile().chatKey &&
             std::find(newcomers.begin(), newcomers.end(), mb.id) == newcomers.end();
    });
    m.postToChat(only, "group", create);
  }
  // Built after the commit from the stored state, and used twice: as the signal and as the answer.
  Json reply{{"chats", Json::array({m.store().chatJson(chat)})},
             {"messages", Json::array({m.store().messageJson(sys)})}};
  // The app reads no reply of a change to a group it has open: its line and
  // the members it changed reach it as news, as they reach the others. A
  // new group's reply is read.
  if (action != "create") m.backend().emitSignal("messages.new", reply);
  return reply;
}

// The first parameter is not read; the name and the list of members follow it. The signing key is
// asked for up front and its value dropped, so that a failure to get it comes before any group is
// stored.
Json createGroupChat(Backend& b, const Json& params) {
  Messenger m(b);
  (void)m.signingKey();
  const std::string name = textParam(params, 1);
  if (name.empty()) throw ApiError("group name is empty");
  Chat chat;
  // The layout of this id matters: a fresh UUID, a dash, then the creator's key. ownChain and
  // removeMember get the creator back out of it, so a different layout would break both.
  chat.id = newUuid() + "-" + m.profile().chatKey;
  chat.type = messenger::kPrivateGroupChat;
  chat.name = name;
  chat.color = "#887af9";
  chat.timestamp = messenger::nowMillis();
  chat.joined = chat.timestamp;
  // The creator goes in first, as the one admin, and joins at the moment of creation. Invited
  // members start without admin rights.
  chat.members.push_back({m.profile().chatKey, true});
  std::vector<std::string> invited;
  for (const auto& key : memberKeys(param(params, 2))) {
    // If the caller lists the profile itself, the entry is skipped; otherwise the creator would
    // appear twice, the second time without admin rights.
    if (key == m.profile().chatKey) continue;
    chat.members.push_back({key, false});
    invited.push_back(key);
  }
  // The limit counts the creator too. It is checked before changeGroup, so a group that is too
  // large is never stored.
  if (chat.members.size() > messenger::kMaxGroupMembers)
    throw ApiError(messenger::tooManyMembers());
  // All invited members are passed as newcomers, so each is sent the full group description. With
  // nobody invited the list is empty and the "create" with the description is not posted.
  Json reply = changeGroup(m, chat, "create", Json::object(), {}, invited);
  return Json{{"chat", reply["chats"][0]}, {"messages", reply["messages"]}};
}

// Joins a group an admin added this profile to. A group nobody added it to
// is refused: made up here, its messages would reach no member.
Json createGroupChatFromInvitation(Backend& b, const Json& params) {
  // The second parameter is the group id and the third the admin who invited; the first is not
  // read. The name of the group is taken from the stored chat, not from the call.
  Messenger m(b);
  const std::string chatId = textParam(params, 1);
  const std::string admin = memberKey(textParam(params, 2));
  if (!messenger::isGroupChatId(chatId)) throw ApiError("malformed group id", rpc::kInvalidParams);
  auto chat = m.store().chat(chatId);
  if (chat && chat->type != messenger::kPrivateGroupChat)
    throw ApiError("chat is not a group chat");
  const std::string& me = m.profile().chatKey;
  // The group must be in the store already, with this profile among its members. Accepting only
  // switches that entry on.
  if (!chat || !m.store().isMember(*chat, me))
    throw ApiError("only a member an admin added can join this group");
  if (!m.store().isAdmin(*chat, admin))
    throw ApiError("the invitation names no admin of this group");
  // The membership test above is what lets the search find an entry. The iterator points into the
  // chat itself, so setting `joined` through it changes what changeGroup stores.
  auto mine = std::find_if(chat->members.begin(), chat->members.end(),
                           [&](const Member& mb) { return mb.id == me; });
  chat->active = true;
  // Joining a second time just makes the chat active again: no new system line, no post to the
  // members, and an answer without "messages".
  if (mine->joined) {
    m.store().saveChat(*chat);
    return Json{{"chat", m.store().chatJson(*chat)}};
  }
  mine->joined = true;
  Json reply = changeGroup(m, *chat, "join", Json::object());
  return Json{{"chat", reply["chats"][0]}, {"messages", reply["messages"]}};
}

// Keys that are members already are passed over silently. A list of one member and one new key
// adds the new key; a list of members only is an error.
Json addMembers(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), true);
  std::vector<std::string> added;
  for (const auto& key : memberKeys(param(params, 2))) {
    if (m.store().isMember(chat, key)) continue;
    chat.members.push_back({key, false});
    added.push_back(key);
  }
  if (added.empty()) throw ApiError("nobody new to add");
  // Compares the size after the additions. Throwing here costs nothing, because the new entries
  // exist only in the local copy.
  if (chat.members.size() > messenger::kMaxGroupMembers)
    throw ApiError(messenger::tooManyMembers());
  // The same list plays three parts: it is the "members" of the body, the names in the system
  // line, and the newcomers who get the full group.
  return changeGroup(m, chat, "addMembers", {{"members", added}}, added, added);
}

// The tests come before the removal: the target must be a member, must not be the caller, who has
// leaveGroupChat for that, and must not be the creator, from whom the grants of the admins
// descend.
Json removeMember(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), true);
  const std::string key = memberKey(textParam(params, 2));
  if (!m.store().isMember(chat, key)) throw ApiError("not a member of this group");
  if (key == m.profile().chatKey) throw ApiError("an admin leaves the group instead");
  if (key == messenger::groupCreator(chat.id))
    throw ApiError("the group's creator cannot be removed");
  // From here the list lacks the member, and changeGroup both saves and posts by that list. The
  // key is therefore passed on separately.
  std::erase_if(chat.members, [&](const Member& mb) { return mb.id == key; });
  // The removed member hears of it too.
  return changeGroup(m, chat, "removeMember", {{"member", key}}, {key}, {}, {key});
}

Json renameChat(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), true);
  const std::string name = textParam(params, 2);
  if (name.empty()) throw ApiError("group name is empty");
  chat.name = name;
  return changeGroup(m, chat, "rename", {{"name", name}});
}

Json makeAdmin(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), true);
  const std::string key = memberKey(textParam(params, 2));
  auto it = std::find_if(chat.members.begin(), chat.members.end(),
                         [&](const Member& mb) { return mb.id == key; });
  if (it == chat.members.end()) throw ApiError("not a member of this group");
  // Sets the flag inside `chat`, so that changeGroup stores it and the chain check below already
  // sees the new admin among the members.
  it->admin = true;
  // Without a chain the promotion still takes place; the body then just carries no "grants".
  Json body = {{"member", key}};
  // The new admin can bring newcomers in only with a chain from the creator.
  if (auto grants = ownChain(m, chat)) {
    // Adds one link, signed by this profile, to its own chain. The creator's chain is empty, so it
    // sends one grant; an admin who holds one grant from the creator sends two.
    grants->push_back(messenger::grantAdmin(m.signingKey(), chat.id, key));
    body["grants"] = std::move(*grants);
  }
  return changeGroup(m, chat, "makeAdmin", std::move(body), {key});
}

// Reads one crop number. A missing member becomes a null value and fails the same test as a text.
// Fractions are cut off, so 12.9 becomes 12.
int cropValue(const Json& image, const char* key) {
  const Json& v = image.contains(key) ? image[key] : Json();
  // The type test comes first, since reading a text as a double would throw the library's own
  // error. The upper bound of 1e6 keeps the cast, and the later sum of two such values, within
  // int.
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1e6)
    throw ApiError(std::string("image \"") + key + "\" must be a number", rpc::kInvalidParams);
  return static_cast<int>(v.get<double>());
}

// Name and colour are replaced on each call, so the caller has to send the current value of
// whatever should stay. Just the image may be left out.
Json editChat(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), true);
  const std::string name = textParam(params, 2);
  const std::string color = textParam(params, 3);
  if (name.empty()) throw ApiError("group name is empty");
  const Json& image = param(params, 4);
  // The current image is the default: it stays when no image object is given, when its path is
  // empty, or when no "large" cut comes back.
  std::string uri = chat.image;
  if (image.is_object() && !field(image, "imagePath").empty()) {
    const int x = cropValue(image, "x");
    const int y = cropValue(image, "y");
    // The request gives a corner and a size, while the generator is handed two corners. An x of 10
    // with a width of 200 is passed as 10 and 210.
    const Json cuts =
        generateIdentityImages(field(image, "imagePath"), x, y, x + cropValue(image, "width"),
                               y + cropValue(image, "height"));
    for (const auto& cut : cuts)
      if (cut["type"] == "large") uri = cut["uri"];
  }
  chat.name = name;
  chat.color = color;
  chat.image = uri;
  // The body holds all three values even if just one of them changed. The caller of this method
  // gets the chat alone, not the usual object with "chats" and "messages".
  Json reply = changeGroup(m, chat, "edit", {{"name", name}, {"color", color}, {"image", uri}});
  return reply["chats"][0];
}

// Does not go through changeGroup, because that would address the list without the leaving
// profile. Any member may leave, hence the false for the admin check.
Json leaveGroupChat(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = requireGroup(m, textParam(params, 1), false);
  const std::vector<std::string> others = [&] {
    std::vector<std::string> o;
    for (const auto& mb : chat.members)
      if (mb.id != m.profile().chatKey) o.push_back(mb.id);
    return o;
  }();
  // Keeps the member list from before the removal; the message about leaving is posted by it,
  // while the shortened list is what gets stored.
  Chat before = chat;
  std::erase_if(chat.members, [&](const Member& mb) { return mb.id == m.profile().chatKey; });
  chat.active = false;
  Message sys;
  {
    Transaction tx(m.store().db());
    sys = m.systemMessage(chat, messenger::groupLine("leave", m.profile().chatKey, chat, {}));
    m.store().saveChat(chat);
    tx.commit();
  }
  m.postToChat(before, "group",
               {{"action", "leave"}, {"chat", {{"id", chat.id}}}, {"message", m.messageBody(sys)}});
  return Json{{"chats", Json::array({m.store().chatJson(chat)})},
              {"messages", Json::array({m.store().messageJson(sys)})}};
}

// ---- sending ----

Json sendChatMessage(Backend& b, const Json& params) {
  // The content of the request is checked before writableChat is called, since that call may open
  // a new one-to-one chat. A message with no text or a wrong type thus leaves no empty chat
  // behind.
  const Json& req = param(params, 0);
  const std::string text = field(req, "text");
  const Json& type = req.contains("contentType") ? req["contentType"] : Json();
  if (!type.is_number_integer())
    throw ApiError("\"contentType\" must be an integer", rpc::kInvalidParams);
  Message draft;
  draft.contentType = type.get<std::int64_t>();
  // Images have sendChatMessages and transaction commands have methods of their own below, so
  // their types are turned away here.
  if (draft.contentType != messenger::kText && draft.contentType != messenger::kSticker &&
      draft.contentType != 4) {
    throw ApiError("content type " + std::to_string(draft.contentType) +
                   " cannot be sent this way");
  }
  draft.text = text;
  // A missing "responseTo", or one that is not a text, counts as no reply and is not an error.
  // "ensName" is read in the same way.
  draft.responseTo = req.contains("responseTo") && req["responseTo"].is_string()
                         ? req["responseTo"].get<std::string>()
                         : std::string();
  draft.ensName = req.contains("ensName") && req["ensName"].is_string()
                      ? req["ensName"].get<std::string>()
                      : std::string();
  // A sticker may come with an empty text, since the hash is what identifies it; the pack is
  // optional. Other types need a text.
  if (draft.contentType == messenger::kSticker) {
    const Json& sticker = req.contains("sticker") ? req["sticker"] : Json();
    draft.stickerHash = field(sticker, "hash");
    if (draft.stickerHash.empty()) throw ApiError("a sticker needs its hash", rpc::kInvalidParams);
    if (sticker.contains("pack") && sticker["pack"].is_number_integer())
      draft.stickerPack = sticker["pack"].get<std::int64_t>();
  } else if (text.empty()) {
    throw ApiError("message text is empty");
  }
  Messenger m(b);
  Chat chat = writableChat(m, field(req, "chatId"));
  if (!draft.responseTo.empty()) {
    // The comparison uses chat.id, the stored id, not the text of the request, which may be
    // spelled differently. An unknown message and one from another chat give the same error.
    const auto quoted = m.store().message(draft.responseTo);
    if (!quoted || quoted->chatId != chat.id)
      throw ApiError("the message replied to is not in this chat");
  }
  return m.send(chat, {draft});
}

Json sendChatMessages(Backend& b, const Json& params) {
  const Json& list = param(params, 0);
  if (!list.is_array()) throw ApiError("messages must be a list", rpc::kInvalidParams);
  Messenger m(b);
  // An empty list gets an answer with the usual members, both empty. It has to return here,
  // because the first item is read next.
  if (list.empty()) return Json{{"messages", Json::array()}, {"chats", Json::array()}};
  const std::string chatId = field(list[0], "chatId");
  Chat chat = writableChat(m, chatId);
  std::vector<Message> drafts;
  // The app removes its resized files when this call returns: keep copies now.
  const std::string albumId = list.size() > 1 ? relay::newId() : std::string();
  // Two or more images share one album id and each carries the size of the list, so three images
  // hold a count of 3 each. A single image has an empty album id and a count of 0. Sending starts
  // after the loop, so an error in the last item means that none is sent.
  for (const auto& item : list) {
    // Compares the texts as given, so two spellings of one chat within a call are refused too.
    if (field(item, "chatId") != chatId)
      throw ApiError("all images go to one chat", rpc::kInvalidParams);
    Message draft;
    draft.contentType = messenger::kImage;
    draft.text = field(item, "text");
    draft.responseTo = item.contains("responseTo") && item["responseTo"].is_string()
                           ? item["responseTo"].get<std::string>()
                           : std::string();
    draft.image = messenger::keepImageFile(m.dataDir(), field(item, "imagePath"));
    draft.albumId = albumId;
    draft.albumImagesCount = albumId.empty() ? 0 : static_cast<std::int64_t>(list.size());
    drafts.push_back(std::move(draft));
  }
  return m.send(chat, std::move(drafts));
}

// ---- transaction commands ----

std::string commandText(std::int64_t state) {
  // States 1 to 3 concern the request for an address, 4 and 5 the request for a payment. State 6,
  // set by acceptRequestTransaction, takes the default branch.
  switch (state) {
    case 1:
      return "Request address for transaction";
    case 2:
      return "Request address for transaction declined";
    case 3:
      return "Request address for transaction accepted";
    case 4:
      return "Request transaction";
    case 5:
      return "Request transaction declined";
    default:
      return "Transaction sent";
  }
}

// The same eight members are present in each state. What is not known yet is an empty text, and a
// later answer fills it in.
Json command(const std::string& id, const std::string& from, const std::string& address,
             const std::string& contract, const std::string& value, const std::string& hash,
             std::int64_t state, const std::string& signature) {
  return Json{{"id", id},
              {"from", from},
              {"address", address},
              {"contract", contract},
              {"value", value},
              {"transactionHash", hash},
              {"commandState", state},
              {"signature", signature}};
}

Message commandDraft(Json parameters) {
  Message draft;
  draft.contentType = messenger::kTransactionCommand;
  // The text has to be taken from the parameters before the next step moves them into the draft.
  draft.text = commandText(parameters["commandState"].get<std::int64_t>());
  draft.command = std::move(parameters);
  return draft;
}

// Built on writableChat, so a key without a chat gets one opened here as well. The type is tested
// afterwards, which turns group chats away.
Chat oneToOne(Messenger& m, const std::string& chatId) {
  Chat chat = writableChat(m, chatId);
  if (chat.type != messenger::kOneToOne)
    throw ApiError("transactions are requested in one-to-one chats");
  return chat;
}

// Starts in state 1 with the sender's address known and the receiving address empty; the peer's
// acceptance fills it in. The parameters are chat, from, value and contract, an order that differs
// from that of command().
Json requestAddressForTransaction(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = oneToOne(m, textParam(params, 0));
  return m.send(
      chat, {commandDraft(command(relay::newId(), textParam(params, 1), "", textParam(params, 3),
                                  textParam(params, 2), "", 1, ""))});
}

// Starts in state 4, the other way round: this side gives its own receiving address and leaves
// "from" empty. The parameters are chat, value, contract and address.
Json requestTransaction(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = oneToOne(m, textParam(params, 0));
  return m.send(
      chat, {commandDraft(command(relay::newId(), "", textParam(params, 3), textParam(params, 2),
                                  textParam(params, 1), "", 4, ""))});
}

// The other side's command message in states `states`.
Message requestFromPeer(Messenger& m, const std::string& messageId,
                        std::initializer_list<int> states) {
  // A deleted message, one of another type and an unknown id all give the same "not found".
  const auto original = m.store().message(messageId);
  if (!original || original->deleted || original->contentType != messenger::kTransactionCommand ||
      !original->command.is_object()) {
    throw ApiError("request not found");
  }
  if (original->from == m.profile().chatKey) throw ApiError("one's own request is not answered");
  // A missing state counts as 0, which is in none of the lists that the callers pass, so such a
  // command is refused.
  const auto state = original->command.value("commandState", 0);
  if (std::find(states.begin(), states.end(), state) == states.end())
    throw ApiError("the request cannot be answered so");
  return *original;
}

// Makes the handler for one step of a command: `from` is the state the request must be in, `to`
// the state of the answer. The peer's request is required, so one side asks and the other answers.
RpcHandler answer(std::int64_t from, std::int64_t to, bool withAddress) {
  return [from, to, withAddress](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const Message original = requestFromPeer(m, textParam(params, 0), {static_cast<int>(from)});
    Chat chat = oneToOne(m, original.chatId);
    // Works on a copy of the whole command, so id, value and contract carry over to the answer and
    // just the state and, if asked for, the address change.
    Json c = original.command;
    c["commandState"] = to;
    if (withAddress) c["address"] = textParam(params, 1);
    // Names the answered message as the one the new message replaces.
    return m.send(chat, {commandDraft(c)}, {original.id});
  };
}

// The parameters are the transaction hash, the message id and the signature, in that order. State
// 3 is the peer's answer with an address to pay to, state 4 a direct request for payment; both
// lead to state 6.
Json acceptRequestTransaction(Backend& b, const Json& params) {
  Messenger m(b);
  const Message original = requestFromPeer(m, textParam(params, 1), {3, 4});
  Chat chat = oneToOne(m, original.chatId);
  Json c = original.command;
  c["commandState"] = 6;
  c["transactionHash"] = textParam(params, 0);
  c["signature"] = textParam(params, 2);
  // The payment takes the request's place on both sides, as the other
  // answers do, so it cannot be paid twice.
  Json reply = m.send(chat, {commandDraft(c)}, {original.id});
  // The app reads no removal from this reply: its screens learn it as news.
  m.backend().emitSignal(
      "messages.new", {{"removedMessages", reply["removedMessages"]}, {"chats", reply["chats"]}});
  return reply;
}

}  // namespace

void addChatMethods(RpcTable& t) {
  t["chat_getChannelGroups"] = getChannelGroups;
  t["chat_getChannelGroupByID"] = getChannelGroupById;
  t["chat_createOneToOneChat"] = createOneToOneChat;
  t["zuvoext_deactivateChat"] = deactivateChat;
  t["zuvoext_deleteMessagesByChatID"] = deleteMessagesByChatId;
  t["zuvoext_muteChatV2"] = setMuted(true);
  t["zuvoext_unmuteChat"] = setMuted(false);
  t["zuvoext_clearHistory"] = clearHistory;
  t["chat_createGroupChat"] = createGroupChat;
  t["chat_createGroupChatFromInvitation"] = createGroupChatFromInvitation;
  t["chat_addMembers"] = addMembers;
  t["chat_removeMember"] = removeMember;
  t["chat_renameChat"] = renameChat;
  t["chat_makeAdmin"] = makeAdmin;
  t["chat_editChat"] = editChat;
  t["zuvoext_leaveGroupChat"] = leaveGroupChat;
  t["zuvoext_sendChatMessage"] = sendChatMessage;
  t["zuvoext_sendChatMessages"] = sendChatMessages;
  t["zuvoext_requestAddressForTransaction"] = requestAddressForTransaction;
  t["zuvoext_requestTransaction"] = requestTransaction;
  // The numbers are the state required and the state written; the flag tells whether the second
  // parameter holds an address. An address request goes from 1 to 2 or 3, a payment request from 4
  // to 5.
  t["zuvoext_declineRequestAddressForTransaction"] = answer(1, 2, false);
  t["zuvoext_acceptRequestAddressForTransaction"] = answer(1, 3, true);
  t["zuvoext_declineRequestTransaction"] = answer(4, 5, false);
  t["zuvoext_acceptRequestTransaction"] = acceptRequestTransaction;
}

}  // namespace velkor::standin
