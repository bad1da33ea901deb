// Messages of a chat: pages newest first by cursor, reactions, pins, edits,
// deletion, resending, read marks and plain-text search.
#include <algorithm>

#include "activity_center_store.h"
#include "backend.h"
#include "messenger/messenger.h"
#include "messenger/parsed_text.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using messenger::Chat;
using messenger::Message;
using messenger::Messenger;
using messenger::Reaction;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// A larger page request is cut down to this size, not refused.
constexpr std::int64_t kMaxPage = 1000;
// Compared with std::string::size(), so it counts bytes: a term in a multi-byte script reaches it
// with fewer than 256 characters.
constexpr std::size_t kMaxSearchTerm = 256;
// Serves twice in searchMessages: as the row limit of the query for one chat and as the cap on the
// combined result.
constexpr int kMaxSearchResults = 500;

// Reads the limit from position 2, shared by the three paged methods. 5000 becomes 1000, 50 stays
// 50, and 0 or a negative number is an invalid-params error.
std::int64_t pageLimit(const Json& params) {
  const std::int64_t limit = intParam(params, 2);
  if (limit < 1) throw ApiError("limit must be at least 1", rpc::kInvalidParams);
  return std::min(limit, kMaxPage);
}

// The id at position 0 is brought to canonical form before the lookup. Callers should go on with
// the returned chat's id, not the raw parameter, since stored rows are matched on the former.
Chat chatParam(Messenger& m, const Json& params) {
  return m.store().requireChat(messenger::canonicalChatId(textParam(params, 0)));
}

Json chatMessages(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = chatParam(m, params);
  const auto page = m.store().page(chat.id, textParam(params, 1), pageLimit(params));
  Json messages = Json::array();
  for (const auto& msg : page.messages) messages.push_back(m.store().messageJson(msg));
  // The cursor goes back to the caller, who passes it as parameter 1 to get the following page.
  return Json{{"cursor", page.cursor}, {"messages", std::move(messages)}};
}

Json chatPinnedMessages(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = chatParam(m, params);
  const auto page = m.store().pinnedPage(chat.id, textParam(params, 1), pageLimit(params));
  Json pinned = Json::array();
  for (const auto& msg : page.messages) pinned.push_back(m.store().pinnedJson(msg));
  return Json{{"cursor", page.cursor}, {"pinnedMessages", std::move(pinned)}};
}

// Takes the same chat, cursor and limit as chatMessages, so the same arguments select reactions by
// page. The answer is a bare list without a cursor; paging is driven by the cursor chatMessages
// returns.
Json emojiReactionsByChatId(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = chatParam(m, params);
  Json out = Json::array();
  for (const auto& r : m.store().reactionsOfPage(chat.id, textParam(params, 1), pageLimit(params)))
    out.push_back(messenger::ChatStore::reactionJson(r));
  return out;
}

// A message of a chat the profile is in, by id.
std::pair<Message, Chat> ownChatMessage(Messenger& m, const std::string& id) {
  // Deletion only flags the row, so a deleted message can still be found here and must be turned
  // away explicitly. Both cases give the same error.
  const auto msg = m.store().message(id);
  if (!msg || msg->deleted) throw ApiError("message not found");
  Chat chat = m.store().requireChat(msg->chatId);
  if (!m.store().isMember(chat, m.profile().chatKey)) throw ApiError("not a member of this chat");
  // The message is handed out as a copy: a caller that changes it has to write it back with
  // updateMessage.
  return {*msg, chat};
}

// Common start of the reaction, pin, delete and edit bodies; the handlers add their own keys
// before posting.
Json chatEnvelopeBody(const Chat& chat) { return Messenger::chatBody(chat); }

Json sendEmojiReaction(Backend& b, const Json& params) {
  Messenger m(b);
  const std::int64_t emojiId = intParam(params, 2);
  if (emojiId < 1 || emojiId > 6) throw ApiError("reaction must be 1 to 6", rpc::kInvalidParams);
  const auto [msg, chat] = ownChatMessage(m, textParam(params, 1));
  // The message was found by its id alone, so the chat named by the caller still has to be
  // compared with the one the message belongs to.
  if (msg.chatId != messenger::canonicalChatId(textParam(params, 0)))
    throw ApiError("message not found in this chat");
  // The id is derived from sender, message and emoji, so the same person repeating the same emoji
  // on one message arrives at the same id. The lookup below depends on that to notice a repeat.
  Reaction r{messenger::reactionId(m.profile().chatKey, msg.id, emojiId),
             chat.id,
             msg.id,
             m.profile().chatKey,
             emojiId,
             m.store().nextClock(chat)};
  // Sending it again would retract it on the other side.
  if (const auto existing = m.store().reaction(r.id)) {
    // A repeat answers with the reaction already stored, including its earlier clock, and neither
    // writes nor posts anything.
    return Json{{"emojiReactions", Json::array({messenger::ChatStore::reactionJson(*existing)})}};
  }
  (void)m.signingKey();
  // The signing key is asked for just before this and its value dropped: should that call throw,
  // it does so while nothing is stored or posted. The other sending methods keep the same order.
  m.store().insertReaction(r);
  Json body = chatEnvelopeBody(chat);
  body["messageId"] = msg.id;
  body["emojiId"] = emojiId;
  body["clock"] = r.clock;
  m.postToChat(chat, "reaction", body);
  return Json{{"emojiReactions", Json::array({messenger::ChatStore::reactionJson(r)})}};
}

Json sendEmojiReactionRetraction(Backend& b, const Json& params) {
  Messenger m(b);
  const auto r = m.store().reaction(textParam(params, 0));
  // Somebody else's reaction gets the same answer as one that doesn't exist.
  if (!r || r->from != m.profile().chatKey) throw ApiError("reaction not found");
  const Chat chat = m.store().requireChat(r->chatId);
  (void)m.signingKey();
  m.store().removeReaction(r->id);
  // A retraction travels as the same reaction again: the other side toggles.
  Json body = chatEnvelopeBody(chat);
  body["messageId"] = r->messageId;
  body["emojiId"] = r->emojiId;
  // A new clock value, not the one stored with the reaction, because this is a later event in the
  // chat than the reaction it takes back.
  body["clock"] = m.store().nextClock(chat);
  m.postToChat(chat, "reaction", body);
  return Json{{"emojiReactions", Json::array({messenger::ChatStore::reactionJson(*r, true)})}};
}

Json sendPinMessage(Backend& b, const Json& params) {
  Messenger m(b);
  const Json& req = param(params, 0);
  // The order of the tests matters: the object check comes before contains, and contains before
  // the index, because indexing a const Json with a missing key is not allowed.
  if (!req.is_object() || !req.contains("message_id") || !req["message_id"].is_string() ||
      !req.contains("pinned") || !req["pinned"].is_boolean()) {
    throw ApiError("pin needs \"message_id\" and \"pinned\"", rpc::kInvalidParams);
  }
  // Uses the membership check alone, not ownMessage, so a member can pin messages written by
  // others.
  auto [msg, chat] = ownChatMessage(m, req["message_id"].get<std::string>());
  const bool pinned = req["pinned"].get<bool>();
  (void)m.signingKey();
  const std::int64_t clock = m.store().nextClock(chat);
  // The clock doubles as the pin mark, with 0 meaning not pinned. With clock 42, pinning stores 42
  // and the profile's key; unpinning stores 0 and no key, yet the posted body still carries 42.
  msg.pinnedAt = pinned ? clock : 0;
  msg.pinnedBy = pinned ? m.profile().chatKey : std::string();
  m.store().updateMessage(msg);
  Json body = chatEnvelopeBody(chat);
  body["messageId"] = msg.id;
  body["pinned"] = pinned;
  body["clock"] = clock;
  m.postToChat(chat, "pin", body);
  return Json{{"pinMessages", Json::array({messenger::pinNotice(
                                  chat.id, msg.id, m.profile().chatKey, pinned, clock)})}};
}

// Adds authorship to the checks of ownChatMessage, for deleting and editing. The chat comes back
// through the reference, which is assigned only once all checks have passed.
Message ownMessage(Messenger& m, const std::string& id, Chat& chat) {
  auto [msg, c] = ownChatMessage(m, id);
  if (msg.from != m.profile().chatKey) throw ApiError("only one's own messages can be changed");
  // Refused even when the sender matches the profile.
  if (msg.contentType == messenger::kSystemMessageGroup)
    throw ApiError("a system message cannot be changed");
  chat = c;
  return msg;
}

Json deleteMessageAndSend(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat;
  Message msg = ownMessage(m, textParam(params, 0), chat);
  (void)m.signingKey();
  // The row stays in the table with this flag set; lookups and queries here skip it by testing the
  // flag. The pin is cleared along with it, and the reactions are removed separately below.
  msg.deleted = true;
  msg.pinnedAt = 0;
  msg.pinnedBy.clear();
  m.store().updateMessage(msg);
  m.store().removeReactionsOf(msg.id);
  Json body = chatEnvelopeBody(chat);
  body["messageId"] = msg.id;
  m.postToChat(chat, "delete", body);
  // The extra pair of braces makes removedMessages a list holding one object; without it the three
  // pairs would be taken as separate elements.
  return Json{
      {"removedMessages",
       Json::array(
           {{{"chatId", chat.id}, {"messageId", msg.id}, {"deletedBy", m.profile().chatKey}}})},
      {"chats", Json::array({m.store().chatJson(chat)})}};
}

Json editMessage(Backend& b, const Json& params) {
  Messenger m(b);
  const Json& req = param(params, 0);
  if (!req.is_object() || !req.contains("id") || !req["id"].is_string() || !req.contains("text") ||
      !req["text"].is_string()) {
    throw ApiError("edit needs \"id\" and \"text\"", rpc::kInvalidParams);
  }
  Chat chat;
  Message msg = ownMessage(m, req["id"].get<std::string>(), chat);
  const std::string text = req["text"].get<std::string>();
  // Checked before anything is written, so an edit can't be used to blank a message.
  if (text.empty()) throw ApiError("message text is empty");
  (void)m.signingKey();
  msg.text = text;
  // Keeps the edit time later than the sending time even if the local clock runs behind: with a
  // timestamp of 1000 and a current time of 900 the result is 1001.
  msg.editedAt = std::max(messenger::nowMillis(), msg.timestamp + 1);
  m.store().updateMessage(msg);
  Json body = chatEnvelopeBody(chat);
  body["messageId"] = msg.id;
  body["text"] = text;
  body["editedAt"] = msg.editedAt;
  m.postToChat(chat, "edit", body);
  return Json{{"messages", Json::array({m.store().messageJson(msg)})},
              {"chats", Json::array({m.store().chatJson(chat)})}};
}

Json reSendChatMessage(Backend& b, const Json& params) {
  Messenger m(b);
  m.resend(textParam(params, 0));
  return nullptr;
}

Json messageByMessageId(Backend& b, const Json& params) {
  Messenger m(b);
  const auto msg = m.store().message(textParam(params, 0));
  // An unknown or deleted message is answered with an empty id instead of an error, unlike in the
  // methods that change messages.
  if (!msg || msg->deleted) return Json{{"id", ""}};
  return m.store().messageJson(*msg);
}

Json firstUnseenMessageId(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = chatParam(m, params);
  // Ascending cursor order with a limit of one gives the oldest unseen message. Deleted rows are
  // left out so that the answer never points at a message that is no longer shown. If nothing is
  // unseen the result is an empty text.
  auto st = m.store().db().prepare(
      "SELECT id FROM chat_messages WHERE owner = ? AND chat_id = ? AND seen = 0 AND deleted = 0 "
      "ORDER BY cursor LIMIT 1");
  st.bind(1, m.profile().keyUid).bind(2, chat.id);
  return st.step() ? Json(st.text(0)) : Json("");
}

Json markAllRead(Backend& b, const Json& params) {
  Messenger m(b);
  Chat chat = chatParam(m, params);
  // The seen flags, the chat's read mark and the activity center entries are committed together,
  // so they don't drift apart.
  Transaction tx(m.store().db());
  m.store()
      .db()
      .prepare("UPDATE chat_messages SET seen = 1 WHERE owner = ? AND chat_id = ? AND seen = 0")
      .bind(1, m.profile().keyUid)
      .bind(2, chat.id)
      .run();
  // Moves the read mark up to the newest clock the loaded chat knows.
  chat.readAtClock = chat.lastClock;
  m.store().saveChat(chat);
  const Json read = activity_center::markChatRead(b, chat.id);
  tx.commit();
  // Pushed only after the commit, so listeners are not told of a change that might still fail to
  // be stored.
  activity_center::pushAll(b, read);
  return nullptr;
}

Json markMessagesSeen(Backend& b, const Json& params) {
  Messenger m(b);
  const Chat chat = chatParam(m, params);
  const Json& ids = param(params, 1);
  if (!ids.is_array()) throw ApiError("message ids must be a list", rpc::kInvalidParams);
  std::int64_t count = 0;
  std::int64_t withMentions = 0;
  std::vector<std::string> seen;
  Transaction tx(m.store().db());
  for (const auto& id : ids) {
    if (!id.is_string()) throw ApiError("message ids must be texts", rpc::kInvalidParams);
    auto msg = m.store().message(id.get<std::string>());
    // Unknown ids and ids from another chat are passed over without an error; only an entry that
    // isn't a text fails the call, and it does so before the commit.
    if (!msg || msg->chatId != chat.id) continue;
    // Collected before the seen test, so the activity center is also updated for messages that
    // were already seen. Given an unseen mention A, a seen B and a C from another chat, this list
    // holds A and B while count and countWithMentions are both 1.
    seen.push_back(msg->id);
    // Only what really changes is counted.
    if (msg->seen) continue;
    msg->seen = true;
    m.store().updateMessage(*msg);
    ++count;
    if (msg->mentioned) ++withMentions;
  }
  const Json read = activity_center::markMessagesRead(b, seen);
  tx.commit();
  activity_center::pushAll(b, read);
  return Json{{"count", count}, {"countWithMentions", withMentions}};
}

// LIKE pattern of a plain term: its own %, _ and \ match only themselves.
std::string likePattern(const std::string& term) {
  std::string out = "%";
  for (const char c : term) {
    // The backslash must stay in step with the ESCAPE clause in searchMessages. The term 50%_a
    // becomes %50\%\_a%, where only the outer percent signs are wildcards.
    if (c == '%' || c == '_' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('%');
  return out;
}

Json searchMessages(Backend& b, const Json& params) {
  Messenger m(b);
  const Json& communityIds = param(params, 0);
  const Json& chatIds = param(params, 1);
  const std::string term = textParam(params, 2);
  const bool caseSensitive = rpc::boolParam(params, 3);
  if (!communityIds.is_array() || !chatIds.is_array())
    throw ApiError("community and chat ids must be lists", rpc::kInvalidParams);
  if (term.empty()) throw ApiError("the search term is empty");
  if (term.size() > kMaxSearchTerm) throw ApiError("the search term is too long");
  std::vector<std::string> chats;
  for (const auto& id : chatIds) {
    if (!id.is_string()) throw ApiError("chat ids must be texts", rpc::kInvalidParams);
    chats.push_back(messenger::canonicalChatId(id.get<std::string>()));
  }
  // A community id stands for every channel of it that holds messages: a
  // channel's id is the community's id followed by the channel's own.
  for (const auto& id : communityIds) {
    if (!id.is_string()) throw ApiError("community ids must be texts", rpc::kInvalidParams);
    const std::string community = id.get<std::string>();
    // An empty prefix would match every chat id in the query below and widen the search to all
    // chats of the profile.
    if (community.empty()) continue;
    // The prefix is compared with substr, not LIKE, so wildcard characters in an id have no
    // special meaning. The strict length test leaves out a chat whose id equals the community id:
    // 0xab selects 0xab01 but not 0xab itself.
    auto st = m.store().db().prepare(
        "SELECT DISTINCT chat_id FROM chat_messages WHERE owner = ? AND "
        "length(chat_id) > length(?) AND substr(chat_id, 1, length(?)) = ? ORDER BY chat_id");
    st.bind(1, m.profile().keyUid).bind(2, community).bind(3, community).bind(4, community);
    while (st.step()) {
      std::string chatId = st.text(0);
      // A channel may also have been named directly in the chat list; adding it again would return
      // its messages twice.
      if (std::find(chats.begin(), chats.end(), chatId) == chats.end()) chats.push_back(chatId);
    }
  }
  Json found = Json::array();
  for (const auto& chatId : chats) {
    // Only the comparison differs between the two modes: instr matches case exactly, while
    // SQLite's LIKE by default ignores it for ASCII letters. Both variants keep four placeholders
    // in the same order, so one bind chain serves them.
    const std::string sql = std::string(
                                "SELECT id FROM chat_messages WHERE owner = ? AND chat_id = ? AND "
                                "deleted = 0 AND content_type IN (1, 2, 4, 7) AND ") +
                            (caseSensitive ? "instr(text, ?) > 0" : "text LIKE ? ESCAPE '\\'") +
                            " ORDER BY cursor DESC LIMIT ?";
    auto st = m.store().db().prepare(sql);
    st.bind(1, m.profile().keyUid)
        .bind(2, chatId)
        .bind(3, caseSensitive ? term : likePattern(term))
        .bind(4, static_cast<std::int64_t>(kMaxSearchResults));
    // The ids are read out completely first, so the statement is no longer being stepped when the
    // messages are loaded.
    std::vector<std::string> ids;
    while (st.step()) ids.push_back(st.text(0));
    for (const auto& id : ids) {
      // The cap spans all chats: if the first gives 300 hits and the second 400, only the newest
      // 200 of the second are kept. Results stay grouped by chat in list order, newest first
      // within each, and are not merged by time.
      if (found.size() >= static_cast<std::size_t>(kMaxSearchResults)) break;
      found.push_back(m.store().messageJson(*m.store().message(id)));
    }
  }
  return Json{{"messages", std::move(found)}};
}

}  // namespace

// Binds the method names callers use to the handlers above, which all take the backend and the
// parameter list and return Json. The keys are the outside contract: a handler can be renamed
// freely, a key can't without breaking callers.
void addMessageMethods(RpcTable& t) {
  t["zuvoext_chatMessages"] = chatMessages;
  t["zuvoext_chatPinnedMessages"] = chatPinnedMessages;
  t["zuvoext_emojiReactionsByChatID"] = emojiReactionsByChatId;
  t["zuvoext_sendEmojiReaction"] = sendEmojiReaction;
  t["zuvoext_sendEmojiReactionRetraction"] = sendEmojiReactionRetraction;
  t["zuvoext_sendPinMessage"] = sendPinMessage;
  t["zuvoext_deleteMessageAndSend"] = deleteMessageAndSend;
  t["zuvoext_editMessage"] = editMessage;
  t["zuvoext_reSendChatMessage"] = reSendChatMessage;
  t["zuvoext_messageByMessageID"] = messageByMessageId;
  t["zuvoext_firstUnseenMessageID"] = firstUnseenMessageId;
  t["zuvoext_markAllRead"] = markAllRead;
  t["zuvoext_markMessagesSeen"] = markMessagesSeen;
  t["zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm"] = searchMessages;
}

}  // namespace velkor::standin
