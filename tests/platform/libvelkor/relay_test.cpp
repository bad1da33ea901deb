// Two profiles through the relay: A is this process, B a standin_peer process
// over its own data folder and the same relay folder.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "messenger_fixture.h"
#include "support/wait_until.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

namespace velkor::test {
namespace {

class RelayTest : public MessengerWithBobTest {
 protected:
  // The newest "messages.new" event A saw, after flushing the relay.
  Json lastNewsOfA(std::size_t count) {
    VelkorTestFlushRelay();
    const auto news = SignalRecorder::instance().waitFor("messages.new", count);
    EXPECT_GE(news.size(), count);
    return news.empty() ? Json() : news.back().json["event"];
  }
  // The `count`-th "messages.new" event B saw.
  Json newsOfB(std::size_t count) {
    const auto news = bob->signalsOf("messages.new", count);
    EXPECT_GE(news.size(), count);
    return news.size() >= count ? news[count - 1]["event"] : Json();
  }
  Json bobSends(const std::string& text, const std::string& responseTo = "") {
    return bob->rpcResult("zuvoext_sendChatMessage", {{{"chatId", me.chatPublicKey},
                                                       {"text", text},
                                                       {"responseTo", responseTo},
                                                       {"ensName", ""},
                                                       {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                       {"contentType", 1},
                                                       {"communityId", ""}}})["messages"][0];
  }
};

std::set<std::string> keysOf(const Json& event) {
  std::set<std::string> out;
  for (const auto& [k, v] : event.items()) out.insert(k);
  return out;
}

TEST_F(RelayTest, MessageReachesThePeerWhoseReceiptMarksItDelivered) {
  const Json sent = sendText(bob->chatKey, "hello Bob")["messages"][0];
  const Json news = newsOfB(1);
  EXPECT_EQ(keysOf(news), (std::set<std::string>{"messages", "chats", "contacts"}));
  const Json& m = news["messages"][0];
  // B knows the chat by A's key.
  EXPECT_EQ(m["id"], sent["id"]);
  EXPECT_EQ(m["chatId"], me.chatPublicKey);
  EXPECT_EQ(m["localChatId"], me.chatPublicKey);
  EXPECT_EQ(m["from"], me.chatPublicKey);
  EXPECT_EQ(m["text"], "hello Bob");
  EXPECT_EQ(m["clock"], sent["clock"]);
  EXPECT_EQ(m["seen"], false);
  EXPECT_EQ(m["outgoingDuduve"], "");
  EXPECT_EQ(news["chats"][0]["id"], me.chatPublicKey);
  EXPECT_EQ(news["chats"][0]["active"], true);
  EXPECT_EQ(news["chats"][0]["unviewedMessagesCount"], 1);
  EXPECT_EQ(news["chats"][0]["name"], "Alice");
  EXPECT_EQ(news["contacts"][0]["displayName"], "Alice");

  VelkorTestFlushRelay();
  const auto delivered = SignalRecorder::instance().waitFor("message.delivered");
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].json["event"],
            (Json{{"chatID", bob->chatKey}, {"messageID", sent["id"]}}));
  EXPECT_EQ(rpcResult("zuvoext_messageByMessageID", Json::array({sent["id"]}))["outgoingDuduve"],
            "delivered");
  // B's copy is stored and counted: it pages and marks like any other.
  const Json page = bob->rpcResult("zuvoext_chatMessages", {me.chatPublicKey, "", 20});
  EXPECT_EQ(page["messages"][0]["id"], sent["id"]);
  EXPECT_EQ(bob->rpcResult("zuvoext_markMessagesSeen", {me.chatPublicKey, {sent["id"]}}),
            (Json{{"count", 1}, {"countWithMentions", 0}}));
}

TEST_F(RelayTest, ReplyReactionRetractionEditPinUnpinAndDeleteArriveAsTheirSignals) {
  const Json mine = sendText(bob->chatKey, "question")["messages"][0];
  (void)newsOfB(1);
  VelkorTestFlushRelay();
  SignalRecorder::instance().clear();

  // Reply.
  const Json reply = bobSends("answer", mine["id"]);
  Json ev = lastNewsOfA(1);
  EXPECT_EQ(keysOf(ev), (std::set<std::string>{"messages", "chats", "contacts",
                                               "activityCenterNotifications"}));
  EXPECT_EQ(ev["activityCenterNotifications"][0]["type"], 4);
  EXPECT_EQ(ev["messages"][0]["id"], reply["id"]);
  EXPECT_EQ(ev["messages"][0]["chatId"], bob->chatKey);
  EXPECT_EQ(ev["messages"][0]["responseTo"], mine["id"]);
  EXPECT_EQ(ev["messages"][0]["quotedMessage"]["text"], "question");
  EXPECT_EQ(ev["messages"][0]["replied"], true);
  EXPECT_EQ(ev["contacts"][0]["displayName"], "Bob");

  // Reaction, then its retraction: the same reaction again.
  const Json reaction = bob->rpcResult("zuvoext_sendEmojiReaction",
                                       {me.chatPublicKey, mine["id"], 2})["emojiReactions"][0];
  ev = lastNewsOfA(2);
  EXPECT_EQ(keysOf(ev), (std::set<std::string>{"emojiReactions"}));
  const Json& r = ev["emojiReactions"][0];
  EXPECT_EQ(r["id"], reaction["id"]);
  EXPECT_EQ(r["chatId"], bob->chatKey);
  EXPECT_EQ(r["localChatId"], bob->chatKey);
  EXPECT_EQ(r["from"], bob->chatKey);
  EXPECT_EQ(r["messageId"], mine["id"]);
  EXPECT_EQ(r["emojiId"], 2);
  EXPECT_EQ(rpcResult("zuvoext_emojiReactionsByChatID", {bob->chatKey, "", 20}).size(), 1u);
  (void)bob->rpcResult("zuvoext_sendEmojiReactionRetraction", Json::array({reaction["id"]}));
  ev = lastNewsOfA(3);
  EXPECT_EQ(ev["emojiReactions"][0]["id"], reaction["id"]);
  EXPECT_EQ(ev["emojiReactions"][0]["emojiId"], 2);
  EXPECT_EQ(rpcResult("zuvoext_emojiReactionsByChatID", {bob->chatKey, "", 20}), Json::array());

  // Edit of B's own message.
  (void)bob->rpcResult("zuvoext_editMessage",
                       {{{"id", reply["id"]}, {"text", "better answer"}, {"content-type", 1}}});
  ev = lastNewsOfA(4);
  EXPECT_EQ(keysOf(ev), (std::set<std::string>{"messages", "chats"}));
  EXPECT_EQ(ev["messages"][0]["id"], reply["id"]);
  EXPECT_EQ(ev["messages"][0]["text"], "better answer");
  EXPECT_GT(ev["messages"][0]["editedAt"].get<std::int64_t>(), 0);

  // Pin and unpin.
  (void)bob->rpcResult(
      "zuvoext_sendPinMessage",
      {{{"message_id", mine["id"]}, {"pinned", true}, {"chat_id", me.chatPublicKey}}});
  ev = lastNewsOfA(5);
  EXPECT_EQ(keysOf(ev), (std::set<std::string>{"pinMessages"}));
  EXPECT_EQ(ev["pinMessages"][0]["chat_id"], bob->chatKey);
  EXPECT_EQ(ev["pinMessages"][0]["localChatId"], bob->chatKey);
  EXPECT_EQ(ev["pinMessages"][0]["message_id"], mine["id"]);
  EXPECT_EQ(ev["pinMessages"][0]["from"], bob->chatKey);
  EXPECT_EQ(ev["pinMessages"][0]["pinned"], true);
  EXPECT_EQ(
      rpcResult("zuvoext_chatPinnedMessages", {bob->chatKey, "", 40})["pinnedMessages"].size(), 1u);
  (void)bob->rpcResult(
      "zuvoext_sendPinMessage",
      {{{"message_id", mine["id"]}, {"pinned", false}, {"chat_id", me.chatPublicKey}}});
  ev = lastNewsOfA(6);
  EXPECT_EQ(ev["pinMessages"][0]["message_id"], mine["id"]);
  EXPECT_FALSE(ev["pinMessages"][0].contains("pinned"));
  EXPECT_EQ(rpcResult("zuvoext_chatPinnedMessages", {bob->chatKey, "", 40})["pinnedMessages"],
            Json::array());

  // Deletion of B's own message.
  (void)bob->rpcResult("zuvoext_deleteMessageAndSend", Json::array({reply["id"]}));
  ev = lastNewsOfA(7);
  EXPECT_EQ(
      ev["removedMessages"],
      (Json{{{"chatId", bob->chatKey}, {"messageId", reply["id"]}, {"deletedBy", bob->chatKey}}}));
  // The reply had made a notification; it goes with the message.
  EXPECT_EQ(ev["activityCenterNotifications"][0]["id"], reply["id"]);
  EXPECT_EQ(ev["activityCenterNotifications"][0]["deleted"], true);
  EXPECT_EQ(rpcResult("zuvoext_messageByMessageID", Json::array({reply["id"]})),
            (Json{{"id", ""}}));
}

TEST_F(RelayTest, GroupChangesReachEveryMemberAndOnlyAdminsMayMakeThem) {
  const std::string carol = peerKey("Carol");
  const Json created = rpcResult("chat_createGroupChat", {"", "Friends", {bob->chatKey}});
  const std::string group = created["chat"]["id"];
  EXPECT_EQ(created["chat"]["chatType"], 3);
  EXPECT_EQ(created["messages"][0]["contentType"], 6);
  Json ev = newsOfB(1);
  EXPECT_EQ(keysOf(ev), (std::set<std::string>{"chats", "messages", "contacts",
                                               "activityCenterNotifications"}));
  EXPECT_EQ(ev["activityCenterNotifications"][0]["type"], 2);
  EXPECT_EQ(ev["chats"][0]["id"], group);
  EXPECT_EQ(ev["chats"][0]["name"], "Friends");
  // Added, B has not joined yet: that is B's own to know.
  EXPECT_EQ(ev["chats"][0]["members"],
            (Json{{{"id", me.chatPublicKey}, {"admin", true}, {"joined", true}},
                  {{"id", bob->chatKey}, {"admin", false}, {"joined", false}}}));
  const auto asBobHasIt = [&](Json members) {
    for (auto& m : members)
      if (m["id"] == bob->chatKey) m["joined"] = false;
    return members;
  };
  EXPECT_EQ(ev["messages"][0]["contentType"], 6);
  EXPECT_EQ(ev["messages"][0]["chatId"], group);

  // Messages in the group keep the group's id on both sides.
  const Json hi = sendText(group, "hi all")["messages"][0];
  ev = newsOfB(2);
  EXPECT_EQ(ev["messages"][0]["id"], hi["id"]);
  EXPECT_EQ(ev["messages"][0]["chatId"], group);

  struct Change {
    const char* method;
    Json params;
  };
  const Change changes[] = {
      {"chat_renameChat", {"", group, "Best friends"}},
      {"chat_addMembers", {"", group, {carol}}},
      {"chat_makeAdmin", {"", group, bob->chatKey}},
      {"chat_removeMember", {"", group, carol}},
  };
  std::size_t seen = 2;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.method);
    SignalRecorder::instance().clear();
    const Json reply = rpcResult(c.method, c.params);
    // The change reaches its maker as news too: the app reads no reply.
    const Json own = lastNewsOfA(1);
    EXPECT_EQ(own["messages"][0]["id"], reply["messages"][0]["id"]);
    EXPECT_EQ(own["chats"][0]["members"], reply["chats"][0]["members"]);
    ev = newsOfB(++seen);
    EXPECT_EQ(ev["chats"][0]["id"], group);
    EXPECT_EQ(ev["messages"][0]["contentType"], 6);
    EXPECT_EQ(ev["chats"][0]["members"], asBobHasIt(reply["chats"][0]["members"]));
    EXPECT_EQ(ev["chats"][0]["name"], reply["chats"][0]["name"]);
  }
  // Carol was told she was added (with the whole group), then what changed
  // while she was in, then that she was removed.
  // Only the create carries the group's state; a change carries itself.
  const Json inbox = peerAct({{"peer", "Carol"}, {"act", "inbox"}});
  std::vector<std::string> actions;
  for (const auto& e : inbox["envelopes"]) {
    actions.push_back(e["body"]["action"]);
    if (e["body"]["action"] == "create") {
      EXPECT_EQ(e["body"]["chat"]["members"].size(), 3u);
    } else {
      EXPECT_EQ(e["body"]["chat"], (Json{{"id", group}})) << e["body"]["action"];
    }
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"create", "makeAdmin", "removeMember"}));

  // Bob, now an admin, renames it; A takes it.
  (void)bob->rpcResult("chat_renameChat", {"", group, "Renamed by Bob"});
  ev = lastNewsOfA(1);
  EXPECT_EQ(ev["chats"][0]["name"], "Renamed by Bob");

  // A member who is no admin may not: Carol was removed, Dave never was in.
  SignalRecorder::instance().clear();
  for (const char* name : {"Carol", "Dave"}) {
    peerAct({{"peer", name}, {"act", "groupRename"}, {"chatId", group}, {"name", "Hijacked"}});
  }
  VelkorTestFlushRelay();
  EXPECT_TRUE(signalsOf("messages.new").empty());
  EXPECT_EQ(rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][group]["name"],
            "Renamed by Bob");

  // Editing: name, colour, image; the reply is the chat with its image.
  const Json edited = rpcResult(
      "chat_editChat", {"",
                        group,
                        "Edited",
                        "#ff0000",
                        {{"imagePath", ""}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}}});
  EXPECT_EQ(edited["chatType"], 3);
  EXPECT_EQ(edited["name"], "Edited");
  EXPECT_EQ(edited["color"], "#ff0000");
  EXPECT_TRUE(edited.contains("image"));

  // Leaving: B hears of it and A's copy is inactive.
  const Json left = rpcResult("zuvoext_leaveGroupChat", {nullptr, group, true});
  EXPECT_EQ(left["chats"][0]["active"], false);
  // B saw its own rename as news too, then the edit and the leaving.
  const auto bNews = bob->signalsOf("messages.new", seen + 3);
  ASSERT_GE(bNews.size(), seen + 3);
  const Json last = bNews.back()["event"];
  bool aliceStillIn = false;
  for (const auto& mb : last["chats"][0]["members"]) aliceStillIn |= mb["id"] == me.chatPublicKey;
  EXPECT_FALSE(aliceStillIn);
  EXPECT_EQ(rpc("chat_renameChat", {"", group, "x"})["error"]["message"],
            "not a member of this group");
}

// Since a newcomer takes a group it does not know only from the creator, an
// admin the creator made could add nobody: the newcomer dropped its create.
// The admin hands on the creator's grant with it now.
TEST_F(RelayTest, AnAdminTheCreatorMadeBringsInAMemberWhoTakesTheGroup) {
  PeerProcess carol(relay->path(), dir->path(), "Carol");
  const std::string group =
      rpcResult("chat_createGroupChat", {"", "Team", {bob->chatKey}})["chat"]["id"];
  (void)newsOfB(1);
  (void)rpcResult("chat_makeAdmin", {"", group, bob->chatKey});
  (void)newsOfB(2);

  const Json added = bob->rpcResult("chat_addMembers", {"", group, {carol.chatKey}});
  EXPECT_EQ(added["messages"][0]["text"], "@" + bob->chatKey + " added @" + carol.chatKey);
  const auto taken = carol.signalsOf("messages.new");
  ASSERT_EQ(taken.size(), 1u);
  const Json chat = taken[0]["event"]["chats"][0];
  EXPECT_EQ(chat["id"], group);
  EXPECT_EQ(chat["name"], "Team");
  std::set<std::string> members;
  for (const auto& mb : chat["members"]) members.insert(mb["id"]);
  EXPECT_EQ(members, (std::set<std::string>{me.chatPublicKey, bob->chatKey, carol.chatKey}));
  EXPECT_EQ(taken[0]["event"]["messages"][0]["text"],
            "@" + bob->chatKey + " added @" + carol.chatKey);
  // The creator took the change as well, so the newcomer's word reaches it.
  VelkorTestFlushRelay();
  EXPECT_EQ(rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][group]["members"].size(),
            3u);
  const Json hello =
      carol.rpcResult("zuvoext_sendChatMessage", {{{"chatId", group},
                                                   {"text", "hello team"},
                                                   {"responseTo", ""},
                                                   {"ensName", ""},
                                                   {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                   {"contentType", 1},
                                                   {"communityId", ""}}})["messages"][0];
  const bool heard = waitUntil(
      [&] {
        VelkorTestFlushRelay();
        const Json stored = rpcResult("zuvoext_messageByMessageID", Json::array({hello["id"]}));
        return stored.value("chatId", "") == group;
      },
      std::chrono::seconds(15), std::chrono::milliseconds(20));
  EXPECT_TRUE(heard);
  // A member who is no admin still adds nobody.
  EXPECT_EQ(carol.rpc("chat_addMembers", {"", group, {peerKey("Dave")}})["error"]["message"],
            "only an admin may change this group");
}

TEST_F(RelayTest, OfflinePeerReadsItsMailboxAtLogin) {
  (void)bob->command({{"cmd", "logout"}});
  const Json sent = sendText(bob->chatKey, "while you were away")["messages"][0];
  EXPECT_EQ(rpcResult("zuvoext_messageByMessageID", Json::array({sent["id"]}))["outgoingDuduve"],
            "sent");
  bob->clearSignals();
  (void)bob->command({{"cmd", "login"}, {"keyUid", bob->keyUid}, {"password", "peer pw"}});
  (void)bob->rpcResult("zuvoext_startMessenger", Json::array());
  const auto news = bob->signalsOf("messages.new");
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]["event"]["messages"][0]["id"], sent["id"]);
  VelkorTestFlushRelay();
  EXPECT_EQ(SignalRecorder::instance().waitFor("message.delivered").size(), 1u);
}

TEST_F(RelayTest, UnreadEnvelopesExpireAndResendingDeliversThem) {
  (void)bob->command({{"cmd", "logout"}});
  const Json sent = sendText(bob->chatKey, "anyone?")["messages"][0];
  VelkorTestExpireEnvelopesNow();
  const auto expired = signalsOf("envelope.expired");
  ASSERT_EQ(expired.size(), 1u);
  EXPECT_EQ(expired[0]["event"], (Json{{"ids", {sent["id"]}}}));
  EXPECT_EQ(rpcResult("zuvoext_messageByMessageID", Json::array({sent["id"]}))["outgoingDuduve"],
            "expired");
  // Withdrawn: Bob will not read it.
  (void)bob->command({{"cmd", "login"}, {"keyUid", bob->keyUid}, {"password", "peer pw"}});
  (void)bob->rpcResult("zuvoext_startMessenger", Json::array());
  (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_TRUE(bob->signalsOf("messages.new", 1, std::chrono::milliseconds(300)).empty());

  EXPECT_EQ(rpcResult("zuvoext_reSendChatMessage", Json::array({sent["id"]})), nullptr);
  EXPECT_EQ(SignalRecorder::instance().waitFor("envelope.sent", 2).size(), 2u);
  EXPECT_EQ(bob->signalsOf("messages.new").size(), 1u);
  VelkorTestFlushRelay();
  const auto delivered = SignalRecorder::instance().waitFor("message.delivered");
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].json["event"]["messageID"], sent["id"]);
}

TEST_F(RelayTest, ForgedMisaddressedAndUnknownEnvelopesAreDroppedWithOneWarning) {
  struct Case {
    const char* forge;
    const char* warning;
  };
  const Case cases[] = {
      {"signature",
       "WARN relay: dropped an envelope: envelope signature does not match its sender"},
      {"recipient", "WARN relay: dropped an envelope: envelope is addressed to another profile"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.forge);
    peerAct({{"peer", "Mallory"},
             {"act", "message"},
             {"text", "secret words"},
             {"to", bob->chatKey},
             {"forge", c.forge}});
    (void)bob->command({{"cmd", "flushRelay"}});
    EXPECT_NE(bob->standardError().find(c.warning), std::string::npos) << bob->standardError();
  }
  // JSON nested past the cap is not even read.
  Json deep = "bottom";
  for (int i = 0; i < 40; ++i) deep = Json{{"a", deep}};
  peerAct({{"peer", "Mallory"},
           {"act", "message"},
           {"to", bob->chatKey},
           {"contentType", 5},
           {"commandParameters", deep}});
  (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_NE(bob->standardError().find(
                "WARN relay: dropped an envelope: envelope nests deeper than allowed"),
            std::string::npos);
  // An edit of somebody else's message, and a reaction to a message not there.
  const Json mine = sendText(bob->chatKey, "mine")["messages"][0];
  (void)newsOfB(1);
  peerAct({{"peer", "Mallory"},
           {"act", "edit"},
           {"to", bob->chatKey},
           {"messageId", mine["id"]},
           {"text", "x"}});
  peerAct({{"peer", "Mallory"}, {"act", "react"}, {"to", bob->chatKey}, {"messageId", "0x01"}});
  (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_EQ(bob->signalsOf("messages.new", 2, std::chrono::milliseconds(300)).size(), 1u);
  const std::string log = bob->standardError();
  // No text, key or envelope in the lines.
  EXPECT_EQ(log.find("secret words"), std::string::npos);
  EXPECT_EQ(log.find(peerKey("Mallory").substr(4, 40)), std::string::npos);
  EXPECT_EQ(log.find(bob->chatKey.substr(4, 40)), std::string::npos);
  EXPECT_EQ(log.find("payload"), std::string::npos);
  // Nothing of Mallory's reached the store.
  EXPECT_EQ(bob->rpcResult("zuvoext_contacts", Json::array()).size(), 1u);
}

TEST_F(RelayTest, AFolderInAMailboxIsWarnedAboutOnceAndLeftAlone) {
  const auto key = keys::fromHex(bob->chatKey);
  ASSERT_TRUE(key);
  const std::filesystem::path mailbox = relay->path() / keys::toHex(keys::compressPublicKey(*key));
  const std::filesystem::path folder = mailbox / "00000000000000000001-x.env";
  // Bob makes his mailbox private when he first needs it, which under load
  // can be after this line: made here as he would, it is not a world-readable
  // folder the relay then refuses.
  std::filesystem::create_directory(mailbox);
  std::filesystem::permissions(mailbox, std::filesystem::perms::owner_all);
  std::filesystem::create_directory(folder);
  for (int pass = 0; pass < 3; ++pass) (void)bob->command({{"cmd", "flushRelay"}});
  const std::string log = bob->standardError();
  const std::string line = "WARN relay: a folder in the mailbox is left alone\n";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line), log.rfind(line)) << log;
  EXPECT_EQ(log.find("not a regular file"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Envelopes beside it still arrive.
  (void)sendText(bob->chatKey, "past the folder");
  EXPECT_EQ(bob->signalsOf("messages.new").size(), 1u);
}

// 120 files that are no envelopes: each pass drops what its budget lets in
// and tells it in one line with a count, not a line per file. They arrive
// at once (the folder that holds them becomes the mailbox), so that the
// passes Bob's watcher makes meanwhile see all of them.
TEST_F(RelayTest, AFloodOfRefusedFilesIsToldInOneLineAPass) {
  const auto key = keys::fromHex(bob->chatKey);
  ASSERT_TRUE(key);
  const std::filesystem::path mailbox = relay->path() / keys::toHex(keys::compressPublicKey(*key));
  const std::filesystem::path staging = relay->path() / "staging";
  std::filesystem::create_directory(staging);
  std::filesystem::permissions(staging, std::filesystem::perms::owner_all);
  constexpr int kFiles = 120;
  for (int i = 0; i < kFiles; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "%020d-x.env", i + 1);
    std::ofstream(staging / name) << "not an envelope";
  }
  // Over Bob's empty mailbox, if he made it already.
  std::filesystem::rename(staging, mailbox);
  const auto waiting = [&] {
    return std::distance(std::filesystem::directory_iterator(mailbox),
                         std::filesystem::directory_iterator());
  };
  for (int pass = 0; pass < 10 && waiting() > 0; ++pass)
    (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_EQ(waiting(), 0);
  // The drops held back are told by the first pass that drops nothing.
  (void)bob->command({{"cmd", "flushRelay"}});
  const std::string line = "WARN relay: dropped an envelope: envelope is not JSON";
  std::string log;
  std::size_t lines = 0;
  std::size_t told = 0;
  const auto count = [&] {
    log = bob->standardError();
    lines = 0;
    told = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
      ++lines;
      const std::string rest = log.substr(at + line.size(), log.find('\n', at) - at - line.size());
      told += rest.empty() ? 1 : 1 + std::stoul(rest.substr(rest.find("and ") + 4));
    }
    return told >= static_cast<std::size_t>(kFiles);
  };
  // Its words reach the pipe a moment after its answer.
  (void)waitUntil(count, std::chrono::seconds(30), std::chrono::milliseconds(20));
  EXPECT_EQ(told, static_cast<std::size_t>(kFiles)) << log;
  EXPECT_GE(lines, 1u);
  EXPECT_LE(lines, 3u) << log;  // 50 strangers' files a pass
}

TEST_F(RelayTest, ASharedRelayFolderIsRefusedAndSendsExpire) {
  ::chmod(relay->path().c_str(), 0777);
  const Json sent = sendText(bob->chatKey, "through a shared folder?")["messages"][0];
  ::chmod(relay->path().c_str(), 0700);
  const auto expired = SignalRecorder::instance().waitFor("envelope.expired");
  ASSERT_EQ(expired.size(), 1u);
  EXPECT_EQ(expired[0].json["event"]["ids"], Json::array({sent["id"]}));
  EXPECT_TRUE(signalsOf("envelope.sent").empty());
  (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_TRUE(bob->signalsOf("messages.new", 1, std::chrono::milliseconds(300)).empty());
  // With the folder private again, resending works.
  (void)rpcResult("zuvoext_reSendChatMessage", Json::array({sent["id"]}));
  EXPECT_EQ(bob->signalsOf("messages.new").size(), 1u);
}

}  // namespace
}  // namespace velkor::test
