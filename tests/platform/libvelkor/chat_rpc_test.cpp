// The chat methods of the stand-in: the shapes the app's chat service reads
// (chat records, channel groups, send replies) and what each change stores.
#include <sys/stat.h>

#include <fstream>

#include "messenger_fixture.h"
#include "support/hostile_pictures.h"
#include "velkor_keys/chat_key.h"

namespace velkor::test {
namespace {

// Each test calls the chat methods by JSON-RPC as the logged-in profile `me`, mostly with a peer
// named Carol on the other side. A call changes something, its reply is checked, and then a second
// call or a recorded signal shows that the change was stored or announced. What Carol sends
// becomes readable through VelkorTestFlushRelay, so the tests flush between her act and the lookup
// that depends on it. Signals are either awaited through SignalRecorder or, after a flush, read at
// once with signalsOf.
class ChatRpcTest : public MessengerTest {};

// Presence is the whole check made with this list: a null value passes, and so does a record with
// further fields. Values that matter are compared one by one in the tests.
const char* const kChatKeys[] = {"id",
                                 "name",
                                 "description",
                                 "color",
                                 "emoji",
                                 "active",
                                 "chatType",
                                 "timestamp",
                                 "lastClockValue",
                                 "deletedAtClockValue",
                                 "readMessagesAtClockValue",
                                 "unviewedMessagesCount",
                                 "unviewedMentionsCount",
                                 "canPost",
                                 "alias",
                                 "muted",
                                 "categoryId",
                                 "position",
                                 "communityId",
                                 "profile",
                                 "joined",
                                 "syncedTo",
                                 "syncedFrom",
                                 "firstMessageTimestamp",
                                 "highlight"};

// Checked against a plain text message, so fields such as sticker, image, albumId and
// gapParameters have to be in the record even when the message has nothing to put there.
const char* const kMessageKeys[] = {"id",
                                    "communityId",
                                    "from",
                                    "alias",
                                    "seen",
                                    "outgoingDuduve",
                                    "quotedMessage",
                                    "rtl",
                                    "parsedText",
                                    "lineCount",
                                    "text",
                                    "chatId",
                                    "localChatId",
                                    "clock",
                                    "replace",
                                    "responseTo",
                                    "ensName",
                                    "sticker",
                                    "image",
                                    "albumId",
                                    "albumImagesCount",
                                    "gapParameters",
                                    "timestamp",
                                    "contentType",
                                    "messageType",
                                    "contactRequestState",
                                    "links",
                                    "editedAt",
                                    "deleted",
                                    "deletedForMe",
                                    "commandParameters",
                                    "mentioned",
                                    "replied"};

// EXPECT rather than ASSERT lets one run report each missing key. The array has decayed to a
// pointer here, so n must come from std::size at the call, where the array type is still known.
void expectKeys(const Json& record, const char* const* keys, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_TRUE(record.contains(keys[i])) << keys[i] << " in " << record.dump();
}

// Nothing creates a chat in this test: the group under the profile's own public key has to exist
// from the start.
TEST_F(ChatRpcTest, PersonalGroupIsThereEvenWithoutChats) {
  const Json groups = rpcResult("chat_getChannelGroups");
  // Fatal on failure, because the const operator[] used below must not be asked for a key the
  // object lacks.
  ASSERT_TRUE(groups.contains(me.chatPublicKey)) << groups.dump();
  const Json& personal = groups[me.chatPublicKey];
  EXPECT_EQ(personal["channelGroupType"], "personal");
  // No chats means an empty object. Null or an empty array would compare unequal.
  EXPECT_EQ(personal["chats"], Json::object());
  // The lookup by id answers in the same shape, a map from group id to group. The two are equal
  // only because the personal group is the sole group here.
  EXPECT_EQ(rpcResult("chat_getChannelGroupByID", {me.chatPublicKey}), groups);
  // rpc keeps the whole reply, so the error can be read. An unknown id is an error, not an empty
  // map.
  EXPECT_EQ(rpc("chat_getChannelGroupByID", {"0x1234"})["error"]["message"],
            "channel group not found");
}

// The partner is named by the compressed key on creation, yet the chat must be found under the
// form that peerKey gives. Otherwise one partner could end up with two chats.
TEST_F(ChatRpcTest, OneToOneChatIsKeyedByThePartnersKeyInAnyForm) {
  const std::string carol = peerKey("Carol");
  const Json created = rpcResult("chat_createOneToOneChat", {"", keys::compressChatKey(carol), ""});
  const Json& chat = created["chat"];
  expectKeys(chat, kChatKeys, std::size(kChatKeys));
  // The id is not an echo of the parameter: the compressed key went in and the other form comes
  // out.
  EXPECT_EQ(chat["id"], carol);
  EXPECT_EQ(chat["chatType"], 1);
  EXPECT_EQ(chat["active"], true);
  const Json groups = rpcResult("chat_getChannelGroups");
  EXPECT_TRUE(groups[me.chatPublicKey]["chats"].contains(carol));
  // A well-formed key can still be refused: one's own gets a message of its own, while the
  // malformed one below gets an error code.
  EXPECT_EQ(rpc("chat_createOneToOneChat", {"", me.chatPublicKey, ""})["error"]["message"],
            "a chat with oneself is not possible");
  // -32602 is the JSON-RPC 2.0 code for invalid params, so a key that does not parse counts as the
  // caller's mistake.
  EXPECT_EQ(rpc("chat_createOneToOneChat", {"", "0xnot-a-key", ""})["error"]["code"], -32602);
}

// Follows one message from the reply to its delivery: outgoingDuduve starts as "sending",
// envelope.sent follows, and after the peer's receipt the stored message says "delivered". The
// chat is not created first, so the send itself has to bring it along.
TEST_F(ChatRpcTest, SendReplyHoldsTheMessageAndItsActiveChat) {
  const std::string carol = peerKey("Carol");
  const Json reply = sendText(carol, "hello **Carol**");
  // Fatal size checks, since both arrays are indexed just below.
  ASSERT_EQ(reply["messages"].size(), 1u);
  ASSERT_EQ(reply["chats"].size(), 1u);
  const Json& m = reply["messages"][0];
  const Json& chat = reply["chats"][0];
  expectKeys(m, kMessageKeys, std::size(kMessageKeys));
  EXPECT_EQ(m["chatId"], chat["id"]);
  EXPECT_EQ(chat["active"], true);
  // The reply is made before the message is known to have left, so it must not claim more than
  // this.
  EXPECT_EQ(m["outgoingDuduve"], "sending");
  EXPECT_EQ(m["from"], me.chatPublicKey);
  EXPECT_EQ(m["contentType"], 1);
  EXPECT_EQ(m["seen"], true);
  EXPECT_TRUE(m["id"].get<std::string>().starts_with("0x"));
  // "0x" and 64 more characters, the length of 32 bytes in hex.
  EXPECT_EQ(m["id"].get<std::string>().size(), 66u);
  // The chat takes over the clock of the message just sent. The next message has to be numbered
  // above that value.
  EXPECT_EQ(chat["lastClockValue"], m["clock"]);

  // Sent, then acknowledged by the peer's receipt.
  const auto sent = SignalRecorder::instance().waitFor("envelope.sent");
  // Waited for rather than read at once, because no flush has happened yet at this point.
  ASSERT_EQ(sent.size(), 1u);
  // The event carries a list of ids, even for a single message.
  EXPECT_EQ(sent[0].json["event"], (Json{{"ids", {m["id"]}}}));
  const Json inbox = peerAct({{"peer", "Carol"}, {"act", "inbox"}});
  ASSERT_EQ(inbox["envelopes"].size(), 1u);
  EXPECT_EQ(inbox["envelopes"][0]["kind"], "message");
  // The envelope names the chat by Carol's own key, which is the chat's id on the sender's side,
  // not on hers.
  EXPECT_EQ(inbox["envelopes"][0]["body"]["chatId"], carol);
  EXPECT_EQ(inbox["envelopes"][0]["body"]["message"]["text"], "hello **Carol**");
  VelkorTestFlushRelay();
  const auto delivered = signalsOf("message.delivered");
  // After the flush the signal must already be recorded, so it is read without waiting. Exactly
  // one is expected: a repeated receipt signal would fail here.
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0]["event"], (Json{{"chatID", carol}, {"messageID", m["id"]}}));
  // Read back from the store: a signal without the stored change would leave the message at
  // "sending" the next time it is loaded.
  EXPECT_EQ(newest(carol)["outgoingDuduve"], "delivered");
}

// Three messages in turn: own, the peer's, own. The last must have a clock above both others,
// whichever of those two is larger.
TEST_F(ChatRpcTest, ClocksRisePastEveryClockSeenInTheChat) {
  const std::string carol = peerKey("Carol");
  const Json first = sendText(carol, "one")["messages"][0];
  // The peer's message raises the chat's clock; the next own one comes after it.
  const Json sent = peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "from the peer"}});
  VelkorTestFlushRelay();
  // Looked up by the id the peer act returned, which works only after the flush above has brought
  // the message in.
  const Json theirs = rpcResult("zuvoext_messageByMessageID", Json::array({sent["messageId"]}));
  EXPECT_EQ(theirs["text"], "from the peer");
  const Json second = sendText(carol, "two")["messages"][0];
  // Strictly greater: with equal clocks, the clock alone could not put the answer after the
  // message it follows.
  EXPECT_GT(second["clock"].get<std::int64_t>(), theirs["clock"].get<std::int64_t>());
  EXPECT_GT(second["clock"].get<std::int64_t>(), first["clock"].get<std::int64_t>());
}

// Each change of the mute is seen twice, in the messages.new signal and, for muting, in a fresh
// read of the channel groups.
TEST_F(ChatRpcTest, MutingIsStoredAndAnnouncedWithTheChat) {
  const std::string carol = peerKey("Carol");
  (void)rpcResult("chat_createOneToOneChat", {"", carol, ""});
  // The method answers null, so the new state has to be taken from the signal or from a later
  // read.
  EXPECT_EQ(rpcResult("zuvoext_muteChatV2", {{{"chatId", carol}, {"mutedType", 5}}}), nullptr);
  auto news = SignalRecorder::instance().waitFor("messages.new");
  // Exactly one signal: had creating the chat also raised messages.new, news[0] would not be the
  // mute.
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0].json["event"]["chats"][0]["id"], carol);
  EXPECT_EQ(news[0].json["event"]["chats"][0]["muted"], true);
  EXPECT_EQ(rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][carol]["muted"], true);
  (void)rpcResult("zuvoext_unmuteChat", {carol});
  // The recorder still holds the mute's signal, so two are awaited and the unmute is the one at
  // index 1.
  news = SignalRecorder::instance().waitFor("messages.new", 2);
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[1].json["event"]["chats"][0]["muted"], false);
  EXPECT_EQ(
      rpc("zuvoext_muteChatV2", {{{"chatId", "unknown"}, {"mutedType", 1}}})["error"]["message"],
      "chat not found");
}

// Clearing, deactivating and deleting are separate steps on one chat. The chat record outlives
// them, and a new message makes it active again.
TEST_F(ChatRpcTest, ClearingDeactivatingAndDeletingMessages) {
  const std::string carol = peerKey("Carol");
  sendText(carol, "one");
  sendText(carol, "two");
  const Json cleared = rpcResult("zuvoext_clearHistory", {{{"id", carol}}});
  // Clearing leaves a mark on the chat: deletedAtClockValue was moved above zero by the two
  // messages before it.
  EXPECT_GT(cleared["chats"][0]["deletedAtClockValue"].get<std::int64_t>(), 0);
  EXPECT_EQ(rpcResult("zuvoext_chatMessages", {carol, "", 20})["messages"], Json::array());
  // Puts a message back after the clearing. Without it the list would already be empty, and the
  // check after the deletion would prove nothing.
  sendText(carol, "three");
  // This method takes the chat's id under "ID", where zuvoext_clearHistory takes it under "id".
  EXPECT_EQ(rpcResult("zuvoext_deactivateChat", {{{"ID", carol}}})["chats"][0]["active"], false);
  (void)rpcResult("zuvoext_deleteMessagesByChatID", {carol});
  // The chat is inactive by now, but listing its messages still answers with an empty array
  // instead of an error.
  EXPECT_EQ(rpcResult("zuvoext_chatMessages", {carol, "", 20})["messages"], Json::array());
  // Writing again brings the chat back.
  EXPECT_EQ(sendText(carol, "back")["chats"][0]["active"], true);
}

// The source file is deleted between the send and the checks, so a message that merely pointed at
// it would fail.
TEST_F(ChatRpcTest, ImagesAreCopiedAtOnceAndShareOneAlbum) {
  const std::string carol = peerKey("Carol");
  // A small picture of our own making.
  const auto picture = dir->path() / "resized.png";
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // send reads the file.
  std::ofstream(picture, std::ios::binary) << velkor::test::blackPng(1, 1);
  const auto item = [&](const std::string& path) {
    return Json{{"chatId", carol},
                {"contentType", 7},
                {"imagePath", path},
                {"text", "look"},
                {"responseTo", ""}};
  };
  // The method takes one parameter that is itself a list, hence the nested arrays. Json::array is
  // spelled out because bare braces may be read as an object or as a plain copy.
  const Json reply = rpcResult(
      "zuvoext_sendChatMessages",
      Json::array({Json::array({item(picture.string()), item("file://" + picture.string())})}));
  // The app removes its resized files as soon as the call returns.
  std::filesystem::remove(picture);
  ASSERT_EQ(reply["messages"].size(), 2u);
  const Json& a = reply["messages"][0];
  const Json& b = reply["messages"][1];
  EXPECT_EQ(a["contentType"], 7);
  EXPECT_FALSE(a["albumId"].get<std::string>().empty());
  // One call makes one album: both messages carry the same non-empty albumId, and albumImagesCount
  // is 2.
  EXPECT_EQ(a["albumId"], b["albumId"]);
  EXPECT_EQ(a["albumImagesCount"], 2);
  const std::string kept = a["image"];
  ASSERT_TRUE(kept.starts_with("file://"));
  // The original is gone by now, so a file found here is the copy made during the call.
  EXPECT_TRUE(std::filesystem::exists(kept.substr(7)));
  EXPECT_TRUE(kept.starts_with("file://" + dir->str()));
  // Both items came from the same file, yet each message keeps a copy of its own.
  EXPECT_NE(a["image"], b["image"]);

  // Something that does not decode is not kept, nor sent.
  const auto text = dir->path() / "not-an-image.jpg";
  // The contents decide, not the name: five letters of text stay text even when the file ends in
  // .jpg.
  std::ofstream(text) << "hello";
  EXPECT_EQ(rpc("zuvoext_sendChatMessages",
                Json::array({Json::array({item(text.string())})}))["error"]["message"],
            "image does not decode");
  // An empty list is no error. It answers with two empty arrays, so a caller can read the reply as
  // usual.
  EXPECT_EQ(rpcResult("zuvoext_sendChatMessages", Json::array({Json::array()})),
            (Json{{"messages", Json::array()}, {"chats", Json::array()}}));
}

// The sticker goes out as a nested object and must come back with its hash still a string and its
// pack still a number.
TEST_F(ChatRpcTest, StickersCarryTheirHashAndPack) {
  const std::string carol = peerKey("Carol");
  const Json m = rpcResult("zuvoext_sendChatMessage",
                           {{{"chatId", carol},
                             {"text", "Update to latest version to see a nice sticker here!"},
                             {"responseTo", ""},
                             {"ensName", ""},
                             {"sticker", {{"hash", "0xe301"}, {"pack", 7}}},
                             {"contentType", 2},
                             {"communityId", ""}}})["messages"][0];
  EXPECT_EQ(m["sticker"]["hash"], "0xe301");
  EXPECT_EQ(m["sticker"]["pack"], 7);
}

// A reply carries the id it answers and also a copy of that message's text and author, so the
// quote can be drawn without another lookup.
TEST_F(ChatRpcTest, RepliesQuoteTheirMessage) {
  const std::string carol = peerKey("Carol");
  // Held by value: the whole reply is a temporary, and a reference into it would dangle after this
  // statement.
  const Json first = sendText(carol, "question?")["messages"][0];
  const Json reply = sendText(carol, "answer", first["id"])["messages"][0];
  EXPECT_EQ(reply["responseTo"], first["id"]);
  EXPECT_EQ(reply["quotedMessage"]["text"], "question?");
  EXPECT_EQ(reply["quotedMessage"]["from"], me.chatPublicKey);
  // An id that cannot be found in the chat is refused, rather than sent as a reply without its
  // quote.
  EXPECT_EQ(rpc("zuvoext_sendChatMessage", {{{"chatId", carol},
                                             {"text", "x"},
                                             {"responseTo", "0xnowhere"},
                                             {"contentType", 1}}})["error"]["message"],
            "the message replied to is not in this chat");
}

// One row of the table below: the peer's request arrives in fromState, method answers it, and the
// answer must be in toState.
struct CommandCase {
  const char* method;
  int fromState;
  int toState;
  // Whether a lookup of the request's id must come up empty once it is answered.
  bool removesRequest;
};

// The states as these calls use them: 1 asks for an address, 2 declines and 3 shares one; 4 asks
// for a transaction, 5 declines and 6 pays. State 6 can follow 4 or 3, which is why the paying
// method has two rows.
TEST_F(ChatRpcTest, TransactionCommandsAnswerThePeersRequests) {
  const std::string carol = peerKey("Carol");
  // After the chat come the sender's account, the value and the contract, as the checks below
  // show.
  const Json asked =
      rpcResult("zuvoext_requestAddressForTransaction", {carol, "0xF00", "1.5", "0xT0"});
  const Json& a = asked["messages"][0];
  EXPECT_EQ(a["contentType"], 5);
  EXPECT_EQ(a["commandParameters"]["commandState"], 1);
  EXPECT_EQ(a["commandParameters"]["from"], "0xF00");
  EXPECT_EQ(a["commandParameters"]["value"], "1.5");
  EXPECT_EQ(a["commandParameters"]["contract"], "0xT0");
  // The order differs from the call above: the address comes last here, and there is no account of
  // the sender.
  const Json requested = rpcResult("zuvoext_requestTransaction", {carol, "2", "0xT1", "0xADDR"});
  EXPECT_EQ(requested["messages"][0]["commandParameters"]["commandState"], 4);
  EXPECT_EQ(requested["messages"][0]["commandParameters"]["address"], "0xADDR");
  // One's own request is not answered by oneself.
  EXPECT_EQ(rpc("zuvoext_declineRequestTransaction",
                Json::array({requested["messages"][0]["id"]}))["error"]["message"],
            "one's own request is not answered");

  const CommandCase cases[] = {{.method = "zuvoext_declineRequestAddressForTransaction",
                                .fromState = 1,
                                .toState = 2,
                                .removesRequest = true},
                               {.method = "zuvoext_acceptRequestAddressForTransaction",
                                .fromState = 1,
                                .toState = 3,
                                .removesRequest = true},
                               {.method = "zuvoext_declineRequestTransaction",
                                .fromState = 4,
                                .toState = 5,
                                .removesRequest = true},
                               // A payment takes the place of what it pays: a
                               // request, or an address shared for it.
                               {.method = "zuvoext_acceptRequestTransaction",
                                .fromState = 4,
                                .toState = 6,
                                .removesRequest = true},
                               {.method = "zuvoext_acceptRequestTransaction",
                                .fromState = 3,
                                .toState = 6,
                                .removesRequest = true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // The command id 0xc0 is the same in each round. What the answer refers to is the message id
    // that the peer act returns.
    const Json request = peerAct({{"peer", "Carol"},
                                  {"act", "message"},
                                  {"contentType", 5},
                                  {"text", "request"},
                                  {"commandParameters",
                                   {{"id", "0xc0"},
                                    {"from", "0xF1"},
                                    {"address", ""},
                                    {"contract", ""},
                                    {"value", "3"},
                                    {"transactionHash", ""},
                                    {"commandState", c.fromState},
                                    {"signature", ""}}}});
    // The request must be stored before it can be answered.
    VelkorTestFlushRelay();
    const std::string requestId = request["messageId"];
    // Declining needs the request's id and nothing else. The two accepting methods change this
    // list below.
    Json params = Json::array({requestId});
    if (std::string(c.method) == "zuvoext_acceptRequestAddressForTransaction")
      params.push_back("0xMINE");
    // Paying puts the transaction hash first, the request's id second and the signature last, so
    // the list is replaced, not extended.
    if (std::string(c.method) == "zuvoext_acceptRequestTransaction")
      params = {"0xHASH", requestId, "0xSIG"};
    const Json answered = rpcResult(c.method, params);
    ASSERT_EQ(answered["messages"].size(), 1u) << answered.dump();
    // The answer is a message of its own with a new id, not the request with its state changed.
    EXPECT_NE(answered["messages"][0]["id"], requestId);
    EXPECT_EQ(answered["messages"][0]["commandParameters"]["commandState"], c.toState);
    EXPECT_EQ(answered["chats"][0]["id"], carol);
    // Ids are compared because a lookup that finds nothing still returns a record, whose id is
    // then empty.
    const bool stillThere = rpcResult("zuvoext_messageByMessageID", {requestId})["id"] == requestId;
    EXPECT_EQ(stillThere, !c.removesRequest);
    // Answered once only.
    EXPECT_TRUE(rpc(c.method, params).contains("error"));
  }
}

// Previews are read from this computer's pages only (link_preview_test.cpp):
// a site elsewhere gets none, and nothing is made up for it.
TEST_F(ChatRpcTest, LinkPreviewsComeFromThisComputerOnly) {
  // Two https links and one ftp link: the scheme makes no difference to the refusal.
  for (const char* link :
       {"https://github.com/velkor/desktop", "https://example.org/", "ftp://github.com/x"}) {
    EXPECT_EQ(rpc("zuvoext_getLinkPreviewData", {link})["error"]["message"],
              "previews come only from pages on this computer")
        << link;
  }
}

// A contact comes into being through a message received. Computing Carol's key is not enough, nor
// is asking for her.
TEST_F(ChatRpcTest, ContactsAreThePeersWithTheNameTheySent) {
  EXPECT_EQ(rpcResult("zuvoext_contacts"), Json::array());
  const std::string carol = peerKey("Carol");
  // An unknown contact is null, not an error.
  EXPECT_EQ(rpcResult("zuvoext_getContactByID", {carol}), nullptr);
  peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "hi"}});
  VelkorTestFlushRelay();
  // Asked with the compressed key, answered with the id in the usual form, as with one-to-one
  // chats.
  const Json contact = rpcResult("zuvoext_getContactByID", {keys::compressChatKey(carol)});
  EXPECT_EQ(contact["id"], carol);
  EXPECT_EQ(contact["displayName"], "Carol");
  // Writing to the profile makes Carol known but not added, and it does not count as a contact
  // request.
  EXPECT_EQ(contact["added"], false);
  EXPECT_EQ(contact["contactRequestState"], 0);
  EXPECT_EQ(rpcResult("zuvoext_contacts"), Json::array({contact}));
  // The first message from a new peer carries its record.
  const auto news = signalsOf("messages.new");
  // Fatal, since back() on an empty vector is undefined.
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(news.back()["event"]["contacts"][0]["displayName"], "Carol");
}

TEST_F(ChatRpcTest, EveryMethodNeedsALoggedInProfile) {
  // Logout hands back a result that the caller has to release, hence the Free around it.
  Free(Logout());
  for (const char* method : {"chat_getChannelGroups", "zuvoext_chatMessages", "zuvoext_contacts"}) {
    // The parameters are empty on purpose: zuvoext_chatMessages takes three, so the login has to
    // be checked before them for this message to appear.
    EXPECT_EQ(rpc(method, Json::array())["error"]["message"], "no profile is logged in") << method;
  }
}

}  // namespace
}  // namespace velkor::test
