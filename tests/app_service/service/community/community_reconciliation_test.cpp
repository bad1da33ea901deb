// A changed community against the stored one: the exact events, in order,
// and what the table holds afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/community/community_service_fixture.h"

namespace velkor::community::test {
namespace {

// The stored and the received community share this id, which makes the service compare them
// instead of adding a new one. It is also the prefix of full chat ids: channel "a" becomes "0xc1a"
// in the lists of updated and removed chats.
constexpr const char* kId = "0xc1";

// An empty category id means a channel outside any category. An empty name gives "channel a" for
// id "a", so a channel built twice with the same arguments shows no difference.
Json channel(const std::string& id, int position, const std::string& categoryId = "",
             const std::string& name = "") {
  return {{"id", id},
          {"name", name.empty() ? "channel " + id : name},
          {"position", position},
          {"categoryID", categoryId},
          {"canPost", true}};
}

// Categories carry their id under "category_id", so keyed() has to be told that key.
Json category(const std::string& id, int position, const std::string& name = "") {
  return {{"category_id", id},
          {"name", name.empty() ? "category " + id : name},
          {"position", position}};
}

// Turns a list into the object form the backend uses, keyed by each item's own id. Every item must
// hold idKey as text, and a later item with the same id replaces an earlier one.
Json keyed(const std::vector<Json>& items, const char* idKey = "id") {
  Json object = Json::object();
  for (const Json& item : items) object[item[idKey].get<std::string>()] = item;
  return object;
}

// The amount is the part that the table varies: "2" against "7" for p2 must count as an update of
// the permission.
Json permission(const std::string& id, const std::string& amount,
                const std::vector<std::string>& chatIds = {}) {
  return {{"id", id},
          {"type", 2},
          {"token_criteria", Json::array({{{"symbol", "SNT"}, {"amount", amount}, {"type", 1}}})},
          {"chat_ids", chatIds}};
}

// The common starting point: the tests store base() and receive base() with changes, so the
// expected events follow from the changes alone.
Json base(const Json& extra = Json::object()) {
  Json community = CommunityServiceTest::communityJson(
      kId, {{"joined", true},
            {"isMember", true},
            {"chats", keyed({channel("a", 0), channel("b", 1, "k1")})},
            {"categories", keyed({category("k1", 0), category("k2", 1)}, "category_id")},
            {"members", Json{{"0xm1", {{"roles", {1}}}}, {"0xm2", Json::object()}}},
            {"tokenPermissions", keyed({permission("p1", "1"), permission("p2", "2")})},
            {"communityTokensMetadata", Json::array({{{"symbol", "T1"}}})}});
  // Replaces whole top-level keys and does not merge. A test that passes "chats" therefore has to
  // repeat the channels that stay, because one left out counts as removed.
  for (auto it = extra.begin(); it != extra.end(); ++it) community[it.key()] = it.value();
  return community;
}

// The two chat lists stand for what the same signal carries beside the community. They have
// defaults so that a row without them can end after its expected events.
struct Case {
  std::string name;
  Json received;
  std::vector<std::string> expected;
  std::vector<chat::ChatDto> updatedChats = {};
  std::vector<std::string> removedChats = {};
};

// GoogleTest calls this to show a parameter, and finds it because it lies in the same namespace as
// Case. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The chat as the signal delivers it. Its id must be the full one, community id and channel id
// together, or it would not match the renamed channel.
chat::ChatDto signalChat(const std::string& id, const std::string& name) {
  chat::ChatDto chat;
  chat.id = id;
  chat.name = name;
  chat.communityId = kId;
  chat.chatType = chat::ChatType::CommunityChat;
  chat.active = true;
  return chat;
}

// The rows fix the order as well as the set of events: category events precede communityUpdated,
// as do those for channels, members, tokens and permissions, and communityKicked comes after it.
// Additions are announced before removals.
std::vector<Case> cases() {
  // Take "one channel added and one removed": base() holds a and b, the received community a and
  // c. So c is announced by chatAddedOrUpdated, communityChannelCreated and
  // communityChannelReordered, then b by communityChannelDeleted. In the row for a chat still
  // listed, a moves from 0 to 3, but "0xc1a" is among the removed chats, so it gives a deletion
  // and no reordering.
  return {
      {"nothing changed", base(), {"communityUpdated"}},
      {"one category added",
       base({{"categories",
              keyed({category("k1", 0), category("k2", 1), category("k3", 2)}, "category_id")}}),
       {"communityCategoryCreated", "communityUpdated"}},
      {"one category removed",
       base({{"categories", keyed({category("k1", 0)}, "category_id")}}),
       {"communityCategoryDeleted", "communityUpdated"}},
      {"one category added and one removed",
       base({{"categories", keyed({category("k1", 0), category("k3", 1)}, "category_id")}}),
       {"communityCategoryCreated", "communityCategoryDeleted", "communityUpdated"}},
      {"a category renamed and moved",
       base({{"categories",
              keyed({category("k1", 0), category("k2", 5, "renamed")}, "category_id")}}),
       {"communityCategoryReordered", "communityCategoryNameEdited", "communityUpdated"}},
      {"one channel added",
       base({{"chats", keyed({channel("a", 0), channel("b", 1, "k1"), channel("c", 2)})}}),
       {"chatAddedOrUpdated", "communityChannelCreated", "communityChannelReordered",
        "communityUpdated"}},
      {"one channel added and one removed",
       base({{"chats", keyed({channel("a", 0), channel("c", 2)})}}),
       {"chatAddedOrUpdated", "communityChannelCreated", "communityChannelReordered",
        "communityChannelDeleted", "communityUpdated"}},
      {"one channel removed",
       base({{"chats", keyed({channel("a", 0)})}}),
       {"communityChannelDeleted", "communityUpdated"}},
      {"a removed chat still listed is deleted and not compared",
       base({{"chats", keyed({channel("a", 3), channel("b", 1, "k1")})}}),
       {"communityChannelDeleted", "communityUpdated"},
       {},
       {std::string(kId) + "a"}},
      {"a channel renamed, moved and recategorised",
       base({{"chats", keyed({channel("a", 4, "k2", "renamed"), channel("b", 1, "k1")})}}),
       {"communityChannelReordered", "communityChannelCategoryChanged", "chatAddedOrUpdated",
        "communityChannelEdited", "communityUpdated"},
       {signalChat(std::string(kId) + "a", "renamed")}},
      {"a renamed channel the signal does not carry",
       base({{"chats", keyed({channel("a", 0, "", "renamed"), channel("b", 1, "k1")})}}),
       {"communityChannelEdited", "communityUpdated"}},
      {"members only reordered",
       base({{"members", Json{{"0xm2", Json::object()}, {"0xm1", {{"roles", {1}}}}}}}),
       {"communityMembersChanged", "communityUpdated"}},
      {"a non-member of a gated community hears no member change",
       base({{"isMember", false}, {"joined", false}, {"members", Json{{"0xm3", Json::object()}}}}),
       {"communityUpdated", "communityKicked"}},
      {"token metadata added",
       base({{"communityTokensMetadata", Json::array({{{"symbol", "T1"}}, {{"symbol", "T2"}}})}}),
       {"communityTokenMetadataAdded", "communityUpdated"}},
      {"one permission added and one removed",
       base({{"tokenPermissions", keyed({permission("p1", "1"), permission("p3", "3")})}}),
       {"communityTokenPermissionCreated", "communityTokenPermissionDeleted", "communityUpdated"}},
      {"one permission added",
       base({{"tokenPermissions",
              keyed({permission("p1", "1"), permission("p2", "2"), permission("p3", "3")})}}),
       {"communityTokenPermissionCreated", "communityUpdated"}},
      {"a criterion amount changed",
       base({{"tokenPermissions", keyed({permission("p1", "1"), permission("p2", "7")})}}),
       {"communityTokenPermissionUpdated", "communityUpdated"}},
      {"kicked",
       base({{"joined", false}, {"isMember", false}}),
       {"communityUpdated", "communityKicked"}},
  };
}

class ReconciliationTest : public CommunityServiceTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(ReconciliationTest, EmitsTheDifferencesInOrder) {
  const Case& c = GetParam();
  // Stored before the recording starts, so events that storing might cause do not end up in the
  // names.
  storeCommunity(base());
  auto& names = recordCommunityEvents();
  // The update is handed over directly, not published as a signal, so the outcome is there when
  // the call returns and no wait is needed.
  community_->handleCommunityUpdates({toCommunityDto(c.received)}, c.updatedChats, c.removedChats);
  EXPECT_EQ(names, c.expected);
}

// The third argument makes readable test names from the rows. GoogleTest accepts letters, digits
// and underscores there and needs the names to be unique, so two rows must not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(Updates, ReconciliationTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                           std::string name;
                           for (const char ch : info.param.name) {
                             // "one channel added" becomes "one_channel_added". The cast matters
                             // because isalnum is undefined for negative values, which a plain
                             // char may hold.
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

// This test shares the fixture but has no parameter, so it must not call GetParam().
TEST_F(ReconciliationTest, ChatIdsReplacedByAsManyOthersGiveNoEvent) {
  storeCommunity(
      base({{"tokenPermissions", keyed({permission("p1", "1", {"y"}), permission("p2", "2")})}}));
  auto& names = recordCommunityEvents();
  community_->handleCommunityUpdates(
      {toCommunityDto(base(
          {{"tokenPermissions", keyed({permission("p1", "1", {"x"}), permission("p2", "2")})}}))},
      {}, {});
  // p1 goes from {"y"} to {"x"}, one chat id before and after, with the same criterion. That gives
  // no communityTokenPermissionUpdated, so a listener that shows the chats has to refresh on
  // communityUpdated.
  EXPECT_EQ(names, std::vector<std::string>{"communityUpdated"});
}

TEST_F(CommunityServiceTest, ANewJoinedCommunityIsAddedJoinedAndItsOwnRequestsGo) {
  ASSERT_TRUE(start());
  cannedResult("requestToJoinCommunity",
               {{"requestsToJoinCommunity",
                 Json::array({{{"id", "r1"}, {"communityId", kId}, {"state", 1}}})}});
  community_->asyncRequestToJoinCommunity(kId, "", "");
  // The request has to be pending before the update arrives, or its removal below would prove
  // nothing. Recording starts after this wait, which keeps the request's own event out of the
  // names.
  ASSERT_TRUE(waitFor([&] { return community_->isCommunityRequestPending(kId); }));
  auto& names = recordCommunityEvents();
  auto& joined = payloadsOf(kEventCommunityJoined);
  community_->handleCommunityUpdates({toCommunityDto(base())}, {}, {});
  // With no stored record there is nothing to compare, so communityAdded takes the place of
  // communityUpdated and comes before the join.
  EXPECT_EQ(names, (std::vector<std::string>{"communityAdded", "communityJoined"}));
  ASSERT_EQ(joined.size(), 1U);
  // The join was learned from an update and not started by a call of the user, which listeners can
  // tell by this flag.
  EXPECT_FALSE(joined[0]->fromUserAction);
  EXPECT_FALSE(community_->isCommunityRequestPending(kId));
}

TEST_F(CommunityServiceTest, JoinedButNotAMemberIsNotAJoin) {
  storeCommunity(base({{"joined", false}, {"isMember", false}}));
  auto& names = recordCommunityEvents();
  // Here joined turns true while isMember stays false. A join needs both, so the update passes as
  // an ordinary one.
  community_->handleCommunityUpdates({toCommunityDto(base({{"isMember", false}}))}, {}, {});
  EXPECT_EQ(names, std::vector<std::string>{"communityUpdated"});

  storeCommunity(communityJson("0xd2"));
  // Drops the names of the first half and whatever storing "0xd2" added, so the next comparison
  // sees one update.
  names.clear();
  community_->handleCommunityUpdates(
      {toCommunityDto(communityJson("0xd2", {{"joined", true}, {"isMember", true}}))}, {}, {});
  // A join of a stored community is announced before communityUpdated, whereas a kick in the table
  // comes after it.
  EXPECT_EQ(names, (std::vector<std::string>{"communityJoined", "communityUpdated"}));
}

TEST_F(CommunityServiceTest, EveryCommunityOfASignalIsReconciled) {
  ASSERT_TRUE(start());
  auto& names = recordCommunityEvents();
  // This goes through the signal and not through a direct call, so the service has to be started
  // first. One signal carries both communities, and the handling must not stop after the first.
  publishCommunities({communityJson("0xa"), communityJson("0xb")});
  EXPECT_EQ(names, (std::vector<std::string>{"communityAdded", "communityAdded"}));
  EXPECT_EQ(community_->getCommunityById("0xb").id, "0xb");
}

TEST_F(CommunityServiceTest, AnUpdateKeepsTheServicesOwnFields) {
  ASSERT_TRUE(start());
  storeCommunity(base({{"memberRole", 1}}));
  CommunitySettingsDto settings;
  settings.id = kId;
  settings.historyArchiveSupportEnabled = true;
  community_->handleCommunitiesSettingsUpdates({settings});
  CommunityMembershipRequestDto request;
  request.id = "r9";
  request.communityId = kId;
  request.publicKey = "0xpk";
  request.state = 1;
  publishRequests({request});

  // The received community has neither settings nor requests, as these reach the service by other
  // ways. They must be carried over from the old record when the new one replaces it, or each
  // update would wipe them.
  community_->handleCommunityUpdates({toCommunityDto(base({{"name", "New name"}}))}, {}, {});
  const CommunityDto stored = community_->getCommunityById(kId);
  EXPECT_EQ(stored.name, "New name");
  EXPECT_TRUE(stored.settings.historyArchiveSupportEnabled);
  ASSERT_EQ(stored.pendingRequestsToJoin.size(), 1U);
  EXPECT_EQ(stored.pendingRequestsToJoin[0].id, "r9");
}

TEST_F(CommunityServiceTest, DuringTheFineEventsQueriesSeeThePreviousRecord) {
  storeCommunity(base());
  std::string seenName;
  // The handler queries the service while the update is still being worked through. Both
  // categories are gone from the received community, so the event is certain to come.
  events_.on(kEventCommunityCategoryDeleted,
             [&] { seenName = community_->getCommunityById(kId).name; });
  community_->handleCommunityUpdates(
      {toCommunityDto(base({{"name", "after"}, {"categories", Json::object()}}))}, {}, {});
  // The old name shows that the record is replaced after the fine events. A listener that needs
  // the new state has to wait for a later event or use the payload.
  EXPECT_EQ(seenName, "Community 0xc1");
  EXPECT_EQ(community_->getCommunityById(kId).name, "after");
}

}  // namespace
}  // namespace velkor::community::test
