// Channels, categories and their order: the calls as the backend receives
// them, the events in order and the stored community afterwards.
#include <gtest/gtest.h>

#include "app/core/support/log_capture.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_service_fixture.h"

namespace velkor::community::test {
namespace {

using logging::LogLevel;

// Stored channel ids are this id with the bare channel id behind it: channel "a" of community
// "0xc" is "0xca".
constexpr const char* kId = "0xc";

// Builds a channel the way a reply carries it, with the bare id and no community prefix. An empty
// categoryId puts the channel outside any category.
Json channel(const std::string& id, int position, const std::string& categoryId = "") {
  return {
      {"id", id}, {"name", "channel " + id}, {"position", position}, {"categoryID", categoryId}};
}

// Keys the channels by their bare id, the form a community record carries them in. Two channels
// with one id would collapse into the later one.
Json chatsOf(const std::vector<Json>& channels) {
  Json object = Json::object();
  for (const Json& c : channels) object[c["id"].get<std::string>()] = c;
  return object;
}

// Takes tuples of id, name and position. The id goes in twice, as the key and as "category_id", so
// the two can't disagree.
Json categoriesOf(const std::vector<std::tuple<std::string, std::string, int>>& categories) {
  Json object = Json::object();
  for (const auto& [id, name, position] : categories) {
    object[id] = {{"category_id", id}, {"name", name}, {"position", position}};
  }
  return object;
}

// Gives the bare id back, "0xca" becoming "a". It cuts by length without comparing the prefix, and
// substr throws if the id is shorter than kId.
std::string tail(const std::string& chatId) { return chatId.substr(std::string(kId).size()); }

// Starts each test with one joined community. Category k1 holds a, b and c at 0, 1 and 4, k2 is
// empty, and d stands outside the categories at 0. The gap between 1 and 4 tells "after the last
// position" apart from "number of channels". The positions and event lists expected below are
// worked out from this layout, so a change here shifts them.
class ChannelsTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    CommunityServiceTest::SetUp();
    ASSERT_TRUE(start());
    storeCommunity(stored());
    // The chat service holds the channels, as after its own load.
    for (const chat::ChatDto& chat : community_->getAllChats(kId)) service_->updateOrAddChat(chat);
    // One pending request is put on the stored community. It arrives through publishRequests and
    // not through a reply, so the tests that replace the record can tell whether the service
    // carried it over.
    CommunityMembershipRequestDto request;
    request.id = "r1";
    request.communityId = kId;
    request.state = 1;
    publishRequests({request});
  }

  // Rebuilds the starting record with some top-level keys exchanged, which is how the tests
  // describe the community after a change.
  static Json stored(const Json& extra = Json::object()) {
    Json community =
        communityJson(kId, {{"memberRole", 1},
                            {"joined", true},
                            {"isMember", true},
                            {"chats", chatsOf({channel("a", 0, "k1"), channel("b", 1, "k1"),
                                               channel("c", 4, "k1"), channel("d", 0)})},
                            {"categories", categoriesOf({{"k1", "One", 0}, {"k2", "Two", 1}})}});
    // A key in extra replaces the whole value and is not merged into it. Passing "categories" with
    // k1 alone therefore drops k2, while "chats" stays as it was.
    for (auto it = extra.begin(); it != extra.end(); ++it) community[it.key()] = it.value();
    return community;
  }
};

// The replies put the new channel at 9, yet the event and the chat service must show the position
// worked out from the stored channels: 4 + 1 = 5 in k1, 0 in the empty k2, and 0 + 1 = 1 next to d
// outside the categories.
TEST_F(ChannelsTest, ANewChannelGoesAfterTheLastOfItsCategory) {
  struct Case {
    std::string categoryId;
    std::int64_t position;
  };
  for (const Case& c : {Case{"k1", 5}, Case{"k2", 0}, Case{"", 1}}) {
    // Gives "nk1", "nk2" and "n", so a channel made in one round is not mistaken for that of
    // another.
    const std::string id = "n" + c.categoryId;
    cannedResult("createCommunityChat", {{"chats", Json::array({channel(id, 9, c.categoryId)})}});
    // The list is asked for anew in each round; the size of 1 checked below holds only because it
    // starts empty every time.
    auto& created = payloadsOf(kEventCommunityChannelCreated);
    community_->createCommunityChannel(kId, "new", "desc", "E", "#fff", c.categoryId);
    ASSERT_EQ(created.size(), 1U) << c.categoryId;
    EXPECT_EQ(created[0]->chat.position, c.position) << c.categoryId;
    EXPECT_EQ(service_->getChatById(kId + id).position, c.position);
  }
  const auto calls = paramsOf("createCommunityChat");
  ASSERT_EQ(calls.size(), 3U);
  // The whole parameter list is compared, which also shows that no position is sent to the
  // backend.
  EXPECT_EQ(
      calls[0],
      Json::array(
          {kId,
           {{"permissions", {{"access", 1}}},
            {"identity",
             {{"display_name", "new"}, {"description", "desc"}, {"emoji", "E"}, {"color", "#fff"}}},
            {"category_id", "k1"}}}));
  // The stored community has the channel too, as the last of k1 behind c at 4.
  EXPECT_EQ(community_->getChats(kId, "k1").back().position, 5);
}

// One bad entry must not cost the others: x is left out, while y and z are still added and
// announced.
TEST_F(ChannelsTest, AnUnreadableChannelOfAReplyIsSkipped) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  Json bad = channel("x", 0);
  bad["members"] = Json::array({{{"id", "m"}}});  // no "admin": cannot be read
  cannedResult("createCommunityChat",
               {{"chats", Json::array({bad, channel("y", 0), channel("z", 0)})}});
  community_->createCommunityChannel(kId, "n", "", "", "", "");
  // Two channels give two pairs. Each channel is added to the chats and announced before the next
  // one is handled, so the events alternate instead of coming in two blocks.
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "communityChannelCreated",
                                             "chatAddedOrUpdated", "communityChannelCreated"}));
  // A skipped channel is a warning; the create as a whole counts as successful and logs no error.
  EXPECT_EQ(logs.count(LogLevel::Warn, {"skipped a channel that could not be read"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {}), 0);
}

// Covers a call that succeeds with a null result and a call the backend refuses. Neither may add a
// channel or raise an event.
TEST_F(ChannelsTest, ACreateWithoutChatsStoresNothing) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  cannedResult("createCommunityChat", nullptr);
  community_->createCommunityChannel(kId, "n", "", "", "", "k1");
  failNext("createCommunityChat", "refused");
  community_->createCommunityChannel(kId, "n", "", "", "", "k1");
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs.count(LogLevel::Error, {"response is invalid", "createCommunityChannel"}), 1);
  // The null result is logged twice, first as an invalid response and then for its lack of
  // `chats`, so the method goes on to the lookup after the first message.
  EXPECT_EQ(logs.count(LogLevel::Error,
                       {"Error creating community channel",
                        "createCommunityChannel; there is no `chats` key in the response for "
                        "community id: 0xc"}),
            1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error creating community channel", "refused"}), 1);
  // Still the four channels from SetUp.
  EXPECT_EQ(community_->getAllChats(kId).size(), 4U);
}

// An edit reaches the chat service but not the channel list inside the stored community, so the
// two hold different names for the same channel afterwards.
TEST_F(ChannelsTest, AnEditSendsTheBareChatIdAndLeavesTheTable) {
  auto& names = recordCommunityEvents();
  Json edited = channel("a", 3, "k2");
  edited["name"] = "renamed";
  cannedResult("editCommunityChat", {{"chats", Json::array({edited})}});
  // The caller passes the full id "0xca"; the second parameter sent must be the bare "a".
  community_->editCommunityChannel(kId, std::string(kId) + "a", "renamed", "d", "E", "#000", "k2",
                                   3);
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "communityChannelEdited"}));
  const auto calls = paramsOf("editCommunityChat");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0][1], "a");
  EXPECT_EQ(calls[0][2]["position"], 3);
  EXPECT_EQ(calls[0][2]["category_id"], "k2");
  // The chat service already has the new name, while the community's own list still says "channel
  // a". Code that needs the current name after an edit has to ask the chat service.
  EXPECT_EQ(service_->getChatById(std::string(kId) + "a").name, "renamed");
  EXPECT_EQ(findChatById(std::string(kId) + "a", community_->getAllChats(kId)).name, "channel a");
}

// The reply decides whether the channel goes: a null result changes nothing, whereas an empty
// object is enough of a confirmation.
TEST_F(ChannelsTest, DeletingNeedsAConfirmedReply) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  const std::string a = std::string(kId) + "a";
  cannedResult("deleteCommunityChat", nullptr);
  community_->deleteCommunityChat(kId, a);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs.count(LogLevel::Error, {"response is invalid", "deleteCommunityChat"}), 1);
  EXPECT_EQ(community_->getAllChats(kId).size(), 4U);

  cannedResult("deleteCommunityChat", Json::object());
  // The first of these deletes removes a. The second names a channel the community doesn't have:
  // it is announced all the same but removes nothing, so the count goes from 4 to 3.
  community_->deleteCommunityChat(kId, a);
  cannedResult("deleteCommunityChat", Json::object());
  community_->deleteCommunityChat(kId, "0xcnone");
  EXPECT_EQ(names,
            (std::vector<std::string>{"communityChannelDeleted", "communityChannelDeleted"}));
  EXPECT_EQ(community_->getAllChats(kId).size(), 3U);
  // Entry 1 is the first confirmed delete, entry 0 being the one with the null result. The full id
  // is sent here, unlike in an edit.
  EXPECT_EQ(paramsOf("deleteCommunityChat")[1], Json::array({kId, a}));
}

// The reply's community and its list of modified channels are both applied, and the event for the
// new category comes last, when its channels have already moved.
TEST_F(ChannelsTest, ACategoryCreateMovesItsChannelsThenAnnouncesIt) {
  auto& names = recordCommunityEvents();
  auto& created = payloadsOf(kEventCommunityCategoryCreated);
  // Against the starting record k1 moves from 0 to 1 and k2 stays at 1. That one move accounts for
  // the single reorder event; the added k3 raises none.
  const Json community = stored(
      {{"categories", categoriesOf({{"k1", "One", 1}, {"k2", "Two", 1}, {"k3", "New", 2}})}});
  // The modified channels cover three situations: a and d move into the new category, b gets
  // another position but no category, and zz is not a channel of this community.
  cannedResult(
      "createCommunityCategory",
      {{"communityChanges",
        Json::array({{{"community", community},
                      {"chatsModified",
                       {{"a", {{"CategoryModified", "k3"}, {"PositionModified", 0}}},
                        {"d", {{"CategoryModified", "k3"}, {"PositionModified", 1}}},
                        {"b", {{"CategoryModified", ""}, {"PositionModified", 7}}},
                        {"zz", {{"CategoryModified", "k3"}, {"PositionModified", 2}}}}},
                      {"categoriesAdded",
                       {{"k3", {{"category_id", "k3"}, {"name", "New"}, {"position", 2}}}}}}})}});
  community_->createCommunityCategory(kId, "New", {std::string(kId) + "a", std::string(kId) + "d"});
  // The two chat events belong to a and d. The changed b and the unknown zz raise none.
  EXPECT_EQ(names, (std::vector<std::string>{"communityCategoryReordered", "chatAddedOrUpdated",
                                             "chatAddedOrUpdated", "communityCategoryCreated"}));
  ASSERT_EQ(created.size(), 1U);
  const auto& args = *created[0];
  EXPECT_EQ(args.category.id, "k3");
  ASSERT_EQ(args.chats.size(), 2U);
  // The second listed channel is d, with the category and position from "chatsModified" and not
  // those of its record.
  EXPECT_EQ(args.chats[1].position, 1);
  EXPECT_EQ(args.chats[1].categoryId, "k3");
  EXPECT_EQ(paramsOf("createCommunityCategory")[0],
            Json::array({{{"communityId", kId},
                          {"categoryName", "New"},
                          {"chatIds", {std::string(kId) + "a", std::string(kId) + "d"}}}}));
  const CommunityDto after = community_->getCommunityById(kId);
  EXPECT_EQ(after.categories.size(), 3U);
  // The reply's record has b at 1 and its modified entry has it at 7, so the modified entry must
  // win in the stored community, even without an event for b.
  EXPECT_EQ(findChatById(std::string(kId) + "b", after.chats).position, 7);
}

// Here the new record comes under "communities" and not inside the change, as it does for a
// create. Neither category changes its position, so no reorder event is expected.
TEST_F(ChannelsTest, ACategoryEditRenamesThenAnnouncesAndKeepsTheRequests) {
  auto& names = recordCommunityEvents();
  const Json community =
      stored({{"categories", categoriesOf({{"k1", "Renamed", 0}, {"k2", "Two", 1}})}});
  cannedResult(
      "editCommunityCategory",
      {{"communityChanges",
        Json::array(
            {{{"chatsModified", {{"d", {{"CategoryModified", "k1"}, {"PositionModified", 2}}}}},
              {"categoriesModified", {{"k1", {{"category_id", "k1"}, {"name", "Renamed"}}}}}}})},
       {"communities", Json::array({community})}});
  community_->editCommunityCategory(kId, "k1", "Renamed", {std::string(kId) + "d"});
  // The moved channel d comes first, then the new name, then the edit as a whole.
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "communityCategoryNameEdited",
                                             "communityCategoryEdited"}));
  const CommunityDto after = community_->getCommunityById(kId);
  EXPECT_EQ(after.categories[0].name, "Renamed");
  // The request r1 must survive the replacement of the stored record.
  EXPECT_EQ(after.pendingRequestsToJoin.size(), 1U);
}

// An empty object confirms the delete of a channel but not that of a category, which needs the
// community in the reply.
TEST_F(ChannelsTest, ACategoryDeleteAnnouncesTheIdAndEveryChannel) {
  velkor::test::LogCapture logs;
  auto& deleted = payloadsOf(kEventCommunityCategoryDeleted);
  cannedResult("deleteCommunityCategory", Json::object());
  community_->deleteCommunityCategory(kId, "k2");
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error deleting community category"}), 1);
  EXPECT_TRUE(deleted.empty());

  cannedResult(
      "deleteCommunityCategory",
      {{"communities", Json::array({stored({{"categories", categoriesOf({{"k1", "One", 0}})}})})}});
  community_->deleteCommunityCategory(kId, "k2");
  ASSERT_EQ(deleted.size(), 1U);
  const auto& args = *deleted[0];
  // Only the id of the deleted category is filled in. Its former name "Two" and position 1 are not
  // passed on, so listeners can go by the id alone.
  EXPECT_EQ(args.category, (chat::Category{"k2", "", 0}));
  // The event lists all four channels of the community, although none of them was in k2.
  EXPECT_EQ(args.chats.size(), 4U);
  const CommunityDto after = community_->getCommunityById(kId);
  EXPECT_EQ(after.categories.size(), 1U);
  EXPECT_EQ(after.pendingRequestsToJoin.size(), 1U);
  // The last call is taken because the attempt with the empty reply was sent as well.
  EXPECT_EQ(paramsOf("deleteCommunityCategory").back(),
            Json::array({{{"communityId", kId}, {"categoryId", "k2"}}}));
}

// Moving k2 to 0 pushes k1 to 1. The request names k2 alone, and the shift of k1 is found in the
// reply, so two events follow.
TEST_F(ChannelsTest, ReorderingCategoriesAnnouncesEachMovedOne) {
  auto& names = recordCommunityEvents();
  cannedResult("reorderCommunityCategories",
               {{"communities",
                 Json::array({stored(
                     {{"categories", categoriesOf({{"k1", "One", 1}, {"k2", "Two", 0}})}})})}});
  community_->reorderCommunityCategories(kId, "k2", 0);
  EXPECT_EQ(names,
            (std::vector<std::string>{"communityCategoryReordered", "communityCategoryReordered"}));
  EXPECT_EQ(paramsOf("reorderCommunityCategories")[0],
            Json::array({{{"communityId", kId}, {"categoryId", "k2"}, {"position", 0}}}));
  EXPECT_EQ(community_->getCategoryById(kId, "k2").position, 0);
}

TEST_F(ChannelsTest, ReorderingAChannelListsTheChangedOnesOfTheTargetCategory) {
  auto& names = recordCommunityEvents();
  auto& reordered = payloadsOf(kEventCommunityChannelsReordered);
  // Against the starting record a goes from 0 to 2, b from 1 to 0 and c from 4 to 1. d changes too
  // but lies outside k1, and "new" is in k1 but was not stored before.
  Json moved = stored(
      {{"chats", chatsOf({channel("a", 2, "k1"), channel("b", 0, "k1"), channel("c", 1, "k1"),
                          channel("d", 5), channel("new", 0, "k1")})}});
  cannedResult("reorderCommunityChat", {{"communities", Json::array({moved})}});
  community_->reorderCommunityChat(kId, "k1", std::string(kId) + "a", 2);
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatAddedOrUpdated",
                                             "chatAddedOrUpdated", "communityChannelsReordered"}));
  ASSERT_EQ(reordered.size(), 1U);
  // Joins the bare ids in event order, so one comparison checks both the choice and the order: a,
  // b and c, without d and "new".
  std::string listed;
  for (const auto& chat : reordered[0]->chats) listed += tail(chat.id);
  EXPECT_EQ(listed, "abc");
  EXPECT_EQ(paramsOf("reorderCommunityChat")[0], Json::array({{{"communityId", kId},
                                                               {"categoryId", "k1"},
                                                               {"chatId", std::string(kId) + "a"},
                                                               {"position", 2}}}));
  const CommunityDto after = community_->getCommunityById(kId);
  // The channel "new" is stored although the event didn't list it: 4 + 1 = 5.
  EXPECT_EQ(after.chats.size(), 5U);
  EXPECT_EQ(after.pendingRequestsToJoin.size(), 1U);

  velkor::test::LogCapture logs;
  cannedResult("reorderCommunityChat", nullptr);
  community_->reorderCommunityChat(kId, "k1", std::string(kId) + "a", 0);
  EXPECT_EQ(logs.count(LogLevel::Error, {"response is invalid", "reorderCommunityChat"}), 1);
  // The null reply adds no second event to the one from the successful reorder.
  EXPECT_EQ(reordered.size(), 1U);
}

// Channel a keeps position 0 and changes just its category. Comparing positions alone would miss
// it, so a changed category has to count as a change too.
TEST_F(ChannelsTest, MovingAChannelToAnotherCategoryAtItsOwnPosition) {
  auto& reordered = payloadsOf(kEventCommunityChannelsReordered);
  Json moved = stored({{"chats", chatsOf({channel("a", 0, "k2"), channel("b", 1, "k1"),
                                          channel("c", 4, "k1"), channel("d", 0)})}});
  cannedResult("reorderCommunityChat", {{"communities", Json::array({moved})}});
  community_->reorderCommunityChat(kId, "k2", std::string(kId) + "a", 0);
  ASSERT_EQ(reordered.size(), 1U);
  // b and c are as before and d is outside k2, which leaves a.
  ASSERT_EQ(reordered[0]->chats.size(), 1U);
  EXPECT_EQ(service_->getChatById(std::string(kId) + "a", false).categoryId, "k2");
}

}  // namespace
}  // namespace velkor::community::test
