// Communities between two profiles: A (this process) creates one and is its
// control node; B (a standin_peer process) asks to join, is declined, asks
// again, is accepted, talks in a channel and is removed. Then what the
// control node and the members refuse.
#include <fstream>
#include <limits>

#include "community_relay_fixture.h"

namespace velkor::test {
namespace {

// Runs one membership from start to end, so the order matters: the category and second channel
// exist before B joins, the welcome message is sent before B asks, and B's signals are cleared
// before the joining and the removal, which older signals could otherwise answer.
TEST_F(CommunityRelayTest, RequestDeclineRequestAcceptTalkAndKick) {
  const Json made = create("Velkor Club");
  const Json created = made["communities"][0];
  const std::string id = created["id"];
  // Two characters of 0x and 66 hex digits make 68, the text of a 33-byte compressed public key,
  // whose first byte is 02 or 03.
  ASSERT_EQ(id.size(), 68u);
  EXPECT_TRUE(id.starts_with("0x02") || id.starts_with("0x03")) << id;
  EXPECT_EQ(created["memberRole"], 1);
  EXPECT_EQ(created["joined"], true);
  EXPECT_EQ(created["tags"], Json::array({"Art"}));
  EXPECT_EQ(made["communitiesSettings"][0]["historyArchiveSupportEnabled"], true);
  const std::string general = generalOf(created);
  // generalOf answers an empty text when it finds no channel, and the calls below would then go
  // out with an empty chat id.
  ASSERT_FALSE(general.empty());
  // A category with a second channel in it, for B to see.
  const Json talk = rpcResult(
      "zuvoext_createCommunityCategory",
      Json::array({{{"communityId", id}, {"categoryName", "Talk"}, {"chatIds", Json::array()}}}));
  // categoriesAdded is keyed by category id, so the key of its first entry is the id the next call
  // files the channel under.
  const std::string categoryId = talk["communityChanges"][0]["categoriesAdded"].begin().key();
  const Json random = rpcResult(
      "zuvoext_createCommunityChat",
      Json::array(
          {id,
           {{"permissions", {{"access", 1}}},
            {"identity",
             {{"display_name", "random"}, {"description", ""}, {"emoji", ""}, {"color", "#fff"}}},
            {"category_id", categoryId}}}));
  EXPECT_EQ(random["chats"][0]["communityId"], id);
  EXPECT_EQ(random["chats"][0]["categoryId"], categoryId);
  (void)sendTo(general, "welcome, everyone", nullptr);

  // B finds the community's published description.
  const Json info = bob->rpcResult("zuvoext_requestCommunityInfoFromMailserver", Json::array({id}));
  // Looking a community up gives B its description and one community.found signal, without making
  // B a member.
  EXPECT_EQ(info["name"], "Velkor Club");
  EXPECT_EQ(info["isMember"], false);
  EXPECT_EQ(bob->signalsOf("community.found").size(), 1u);

  // First request: declined.
  std::string requestId = bobAsks(id);
  // The request is on B's own pending list as soon as the call answers, whether or not A has read
  // it yet.
  EXPECT_EQ(bob->rpcResult("zuvoext_myPendingRequestsToJoin", Json::array()).size(), 1u);
  // Waits for this very request in state 1, the one it has until it is settled; the tests here see
  // 2 after a decline, 3 after acceptance and 4 after a cancel.
  const Json arrived = aSees("messages.new", requestIn(1, requestId));
  EXPECT_EQ(arrived["requestsToJoinCommunity"][0]["publicKey"], bob->chatKey);
  ASSERT_EQ(arrived["activityCenterNotifications"].size(), 1u);
  EXPECT_EQ(arrived["activityCenterNotifications"][0]["type"], 8);
  EXPECT_EQ(rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id})).size(), 1u);
  (void)rpcResult("zuvoext_declineRequestToJoinCommunity", Json::array({{{"id", requestId}}}));
  // A declined request changes lists on A's side, and B learns of it by a signal that carries the
  // same request id in state 2.
  EXPECT_EQ(rpcResult("zuvoext_declinedRequestsToJoinForCommunity", Json::array({id})).size(), 1u);
  (void)bSees("messages.new", requestIn(2, requestId));
  EXPECT_TRUE(bob->rpcResult("zuvoext_myPendingRequestsToJoin", Json::array()).empty());

  // Second request: accepted; the history comes between its two signals.
  bob->clearSignals();
  // Goes through bobAsks again, which expects state 1, so an earlier decline must not keep B from
  // a new request.
  const Json joined = bobJoins(id);
  EXPECT_EQ(joined["communities"][0]["isMember"], true);
  // general and random, the latter made before B joined.
  EXPECT_EQ(joined["chats"].size(), 2u);
  (void)bSees("community.downloadingHistoryArchivesFinished",
              [&](const Json& e) { return e["communityId"] == id; });
  const Json one = bob->rpcResult("chat_getChannelGroupByID", Json::array({id}));
  EXPECT_EQ(one[id]["name"], "Velkor Club");
  EXPECT_TRUE(rpcResult("chat_getChannelGroups").contains(id));
  const Json groups = bob->rpcResult("chat_getChannelGroups", Json::array());
  ASSERT_TRUE(groups.contains(id)) << groups.dump();
  EXPECT_EQ(groups[id]["channelGroupType"], "community");
  EXPECT_TRUE(groups[id]["categories"].contains(categoryId));
  EXPECT_EQ(groups[id]["chats"].size(), 2u);
  const Json history = bob->rpcResult("zuvoext_chatMessages", Json::array({general, "", 10}));
  // Exactly the one message sent before B joined: none would mean that the history was not
  // fetched, two that it was stored twice.
  ASSERT_EQ(history["messages"].size(), 1u);
  EXPECT_EQ(history["messages"][0]["text"], "welcome, everyone");

  // Channel messages both ways.
  (void)sendTo(general, "hello from Bob", bob.get());
  (void)aSees("messages.new", messageWith("hello from Bob"));
  (void)sendTo(general, "hello Bob", nullptr);
  (void)bSees("messages.new", messageWith("hello Bob"));
  // A mention in a channel names the community, whose section holds the channel.
  const std::string mention = "over to you @" + me.chatPublicKey;
  (void)sendTo(general, mention, bob.get());
  const Json noticed = aSees("messages.new", messageWith(mention));
  // value() turns a missing list into an empty one, so a signal without a notification fails on
  // its size.
  ASSERT_EQ(noticed.value("activityCenterNotifications", Json::array()).size(), 1u);
  EXPECT_EQ(noticed["activityCenterNotifications"][0]["type"], 3);
  EXPECT_EQ(noticed["activityCenterNotifications"][0]["communityId"], id);
  EXPECT_EQ(noticed["activityCenterNotifications"][0]["chatId"], general);

  // A token the community deployed reaches the members with the description,
  // its picture as data: the owner's file is no address for them.
  const auto picture = dir->path() / "badge.png";
  {
    static const char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
        "\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41"
        "\x54\x78\xda\x63\xfc\xcf\xc0\x50\x0f\x00\x04\x85\x01\x80\x84\xa9\x8c\x21\x00\x00"
        "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The length is taken with sizeof, as the data has zero bytes that would end a C string early,
    // and one is taken off for the literal's closing zero. The stream is a temporary, closed at
    // the end of this statement, so the file is complete when the token call names it.
    std::ofstream(picture, std::ios::binary).write(kPng, sizeof kPng - 1);
  }
  (void)rpcResult("zuvoext_addCommunityToken",
                  Json::array({{{"tokenType", 2},
                                {"communityId", id},
                                {"address", "0x00000000000000000000000000000000000000aa"},
                                {"name", "Club Badge"},
                                {"symbol", "CLUB"},
                                {"image", "file://" + picture.string()},
                                {"chainId", 1}}}));
  const Json badge = bSees("messages.new", communityWhere(id, [](const Json& c) {
                             // B can get other descriptions of this community first, without the
                             // token; they are passed over. The size is checked before the first
                             // entry is read.
                             return c.value("communityTokensMetadata", Json::array()).size() == 1 &&
                                    c["communityTokensMetadata"][0]["symbol"] == "CLUB";
                           }));
  EXPECT_TRUE(
      badge["communities"][0]["communityTokensMetadata"][0]["image"].get<std::string>().starts_with(
          "data:image/png;base64,"));

  // Removal arrives as not joined, the channels gone.
  bob->clearSignals();
  (void)rpcResult("zuvoext_removeUserFromCommunity", Json::array({id, bob->chatKey}));
  // Signals from before B was accepted may also show the community as not joined, hence the
  // clearing above.
  const Json kicked =
      bSees("messages.new", communityWhere(id, [](const Json& c) { return c["joined"] == false; }));
  EXPECT_EQ(kicked["communities"][0]["isMember"], false);
  // Both channels B had, general and random, are named as removed, and the section leaves B's
  // list.
  EXPECT_EQ(kicked["removedChats"].size(), 2u);
  EXPECT_FALSE(bob->rpcResult("chat_getChannelGroups", Json::array()).contains(id));
}

TEST_F(CommunityRelayTest, HistoryArrivesBetweenTheArchiveSignals) {
  const Json created = create("Archive")["communities"][0];
  const std::string id = created["id"];
  (void)sendTo(generalOf(created), "from before", nullptr);
  // Drops what B signalled so far, so the order below starts with the joining.
  bob->clearSignals();
  (void)bobJoins(id);
  (void)bSees("community.downloadingHistoryArchivesFinished",
              [&](const Json& e) { return e["communityId"] == id; });
  // B's signals in the order they came: the archive start, the history, the end.
  std::vector<std::string> order;
  // Read only after the finished signal has been seen, so the sequence is complete by now.
  for (const auto& s : bob->allSignals()) {
    const std::string type = s.value("type", "");
    // The history counts by its message text, as other messages.new signals, such as the one that
    // reports the joining, come in the same stretch.
    if (type == "messages.new" && messageWith("from before")(s["event"]))
      order.push_back("history");
    // community.found comes from looking the community up and is no part of the archive's
    // sequence.
    if (type.starts_with("community.") && type != "community.found") order.push_back(type);
  }
  // Comparing the whole list also fails on a repeated or an extra community signal, not just on a
  // wrong order.
  EXPECT_EQ(order, (std::vector<std::string>{"community.importingHistoryArchiveMessages", "history",
                                             "community.downloadingHistoryArchivesFinished"}));
}

TEST_F(CommunityRelayTest, AnOpenCommunityTakesWhoeverAsksWithoutAnAdmin) {
  Json params = newCommunityParams("Open Club");
  // The parameters are a list with one object; this field is what makes the community open.
  params[0]["Membership"] = 1;
  const Json made = rpcResult("zuvoext_createCommunity", params);
  const std::string id = made["communities"][0]["id"];
  // The request starts in state 1 here as well; no accept call follows, and B is joined all the
  // same.
  const std::string requestId = bobAsks(id);
  const Json joined =
      bSees("messages.new", communityWhere(id, [](const Json& c) { return c["joined"] == true; }));
  EXPECT_FALSE(joined.is_null());
  // The owner's side: the request accepted and a notice saying so, nothing to answer.
  const Json seen = aSees("messages.new", requestIn(3, requestId));
  ASSERT_TRUE(seen.contains("activityCenterNotifications")) << seen.dump();
  EXPECT_EQ(seen["activityCenterNotifications"][0]["membershipDuduve"], 2);
  EXPECT_TRUE(rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id})).empty());
}

TEST_F(CommunityRelayTest, ACanceledRequestLeavesThePendingList) {
  const std::string id = create("Open")["communities"][0]["id"];
  const std::string requestId = bobAsks(id);
  (void)aSees("messages.new", requestIn(1, requestId));
  (void)bob->rpcResult("zuvoext_cancelRequestToJoinCommunity", Json::array({{{"id", requestId}}}));
  // A had the request before the cancel, so what follows shows it being taken off A's list and not
  // one that never came.
  EXPECT_TRUE(bob->rpcResult("zuvoext_myPendingRequestsToJoin", Json::array()).empty());
  const Json canceled = aSees("messages.new", requestIn(4, requestId));
  EXPECT_EQ(canceled["activityCenterNotifications"][0]["deleted"], true);
  // The request moves from the pending to the canceled list and is not erased.
  EXPECT_TRUE(rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id})).empty());
  EXPECT_EQ(rpcResult("zuvoext_canceledRequestsToJoinForCommunity", Json::array({id})).size(), 1u);
  // A canceled request can no longer be accepted.
  EXPECT_TRUE(rpc("zuvoext_acceptRequestToJoinCommunity", Json::array({{{"id", requestId}}}))
                  .contains("error"));
}

// What a plain member, or anyone with an unknown request, may not do.
TEST_F(CommunityRelayTest, OnlyOwnersAndAdminsRunTheCommunity) {
  const Json created = create("Rules")["communities"][0];
  const std::string id = created["id"];
  const std::string general = generalOf(created);
  (void)bobJoins(id);
  // 0x and 64 digits, the shape of a request id, so that the answer is about finding it and not
  // about its form.
  const std::string unknownRequest = "0x" + std::string(64, '0');
  struct Case {
    const char* what;
    // Who calls: B through its process, or A, the owner, in this one.
    bool byBob;
    std::string method;
    Json params;
    std::string error;
  };
  // A full channel description, so that a refusal is about the caller and not the parameters.
  const Json channel = {
      {"permissions", {{"access", 1}}},
      {"identity", {{"display_name", "x"}, {"description", ""}, {"emoji", ""}, {"color", ""}}},
      {"category_id", ""}};
  const std::vector<Case> cases = {
      {.what = "member creates a channel",
       .byBob = true,
       .method = "zuvoext_createCommunityChat",
       .params = Json::array({id, channel}),
       .error = "only the owner or an admin"},
      {.what = "member edits a channel",
       .byBob = true,
       .method = "zuvoext_editCommunityChat",
       .params = Json::array({id, general, channel}),
       .error = "only the owner or an admin"},
      {.what = "member deletes a channel",
       .byBob = true,
       .method = "zuvoext_deleteCommunityChat",
       .params = Json::array({id, general}),
       .error = "only the owner or an admin"},
      {.what = "member creates a category",
       .byBob = true,
       .method = "zuvoext_createCommunityCategory",
       .params =
           Json::array({{{"communityId", id}, {"categoryName", "c"}, {"chatIds", Json::array()}}}),
       .error = "only the owner or an admin"},
      {.what = "member reorders a channel",
       .byBob = true,
       .method = "zuvoext_reorderCommunityChat",
       .params = Json::array(
           {{{"communityId", id}, {"categoryId", ""}, {"chatId", general}, {"position", 0}}}),
       .error = "only the owner or an admin"},
      {.what = "member removes the owner",
       .byBob = true,
       .method = "zuvoext_removeUserFromCommunity",
       .params = Json::array({id, me.chatPublicKey}),
       .error = "only the owner or an admin"},
      {.what = "member bans",
       .byBob = true,
       .method = "zuvoext_banUserFromCommunity",
       .params = Json::array({{{"communityId", id}, {"user", me.chatPublicKey}}}),
       .error = "only the owner or an admin"},
      {.what = "member reads the requests",
       .byBob = true,
       .method = "zuvoext_pendingRequestsToJoinForCommunity",
       .params = Json::array({id}),
       .error = "only the owner or an admin"},
      {.what = "accepting an unknown request",
       .byBob = false,
       .method = "zuvoext_acceptRequestToJoinCommunity",
       .params = Json::array({{{"id", unknownRequest}}}),
       .error = "not found"},
      {.what = "declining an unknown request",
       .byBob = false,
       .method = "zuvoext_declineRequestToJoinCommunity",
       .params = Json::array({{{"id", unknownRequest}}}),
       .error = "not found"},
      {.what = "the owner removes itself",
       .byBob = false,
       .method = "zuvoext_removeUserFromCommunity",
       .params = Json::array({id, me.chatPublicKey}),
       .error = "owner cannot be removed"},
      {.what = "a member asks to join again",
       .byBob = true,
       .method = "zuvoext_requestToJoinCommunity",
       .params = Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}),
       .error = "already a member"},
  };
  for (const auto& c : cases) {
    const Json reply = c.byBob ? bob->rpc(c.method, c.params) : rpc(c.method, c.params);
    ASSERT_TRUE(reply.contains("error")) << c.what << ": " << reply.dump();
    // The wording around the reason may vary; the part in error has to be in it.
    EXPECT_NE(reply["error"].value("message", "").find(c.error), std::string::npos)
        << c.what << ": " << reply.dump();
  }
  // Nothing of it changed the community.
  const Json after = rpcResult("zuvoext_communities")[0];
  // Just general, no category, and the owner and B as members: the state from before the loop.
  EXPECT_EQ(after["chats"].size(), 1u);
  EXPECT_TRUE(after["categories"].empty());
  EXPECT_EQ(after["members"].size(), 2u);
}

TEST_F(CommunityRelayTest, BannedUsersCannotJoin) {
  const std::string id = create("Closed")["communities"][0]["id"];
  const std::string mallory = peerKey("mallory");
  (void)rpcResult("zuvoext_banUserFromCommunity",
                  Json::array({{{"communityId", id}, {"user", mallory}}}));
  (void)rpcResult("zuvoext_banUserFromCommunity",
                  Json::array({{{"communityId", id}, {"user", bob->chatKey}}}));
  // B's own side refuses from the published description.
  const Json refused =
      bob->rpc("zuvoext_requestToJoinCommunity",
               Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}));
  EXPECT_NE(refused.dump().find("banned"), std::string::npos) << refused.dump();
  // A request sent to the mailbox anyway is dropped by the control node; one
  // from a peer not banned arrives.
  const auto ask = [&](const std::string& peer) {
    // The two requests differ in the last digit of their id, c for carol and a for mallory, so
    // neither is taken for a repeat of the other.
    return peerAct({{"peer", peer},
                    {"act", "post"},
                    {"to", id},
                    {"kind", "communityRequest"},
                    {"body",
                     {{"communityId", id},
                      {"requestId", "0x" + std::string(63, '0') + (peer == "carol" ? "c" : "a")},
                      {"ensName", ""}}}});
  };
  (void)ask("mallory");
  (void)ask("carol");
  // No id is given, so a request from mallory, posted first, would match here too and fail the
  // next check.
  const Json arrived = aSees("messages.new", requestIn(1));
  EXPECT_EQ(arrived["requestsToJoinCommunity"][0]["publicKey"], peerKey("carol"));
  const Json pending = rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id}));
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0]["publicKey"], peerKey("carol"));
  // Unbanned, B may ask again.
  (void)rpcResult("zuvoext_unbanUserFromCommunity",
                  Json::array({{{"communityId", id}, {"user", bob->chatKey}}}));
  (void)bobAsks(id);
}

TEST_F(CommunityRelayTest, DescriptionsNotSignedByTheCommunityAreDropped) {
  const Json created = create("Signed")["communities"][0];
  const std::string id = created["id"];
  (void)bobJoins(id);
  // A description that removes B, from a profile that is not the community.
  Json forged = created;
  // The member list holds A alone, which would put B out if it were taken.
  forged["members"] = {{me.chatPublicKey, {{"roles", Json::array({1})}}}};
  // A clock far above the real one, so age cannot be what gets the description dropped; half the
  // maximum leaves room to count on.
  forged["clock"] = std::numeric_limits<std::int64_t>::max() / 2;
  // Two ways to send it: as mallory's own ordinary post, and with the peer asked to forge the
  // signature.
  for (const std::string forge : {"", "signature"}) {
    Json act = {{"peer", "mallory"},
                {"act", "post"},
                {"to", bob->chatKey},
                {"kind", "communityDescription"},
                {"body", {{"community", forged}}}};
    if (!forge.empty()) act["forge"] = forge;
    (void)peerAct(act);
  }
  (void)bob->command({{"cmd", "flushRelay"}});
  // Both posts have been read by now, and B is still a member with one community.
  const Json mine = bob->rpcResult("zuvoext_communities", Json::array());
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0]["joined"], true);
  EXPECT_EQ(mine[0]["isMember"], true);
  EXPECT_NE(bob->standardError().find("not signed by its community"), std::string::npos);
}

}  // namespace
}  // namespace velkor::test
