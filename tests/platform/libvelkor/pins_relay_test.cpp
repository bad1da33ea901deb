// Who may pin is checked where a pin arrives: the message's author, an admin
// of the group or the community, or in a community channel anyone when the
// community lets every member pin.
#include "community_relay_fixture.h"

namespace velkor::test {
namespace {

class PinsRelayTest : public MessengerTest {
 protected:
  // Reads a single page of the pinned list and does not go on to a next one, so a message on a
  // later page would count as not pinned.
  bool pinnedHere(const std::string& chatId, const std::string& messageId) {
    const Json page = rpcResult("zuvoext_chatPinnedMessages", {chatId, "", 40});
    for (const auto& p : page["pinnedMessages"])
      if (p["message"]["id"] == messageId) return true;
    return false;
  }
  // `peer` pins (or unpins) a message of the group; answers whether it took.
  bool pinBy(const std::string& peer, const std::string& group, const std::string& messageId,
             bool pin = true) {
    // Cleared before the act, so that whatever is recorded at the end was caused by it.
    SignalRecorder::instance().clear();
    peerAct({{"peer", peer},
             {"act", pin ? "pin" : "unpin"},
             {"chatId", group},
             {"messageId", messageId}});
    // Without the flush, a pin still on its way would look the same as a refused one: both leave
    // no signal.
    VelkorTestFlushRelay();
    return !signalsOf("messages.new").empty();
  }
};

TEST_F(PinsRelayTest, InAGroupOnlyTheAuthorAndAdminsPin) {
  const std::string carol = peerKey("Carol");
  const std::string dave = peerKey("Dave");
  const std::string group =
      rpcResult("chat_createGroupChat", {"", "Friends", {carol, dave}})["chat"]["id"];
  const Json mine = sendText(group, "mine")["messages"][0];
  const std::string davesId = peerAct(
      {{"peer", "Dave"}, {"act", "message"}, {"chatId", group}, {"text", "Dave's"}})["messageId"];
  VelkorTestFlushRelay();
  // Dave's message must have arrived before anyone pins it, or a refusal below could come from an
  // unknown message instead of a missing right.
  ASSERT_EQ(newest(group)["id"], davesId);

  struct Case {
    const char* who;
    std::string messageId;
    bool takes;
  };
  // The refused cases come first, while nothing is pinned, so a false from pinnedHere really shows
  // that the attempt left no trace.
  const Case beforeAdmin[] = {
      {"Carol", mine["id"], false}, {"Carol", davesId, false}, {"Dave", davesId, true}};
  for (const auto& c : beforeAdmin) {
    SCOPED_TRACE(std::string(c.who) + " pins " + c.messageId);
    EXPECT_EQ(pinBy(c.who, group, c.messageId), c.takes);
    EXPECT_EQ(pinnedHere(group, c.messageId), c.takes);
    // Unpinning shows that an author may take the pin back, and leaves Dave's message unpinned for
    // Carol's attempt as an admin.
    if (c.takes) {
      EXPECT_TRUE(pinBy(c.who, group, c.messageId, false));
    }
  }
  // Nor may a member unpin what an admin pinned.
  (void)rpcResult("zuvoext_sendPinMessage",
                  {{{"message_id", mine["id"]}, {"pinned", true}, {"chat_id", group}}});
  EXPECT_FALSE(pinBy("Carol", group, mine["id"], false));
  EXPECT_TRUE(pinnedHere(group, mine["id"]));

  (void)rpcResult("chat_makeAdmin", {"", group, carol});
  // The same peer and message as in the second refused case; what has changed is Carol's role.
  EXPECT_TRUE(pinBy("Carol", group, davesId));
  EXPECT_TRUE(pinnedHere(group, davesId));
}

class CommunityPinsRelayTest : public CommunityRelayTest {
 protected:
  // The answer comes from this side's signals, not from the reply Bob gets to his call.
  bool bobPins(const std::string& chatId, const std::string& messageId) {
    // Nothing is cleared here, so the old count marks where new signals start: with 5 recorded
    // before and 2 after, indexes 5 and 6 are looked at.
    const std::size_t before = signalsOf("messages.new").size();
    (void)bob->rpcResult("zuvoext_sendPinMessage",
                         {{{"message_id", messageId}, {"pinned", true}, {"chat_id", chatId}}});
    VelkorTestFlushRelay();
    VelkorTestFlushSignals();
    for (std::size_t i = before; i < signalsOf("messages.new").size(); ++i)
      if (signalsOf("messages.new")[i]["event"].contains("pinMessages")) return true;
    return false;
  }
};

TEST_F(CommunityPinsRelayTest, AMemberPinsInAChannelOnlyWhenTheCommunityLetsEveryMemberPin) {
  Json params = newCommunityParams("Pinners");
  const Json made = rpcResult("zuvoext_createCommunity", params)["communities"][0];
  const std::string id = made["id"];
  const std::string general = generalOf(made);
  (void)bobJoins(id);
  const Json mine = sendTo(general, "pin me", nullptr)["messages"][0];
  (void)bSees("messages.new", messageWith("pin me"));
  const Json bobs = sendTo(general, "Bob's own", bob.get())["messages"][0];
  (void)aSees("messages.new", messageWith("Bob's own"));

  EXPECT_FALSE(bobPins(general, mine["id"]));
  EXPECT_TRUE(bobPins(general, bobs["id"]));

  // The parameters the community was created with are sent again with its id, so the edit differs
  // from the creation in this one setting.
  params[0]["CommunityID"] = id;
  params[0]["pinMessageAllMembersEnabled"] = true;
  (void)rpcResult("zuvoext_editCommunity", params);
  (void)bSees("messages.new", communityWhere(id, [](const Json& c) {
                return c["adminSettings"]["pinMessageAllMembersEnabled"] == true;
              }));
  // Bob's side has received the new setting by now, and this is the message he was refused before.
  EXPECT_TRUE(bobPins(general, mine["id"]));
}

}  // namespace
}  // namespace velkor::test
