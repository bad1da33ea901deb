// Message methods: paging by cursor, reactions and pins, edits and deletion
// of one's own messages, read marks, search and the parsed text.
#include <set>

#include "messenger_fixture.h"
#include "velkor_keys/chat_key.h"

namespace velkor::test {
namespace {

// Tests on top of the messenger fixture. generate() fills the store with made-up chats, pageAll()
// reads one back through the RPC, and the tests compare the two; the remaining tests trade single
// messages with made-up peers.
class MessageRpcTest : public MessengerTest {
 protected:
  // Generated chats in the logged-in profile's store.
  Json generate(int chats, int messages, int unread = 5, int seed = 7) {
    // The options travel as one JSON string. The seed is passed on because the same seed has to
    // give the same chats again, which a test below checks.
    const Json out = takeJson(VelkorTestGenerateChats(
        Json{{"chats", chats}, {"messages", messages}, {"unread", unread}, {"seed", seed}}
            .dump()
            .c_str()));
    // EXPECT rather than ASSERT: a fatal GoogleTest assertion returns without a value, which does
    // not compile in a method that returns Json. A failed call is therefore noted and the test
    // runs on, so callers assert on the sizes they get.
    EXPECT_FALSE(out.contains("error")) << out.dump();
    return out;
  }

  // Pages a chat back to its start; checks the cursor rules on the way and
  // keeps the few fields the tests look at.
  std::vector<Json> pageAll(const std::string& chatId, int limit) {
    std::vector<Json> all;
    // An empty cursor asks for the newest page; each later round hands back the cursor the page
    // before it answered with.
    std::string cursor;
    // Bounds the loop so that a cursor which never comes back empty ends in a failed test and not
    // a hang. The largest use, 50,000 messages by 40, takes 1,250 rounds.
    for (int guard = 0; guard < 100000; ++guard) {
      const Json page = rpcResult("zuvoext_chatMessages", {chatId, cursor, limit});
      const Json& list = page["messages"];
      EXPECT_LE(list.size(), static_cast<std::size_t>(limit));
      for (const auto& m : list) {
        all.push_back({{"id", m["id"]},
                       {"clock", m["clock"]},
                       {"chatId", m["chatId"]},
                       {"from", m["from"]},
                       {"responseTo", m["responseTo"]},
                       {"mentioned", m["mentioned"]}});
      }
      const std::string next = page["cursor"];
      // An empty cursor means the start of the chat is reached. The check for a full page comes
      // after this break because the last page may be short: 100 messages by 40 come as 40, 40 and
      // 20.
      if (next.empty()) break;
      EXPECT_EQ(list.size(), static_cast<std::size_t>(limit));
      // Cursors are compared as strings and have to fall from page to page. The first round is let
      // through since its empty cursor sorts below any other string.
      EXPECT_TRUE(cursor.empty() || next < cursor);
      cursor = next;
    }
    return all;
  }
};

// Builds the cursor expected for a message: its clock padded with zeros to 64 digits, then its id.
// The padding makes string order agree with number order: unpadded, "10" would sort before "9".
// Messages with equal clocks are told apart by the id.
std::string cursorOf(const Json& m) {
  // Room for the 64 digits and the closing zero byte.
  char digits[72];
  std::snprintf(digits, sizeof digits, "%064lld",
                static_cast<long long>(m["clock"].get<std::int64_t>()));
  return std::string(digits) + m["id"].get<std::string>();
}

TEST_F(MessageRpcTest, PagingAThousandMessagesByFortyYieldsEachOnceNewestFirst) {
  const Json made = generate(1, 1000);
  const std::string chat = made["chats"][0]["id"];
  const auto all = pageAll(chat, 40);
  ASSERT_EQ(all.size(), 1000u);
  std::set<std::string> ids;
  // Two checks work together here. Strictly falling cursors prove newest first and no repeated
  // neighbour; the set of ids would also catch one message listed twice under different clocks,
  // which the cursors alone would let pass.
  for (std::size_t i = 0; i < all.size(); ++i) {
    ids.insert(all[i]["id"]);
    EXPECT_EQ(all[i]["chatId"], chat);
    if (i > 0) {
      EXPECT_LT(cursorOf(all[i]), cursorOf(all[i - 1]));
    }
  }
  EXPECT_EQ(ids.size(), 1000u);
  // The cursor of a page is its oldest message's while older ones remain.
  const Json first = rpcResult("zuvoext_chatMessages", {chat, "", 40});
  // Index 39 is the fortieth and so the oldest message of a page of 40.
  EXPECT_EQ(first["cursor"], cursorOf(first["messages"][39]));
  // all[959] is the 960th message, so exactly 40 older ones remain. The page is full and yet its
  // cursor must be empty: the end is told by what remains, not by a short page. It also shows that
  // the message a cursor names is not repeated.
  const Json last = rpcResult("zuvoext_chatMessages", {chat, cursorOf(all[959]), 40});
  EXPECT_EQ(last["messages"].size(), 40u);
  EXPECT_EQ(last["cursor"], "");
  // A limit of zero is refused with the JSON-RPC code for invalid params, while an unknown chat is
  // told by its message.
  EXPECT_EQ(rpc("zuvoext_chatMessages", {chat, "", 0})["error"]["code"], -32602);
  EXPECT_EQ(rpc("zuvoext_chatMessages", {"0xnochat", "", 10})["error"]["message"],
            "chat not found");
}

TEST_F(MessageRpcTest, FiftyThousandMessagesPageBackCleanly) {
  const Json made = generate(1, 50000, 20);
  const std::string chat = made["chats"][0]["id"];
  const auto all = pageAll(chat, 40);
  ASSERT_EQ(all.size(), 50000u);
  std::set<std::string> ids;
  for (const auto& m : all) ids.insert(m["id"]);
  EXPECT_EQ(ids.size(), 50000u);
  const Json groups = rpcResult("chat_getChannelGroups");
  // Still the 20 unread it was generated with: paging through the whole chat marks nothing as
  // seen.
  EXPECT_EQ(groups[me.chatPublicKey]["chats"][chat]["unviewedMessagesCount"], 20);
}

TEST_F(MessageRpcTest, GeneratedChatsHaveRepliesMentionsReactionsPinsAndUnread) {
  const Json made = generate(3, 120, 6, 11);
  ASSERT_EQ(made["chats"].size(), 3u);
  const std::string chat = made["chats"][1]["id"];
  const auto all = pageAll(chat, 40);
  ASSERT_EQ(all.size(), 120u);
  int replies = 0, mentions = 0, mine = 0;
  for (const auto& m : all) {
    // A comparison or flag adds 0 or 1, so each sum counts the messages it holds for.
    replies += !m["responseTo"].get<std::string>().empty();
    mentions += m["mentioned"].get<bool>();
    mine += m["from"] == me.chatPublicKey;
  }
  EXPECT_GT(replies, 0);
  EXPECT_GT(mentions, 0);
  // One message in three is the profile's own: 40 of 120. The other kinds are checked just for
  // being there, as their numbers follow from the seed.
  EXPECT_EQ(mine, 40);
  EXPECT_FALSE(rpcResult("zuvoext_emojiReactionsByChatID", {chat, "", 40}).empty());
  EXPECT_FALSE(rpcResult("zuvoext_chatPinnedMessages", {chat, "", 40})["pinnedMessages"].empty());
  const Json groups = rpcResult("chat_getChannelGroups");
  EXPECT_EQ(groups[me.chatPublicKey]["chats"].size(), 3u);
  EXPECT_GT(groups[me.chatPublicKey]["chats"][chat]["unviewedMessagesCount"].get<int>(), 0);
  // The same seed gives the same chats.
  EXPECT_EQ(generate(3, 120, 6, 11)["chats"], made["chats"]);
  // Generating the same chats again replaces rather than adds: the chat still has 120 messages,
  // not 240.
  EXPECT_EQ(pageAll(chat, 40).size(), 120u);
}

TEST_F(MessageRpcTest, GeneratingWorksOnADataFolderBeforeTheAppOpensIt) {
  // A data folder with a profile, closed again as the app would find it.
  Free(Logout());
  VelkorTestReset();
  // With nobody logged in, the folder is named in the call. The generator finds the profile in it
  // by itself and reports its key uid, which has to be the fixture's.
  const Json out = takeJson(VelkorTestGenerateChats(
      Json{{"dataDir", dir->str()}, {"chats", 2}, {"messages", 30}}.dump().c_str()));
  ASSERT_FALSE(out.contains("error")) << out.dump();
  EXPECT_EQ(out["keyUid"], me.keyUid);
  // Now the "app" opens it and logs in.
  (void)takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  const std::string account = Json{{"key-uid", me.keyUid}}.dump();
  const Json login = takeJson(LoginWithConfig(const_cast<char*>(account.c_str()),
                                              const_cast<char*>(me.hashedPassword.c_str()),
                                              const_cast<char*>("{}")));
  // A login that works answers with an empty "error", so the whole object is compared. The
  // generator's answer has no such key on success, which is why contains() is enough there.
  ASSERT_EQ(login, (Json{{"error", ""}}));
  const Json chats = rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"];
  EXPECT_EQ(chats.size(), 2u);
  EXPECT_EQ(pageAll(out["chats"][0]["id"], 40).size(), 30u);
  EXPECT_TRUE(
      takeJson(VelkorTestGenerateChats("{\"dataDir\": \"\", \"chats\": -1}")).contains("error"));
}

TEST_F(MessageRpcTest, ReactionsTheirRetractionAndTheirPages) {
  const std::string carol = peerKey("Carol");
  const Json m = sendText(carol, "react to me")["messages"][0];
  const Json added = rpcResult("zuvoext_sendEmojiReaction", {carol, m["id"], 3});
  ASSERT_EQ(added["emojiReactions"].size(), 1u);
  const Json& r = added["emojiReactions"][0];
  EXPECT_EQ(r["messageId"], m["id"]);
  EXPECT_EQ(r["emojiId"], 3);
  EXPECT_EQ(r["from"], me.chatPublicKey);
  EXPECT_EQ(r["chatId"], carol);
  // Adding it again changes nothing and sends nothing.
  EXPECT_EQ(rpcResult("zuvoext_sendEmojiReaction", {carol, m["id"], 3})["emojiReactions"][0]["id"],
            r["id"]);
  const Json page = rpcResult("zuvoext_emojiReactionsByChatID", {carol, "", 20});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]["id"], r["id"]);
  (void)rpcResult("zuvoext_sendEmojiReactionRetraction", Json::array({r["id"]}));
  // With the reaction gone the answer is an empty array, not null.
  EXPECT_EQ(rpcResult("zuvoext_emojiReactionsByChatID", {carol, "", 20}), Json::array());
  EXPECT_EQ(rpc("zuvoext_sendEmojiReaction", {carol, m["id"], 7})["error"]["code"], -32602);
  EXPECT_EQ(rpc("zuvoext_sendEmojiReactionRetraction", {"0xnone"})["error"]["message"],
            "reaction not found");
  // The peer got the reaction twice: the second is the retraction.
  const Json inbox = peerAct({{"peer", "Carol"}, {"act", "inbox"}});
  int reactions = 0;
  for (const auto& e : inbox["envelopes"]) reactions += e["kind"] == "reaction";
  // One for the first reaction and one for the retraction. Had the repeated reaction been sent
  // too, there would be three; the refused calls add nothing either.
  EXPECT_EQ(reactions, 2);
}

TEST_F(MessageRpcTest, PinAnswersPinnedAndUnpinAnswersWithoutIt) {
  const std::string carol = peerKey("Carol");
  const Json m = sendText(carol, "pin me")["messages"][0];
  const Json pin = rpcResult("zuvoext_sendPinMessage",
                             {{{"message_id", m["id"]}, {"pinned", true}, {"chat_id", carol}}});
  ASSERT_EQ(pin["pinMessages"].size(), 1u);
  EXPECT_EQ(pin["pinMessages"][0]["from"], me.chatPublicKey);
  EXPECT_EQ(pin["pinMessages"][0]["pinned"], true);
  const Json pinned = rpcResult("zuvoext_chatPinnedMessages", {carol, "", 40});
  ASSERT_EQ(pinned["pinnedMessages"].size(), 1u);
  EXPECT_EQ(pinned["pinnedMessages"][0]["message"]["id"], m["id"]);
  EXPECT_EQ(pinned["pinnedMessages"][0]["pinnedBy"], me.chatPublicKey);
  EXPECT_GT(pinned["pinnedMessages"][0]["pinnedAt"].get<std::int64_t>(), 0);
  EXPECT_EQ(pinned["cursor"], "");
  const Json unpin = rpcResult("zuvoext_sendPinMessage",
                               {{{"message_id", m["id"]}, {"pinned", false}, {"chat_id", carol}}});
  EXPECT_EQ(unpin["pinMessages"][0]["from"], me.chatPublicKey);
  // Unpinning is told by leaving the "pinned" key out, not by setting it to false.
  EXPECT_FALSE(unpin["pinMessages"][0].contains("pinned"));
  EXPECT_EQ(rpcResult("zuvoext_chatPinnedMessages", {carol, "", 40})["pinnedMessages"],
            Json::array());
}

TEST_F(MessageRpcTest, OnlyOwnMessagesAreEditedOrDeleted) {
  const std::string carol = peerKey("Carol");
  const Json mine = sendText(carol, "typo hre")["messages"][0];
  const Json edited =
      rpcResult("zuvoext_editMessage",
                {{{"id", mine["id"]}, {"text", "typo **here**"}, {"content-type", 1}}});
  const Json& e = edited["messages"][0];
  EXPECT_GT(e["editedAt"].get<std::int64_t>(), 0);
  EXPECT_EQ(e["text"], "typo **here**");
  // The edited text is parsed anew: child 0 is the plain "typo " and child 1 the strong "here".
  EXPECT_EQ(e["parsedText"][0]["children"][1], (Json{{"type", "strong"}, {"literal", "here"}}));
  EXPECT_EQ(edited["chats"][0]["id"], carol);

  const Json theirs = peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "not yours"}});
  // Brings Carol's message into the store. Before that the calls below could not fail for the
  // reason tested, that the message belongs to somebody else.
  VelkorTestFlushRelay();
  EXPECT_EQ(
      rpc("zuvoext_editMessage",
          {{{"id", theirs["messageId"]}, {"text", "x"}, {"content-type", 1}}})["error"]["message"],
      "only one's own messages can be changed");
  EXPECT_EQ(
      rpc("zuvoext_deleteMessageAndSend", Json::array({theirs["messageId"]}))["error"]["message"],
      "only one's own messages can be changed");

  // Json::array is spelled out because a brace list around a single Json value can be taken as a
  // copy of that value instead of an array holding it.
  const Json removed = rpcResult("zuvoext_deleteMessageAndSend", Json::array({mine["id"]}));
  ASSERT_EQ(removed["removedMessages"].size(), 1u);
  EXPECT_EQ(removed["removedMessages"][0]["chatId"], carol);
  EXPECT_EQ(removed["removedMessages"][0]["messageId"], mine["id"]);
  // Asking for a deleted message is no error: the answer is an object with an empty id. Deleting
  // it a second time is one, as checked below.
  EXPECT_EQ(rpcResult("zuvoext_messageByMessageID", Json::array({mine["id"]})), (Json{{"id", ""}}));
  EXPECT_EQ(rpcResult("zuvoext_chatMessages", {carol, "", 20})["messages"].size(), 1u);
  EXPECT_EQ(rpc("zuvoext_deleteMessageAndSend", Json::array({mine["id"]}))["error"]["message"],
            "message not found");
}

TEST_F(MessageRpcTest, ReadMarksCountWhatReallyChanged) {
  const std::string carol = peerKey("Carol");
  const std::string a =
      peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "one"}})["messageId"];
  const std::string b = peerAct({{"peer", "Carol"},
                                 {"act", "message"},
                                 {"text", "@" + me.chatPublicKey + " two"}})["messageId"];
  const std::string c =
      peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "three"}})["messageId"];
  VelkorTestFlushRelay();
  const Json chat = rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][carol];
  EXPECT_EQ(chat["unviewedMessagesCount"], 3);
  EXPECT_EQ(chat["unviewedMentionsCount"], 1);
  EXPECT_EQ(rpcResult("zuvoext_firstUnseenMessageID", {carol}), a);
  // The unknown id is passed over. Of the two that change, just b mentions the profile, hence 2
  // and 1; the same call again changes nothing and counts 0.
  EXPECT_EQ(rpcResult("zuvoext_markMessagesSeen", {carol, {a, b, "0xnone"}}),
            (Json{{"count", 2}, {"countWithMentions", 1}}));
  EXPECT_EQ(rpcResult("zuvoext_markMessagesSeen", {carol, {a, b}}),
            (Json{{"count", 0}, {"countWithMentions", 0}}));
  EXPECT_EQ(rpcResult("zuvoext_firstUnseenMessageID", {carol}), c);
  // Answers null, with no counts. It clears c, the one message still unseen.
  EXPECT_EQ(rpcResult("zuvoext_markAllRead", {carol}), nullptr);
  EXPECT_EQ(rpcResult("zuvoext_firstUnseenMessageID", {carol}), "");
  EXPECT_EQ(
      rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][carol]["unviewedMessagesCount"],
      0);
  // Own messages never count as unseen.
  sendText(carol, "mine");
  EXPECT_EQ(rpcResult("zuvoext_firstUnseenMessageID", {carol}), "");
}

TEST_F(MessageRpcTest, SearchIsPlainTextWithPatternCharactersEscaped) {
  const std::string carol = peerKey("Carol");
  for (const char* text : {"50% off", "500 off", "a_b", "axb", "Back\\slash", "CASE matters"})
    sendText(carol, text);
  struct Case {
    const char* term;
    bool caseSensitive;
    std::vector<std::string> found;
  };
  // Were the pattern characters live, "50%" would also find "500 off" and "a_b" would also find
  // "axb". The last case fixes the order as well: "500 off" was sent later and comes first.
  const Case cases[] = {
      {"50%", false, {"50% off"}},
      {"a_b", false, {"a_b"}},
      {"\\s", false, {"Back\\slash"}},
      {"case", false, {"CASE matters"}},
      {"case", true, {}},
      {"CASE", true, {"CASE matters"}},
      {"off", false, {"500 off", "50% off"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    const Json result = rpcResult("zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
                                  {Json::array(), {carol}, c.term, c.caseSensitive});
    std::vector<std::string> texts;
    for (const auto& m : result["messages"]) texts.push_back(m["text"]);
    EXPECT_EQ(texts, c.found);
  }
  // A term of 300 characters is refused, and so is an empty one below; neither is answered with an
  // empty list.
  EXPECT_TRUE(rpc("zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
                  {Json::array(), {carol}, std::string(300, 'x'), false})
                  .contains("error"));
  EXPECT_TRUE(rpc("zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm",
                  {Json::array(), {carol}, "", false})
                  .contains("error"));
}

struct ParsedCase {
  const char* text;
  Json parsedText;
  Json links;
  int lineCount;
};

TEST_F(MessageRpcTest, ParsedTextTable) {
  const std::string carol = peerKey("Carol");
  const std::string key = me.chatPublicKey;
  // Plain text is a node whose type is the empty string.
  const auto plain = [](const char* s) { return Json{{"type", ""}, {"literal", s}}; };
  const auto node = [](const char* type, const std::string& literal) {
    return Json{{"type", type}, {"literal", literal}};
  };
  const auto para = [](Json children) {
    return Json{{"type", "paragraph"}, {"children", std::move(children)}};
  };
  // A blank line splits paragraphs while a single line break stays inside one. lineCount is the
  // line breaks plus one, so "one\n\ntwo" has 3 lines, and a code block's fences count too. The
  // last two cases hold marks that must stay plain text: underscores and stars inside words or
  // numbers, and an @ in the middle of a word.
  const ParsedCase cases[] = {
      {.text = "one\n\ntwo",
       .parsedText = Json::array({para({plain("one")}), para({plain("two")})}),
       .links = Json::array(),
       .lineCount = 3},
      {.text = "a\nb",
       .parsedText = Json::array({para({plain("a\nb")})}),
       .links = Json::array(),
       .lineCount = 2},
      {.text = "`x` **b** *i* ***bi*** ~~d~~",
       .parsedText = Json::array(
           {para({node("code", "x"), plain(" "), node("strong", "b"), plain(" "), node("emph", "i"),
                  plain(" "), node("strong-emph", "bi"), plain(" "), node("del", "d")})}),
       .links = Json::array(),
       .lineCount = 1},
      {.text = "see https://github.com/x.",
       .parsedText = Json::array({para({plain("see "),
                                        {{"type", "link"},
                                         {"literal", "https://github.com/x"},
                                         {"destination", "https://github.com/x"}},
                                        plain(".")})}),
       .links = Json::array({"https://github.com/x"}),
       .lineCount = 1},
      {.text = "hi @0x00001 and #general",
       .parsedText = Json::array({para({plain("hi "), node("mention", "0x00001"), plain(" and "),
                                        node("velkor-tag", "general")})}),
       .links = Json::array(),
       .lineCount = 1},
      {.text = "> quoted\nnot",
       .parsedText = Json::array({{{"type", "blockquote"},
                                   {"literal", "quoted"},
                                   {"children", Json::array({para({plain("quoted")})})}},
                                  para({plain("not")})}),
       .links = Json::array(),
       .lineCount = 2},
      {.text = "```\ncode *here*\n```",
       .parsedText = Json::array({node("codeblock", "code *here*")}),
       .links = Json::array(),
       .lineCount = 3},
      {.text = "snake_case_name and 2*3*4",
       .parsedText = Json::array({para({plain("snake_case_name and 2*3*4")})}),
       .links = Json::array(),
       .lineCount = 1},
      {.text = "mail@0x00001x",
       .parsedText = Json::array({para({plain("mail@0x00001x")})}),
       .links = Json::array(),
       .lineCount = 1},
  };
  // Each text is really sent, and the parsed form is read from the answer to the sender.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Json m = sendText(carol, c.text)["messages"][0];
    EXPECT_EQ(m["parsedText"], c.parsedText);
    EXPECT_EQ(m["links"], c.links);
    EXPECT_EQ(m["lineCount"], c.lineCount);
  }
  // Mentions of the profile, in both key forms, mark a peer's message.
  const std::string compressed = keys::compressChatKey(key);
  // The third text names neither key form, yet "@0x00001" marks the message as well. It is wrapped
  // in std::string because all elements of a braced list in a range-for need one type.
  for (const std::string& text :
       {"@" + key + " hi", "hey @" + compressed, std::string("@0x00001")}) {
    SCOPED_TRACE(text);
    const Json sent = peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", text}});
    VelkorTestFlushRelay();
    EXPECT_EQ(
        rpcResult("zuvoext_messageByMessageID", Json::array({sent["messageId"]}))["mentioned"],
        true);
  }
  const Json other =
      peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "@" + peerKey("Dave")}});
  VelkorTestFlushRelay();
  const Json m = rpcResult("zuvoext_messageByMessageID", Json::array({other["messageId"]}));
  // The mention of Dave is parsed as a mention node, but the flag stays false: it tells whether
  // this profile is meant, not whether anybody is.
  EXPECT_EQ(m["mentioned"], false);
  EXPECT_EQ(m["parsedText"][0]["children"][0]["type"], "mention");
}

TEST_F(MessageRpcTest, RepliesToOwnMessagesAreMarkedReplied) {
  const std::string carol = peerKey("Carol");
  const Json mine = sendText(carol, "mine")["messages"][0];
  const Json sent =
      peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "re"}, {"responseTo", mine["id"]}});
  VelkorTestFlushRelay();
  const Json reply = rpcResult("zuvoext_messageByMessageID", Json::array({sent["messageId"]}));
  // The peer sent just the id it answers; the flag and the quoted text are there once the reply is
  // read back here.
  EXPECT_EQ(reply["replied"], true);
  EXPECT_EQ(reply["quotedMessage"]["text"], "mine");
  EXPECT_EQ(reply["id"], sent["messageId"]);
}

}  // namespace
}  // namespace velkor::test
