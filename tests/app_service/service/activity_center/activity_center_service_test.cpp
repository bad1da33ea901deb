// The activity-centre service over a logged-in profile of the backend stand-in.
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "app_service/service/activity_center/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "support/event_names.h"

namespace velkor::activity_center {
namespace {

using Json = test::Json;
using Group = ActivityCenterGroup;
using Read = ActivityCenterReadType;

// Takes over the buffer: the text is copied before Free releases it, so the caller must not use
// the pointer again. Null is treated as an empty string, and because parsing runs with exceptions
// off, empty or malformed text gives a discarded value instead of throwing.
Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// Adds notifications in the stand-in; answers their ids, oldest first.
std::vector<std::string> addNotifications(const Json& options) {
  const Json out = takeJson(VelkorTestAddNotifications(options.dump().c_str()));
  // EXPECT is used because gtest's ASSERT macros need a function returning void. The dump puts the
  // backend's error text in the test output.
  EXPECT_FALSE(out.contains("error")) << out.dump();
  return out.value("ids", std::vector<std::string>{});
}

// Keeps the list's order, so comparing the result checks the sequence as well as the membership.
std::vector<std::string> idsOf(const std::vector<ActivityCenterNotificationDtoPtr>& list) {
  std::vector<std::string> ids;
  for (const auto& n : list) ids.push_back(n->id);
  return ids;
}

// Builds the smallest pushed notification the tests need, unread and not deleted unless asked
// otherwise.
Json notification(const std::string& id, int type, bool read = false, bool deleted = false) {
  return Json{{"id", id}, {"type", type}, {"read", read}, {"deleted", deleted}};
}

class ActivityCenterServiceTest : public test::LoggedInTest {
 protected:
  // The base runs first because the service is built on its events_ and pool_. A new service for
  // each test means that cursor, group and read filter start from their defaults.
  void SetUp() override {
    LoggedInTest::SetUp();
    service_ = ActivityCenterService::newService(events_, *pool_);
  }
  // The pool is torn down while the service is still alive, so a running task does not lose it.
  // The base goes last because the service was built on what the base holds.
  void TearDown() override {
    pool_->teardown();
    service_.reset();
    LoggedInTest::TearDown();
  }

  // Fetches one page through the background path and returns its ids. Recording starts before the
  // load so that the event cannot be missed, and a timeout gives an empty list next to the failed
  // expectation instead of indexing into nothing.
  std::vector<std::string> loadPage() {
    auto& loaded = record(kEventActivityCenterNotificationsLoaded);
    service_->asyncActivityNotificationLoad();
    EXPECT_TRUE(test::waitFor([&] { return !loaded.empty(); }));
    return loaded.empty() ? std::vector<std::string>{}
                          : idsOf(loaded[0]->activityCenterNotifications);
  }

  std::shared_ptr<ActivityCenterService> service_;
};

TEST_F(ActivityCenterServiceTest, AFreshServiceAsksForTheFirstPageOfEverything) {
  const auto& definitions = service_->metaObject().slotDefinitions();
  // ASSERT stops the test here, since the next line indexes the first definition.
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0].name, "asyncActivityNotificationLoaded");
  (void)loadPage();
  // The whole parameter list is compared: one call holding one object. The empty cursor asks for
  // the first page, and the defaults are the types of the All group with read type 3.
  EXPECT_EQ(rpcCalls("zuvoext_activityCenterNotifications"),
            std::vector<Json>{Json::array({{{"cursor", ""},
                                            {"limit", 20},
                                            {"activityTypes", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                            {"readType", 3}}})});
  // The profile has no notifications yet, so the answer leaves no further page to ask for.
  EXPECT_FALSE(service_->hasMoreToShow());
}

TEST_F(ActivityCenterServiceTest, PagesFortyFiveNotificationsNewestFirstWithoutRepeats) {
  // The four types all belong to the All group, so the default filter drops none and the 45 split
  // into pages of 20, 20 and 5.
  auto added = addNotifications({{"count", 45}, {"types", {3, 4, 5, 2}}});
  ASSERT_EQ(added.size(), 45u);
  std::vector<std::string> seen = loadPage();
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_TRUE(service_->hasMoreToShow());
  // The direct call goes on from the cursor that the background load left behind, so both ways of
  // loading share one position in the list.
  auto second = service_->getActivityCenterNotifications();
  EXPECT_EQ(second.size(), 20u);
  EXPECT_TRUE(service_->hasMoreToShow());
  auto third = service_->getActivityCenterNotifications();
  EXPECT_EQ(third.size(), 5u);
  EXPECT_FALSE(service_->hasMoreToShow());
  for (const auto& page : {second, third}) {
    for (const auto& id : idsOf(page)) seen.push_back(id);
  }
  // The ids were answered oldest first and are reversed here. Comparing the full sequence catches
  // a repeat, a gap and a wrong order between pages in one step.
  const std::vector<std::string> newestFirst(added.rbegin(), added.rend());
  EXPECT_EQ(seen, newestFirst);
  const auto calls = rpcCalls("zuvoext_activityCenterNotifications");
  ASSERT_EQ(calls.size(), 3u);
  // The first call came from loadPage with an empty cursor. The next two must each carry a new
  // one, or a page would be fetched twice.
  EXPECT_NE(calls[1][0]["cursor"], "");
  EXPECT_NE(calls[2][0]["cursor"], calls[1][0]["cursor"]);
}

TEST_F(ActivityCenterServiceTest, GroupAndReadFilterChooseTheTypesAndReadTypeSent) {
  struct Case {
    Group group;
    Read read;
    Json types;
    int readType;
  };
  // Groups may overlap: type 8 is sent for Membership and for Admin. Transactions and System have
  // no types and send an empty array, which must not turn into the full list of All.
  const Case cases[] = {
      {.group = Group::All,
       .read = Read::Unread,
       .types = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       .readType = 2},
      {.group = Group::Mentions, .read = Read::All, .types = {3}, .readType = 3},
      {.group = Group::Replies, .read = Read::Read, .types = {4}, .readType = 1},
      {.group = Group::Membership, .read = Read::All, .types = {2, 6, 7, 8, 9}, .readType = 3},
      {.group = Group::Admin, .read = Read::Unread, .types = {8}, .readType = 2},
      {.group = Group::ContactRequests, .read = Read::All, .types = {5, 11}, .readType = 3},
      {.group = Group::IdentityVerification, .read = Read::All, .types = {10}, .readType = 3},
      {.group = Group::Transactions, .read = Read::All, .types = Json::array(), .readType = 3},
      {.group = Group::System, .read = Read::Read, .types = Json::array(), .readType = 1},
  };
  for (const auto& c : cases) {
    // Forgets the calls of the previous row, so that the size check below counts this row's
    // request alone.
    clearCalls();
    service_->setActiveNotificationGroup(c.group);
    service_->setActivityCenterReadType(c.read);
    service_->resetCursor();
    (void)service_->getActivityCenterNotifications();
    const auto calls = rpcCalls("zuvoext_activityCenterNotifications");
    ASSERT_EQ(calls.size(), 1u);
    // The group is cast to int for the failure message because a scoped enum has no stream output
    // of its own.
    EXPECT_EQ(calls[0][0]["activityTypes"], c.types) << static_cast<int>(c.group);
    EXPECT_EQ(calls[0][0]["readType"], c.readType) << static_cast<int>(c.group);
    EXPECT_EQ(service_->getActiveNotificationGroup(), c.group);
    EXPECT_EQ(service_->getActivityCenterReadType(), c.read);
  }
}

TEST_F(ActivityCenterServiceTest, FiltersReachTheStandInsPages) {
  addNotifications({{"count", 3}, {"types", {3}}});
  addNotifications({{"count", 2}, {"types", {4}}, {"read", true}});
  addNotifications({{"count", 1}, {"types", {1}}});  // belongs to no group
  service_->setActivityCenterReadType(Read::Unread);
  EXPECT_EQ(service_->getActivityCenterNotifications().size(), 3u);
  service_->setActivityCenterReadType(Read::Read);
  // Changing a filter is followed by a cursor reset here, so the next load starts at the first
  // page of the newly filtered list.
  service_->resetCursor();
  EXPECT_EQ(service_->getActivityCenterNotifications().size(), 2u);
  service_->setActiveNotificationGroup(Group::Mentions);
  service_->resetCursor();
  // Read mentions do not exist in this data: the three of type 3 are unread, and the two read ones
  // are of type 4.
  EXPECT_TRUE(service_->getActivityCenterNotifications().empty());
  service_->setActivityCenterReadType(Read::All);
  service_->setActiveNotificationGroup(Group::All);
  service_->resetCursor();
  // Three mentions and two replies make 5. The sixth notification has type 1, which the All group
  // does not request.
  EXPECT_EQ(service_->getActivityCenterNotifications().size(), 5u);
}

TEST_F(ActivityCenterServiceTest, GroupCountersAndUnreadCountFromTheCountExample) {
  // Keys are notification types written as strings, values are their counts.
  const Json example = {{"3", 2}, {"4", 1}, {"8", 5}};
  service_->setActivityCenterReadType(Read::Read);
  answerNext("zuvoext_activityCenterNotificationsCount", example);
  const auto groups = service_->getActivityGroupCounters();
  // Type 8 counts towards both Membership and Admin, so its 5 appears twice. Groups whose types
  // are missing from the answer still get an entry of 0, while All, Transactions and System have
  // no entry at all.
  const std::map<Group, std::int64_t> expected = {
      {Group::Mentions, 2}, {Group::Replies, 1},         {Group::Membership, 5},
      {Group::Admin, 5},    {Group::ContactRequests, 0}, {Group::IdentityVerification, 0}};
  EXPECT_EQ(groups, expected);
  answerNext("zuvoext_activityCenterNotificationsCount", example);
  // The total is summed over types, 2 + 1 + 5 = 8. Summing the group counters would give 13,
  // because type 8 sits in two groups.
  EXPECT_EQ(service_->getUnreadActivityCenterNotificationsCount(), 8);
  const auto calls = rpcCalls("zuvoext_activityCenterNotificationsCount");
  ASSERT_EQ(calls.size(), 2u);
  // Both count unread notifications whatever the list's filter.
  EXPECT_EQ(calls[0][0],
            (Json{{"activityTypes", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {"readType", 2}}));
  EXPECT_EQ(calls[1][0]["readType"], 2);

  // A null result must be read as zero counts and not make the decoding throw.
  answerNext("zuvoext_activityCenterNotificationsCount", nullptr);
  for (const auto& [group, count] : service_->getActivityGroupCounters()) EXPECT_EQ(count, 0);
  failNext("zuvoext_activityCenterNotificationsCount");
  // A failed call also answers 0, so the log line is what tells a failure from an empty list.
  EXPECT_EQ(service_->getUnreadActivityCenterNotificationsCount(), 0);
  EXPECT_EQ(logs_.withMessage("Error getting unread activity center notifications count").size(),
            1u);
}

TEST_F(ActivityCenterServiceTest, CountsAndUnseenFlagFromTheStandIn) {
  addNotifications({{"count", 2}, {"types", {3}}});
  addNotifications({{"count", 1}, {"types", {5}}, {"read", true}});
  // With Read::All the read notification of type 5 is counted too. Type 11 was asked for but has
  // none, and still comes back as 0.
  EXPECT_EQ(service_->getActivityCenterNotificationsCounters({3, 5, 11}, Read::All),
            (std::map<std::int64_t, std::int64_t>{{3, 2}, {5, 1}, {11, 0}}));
  // Just the two mentions are unread; the notification of type 5 was added as read.
  EXPECT_EQ(service_->getUnreadActivityCenterNotificationsCount(), 2);
  EXPECT_TRUE(service_->getHasUnseenActivityCenterNotifications());
  service_->markAsSeenActivityCenterNotifications();
  EXPECT_FALSE(service_->getHasUnseenActivityCenterNotifications());
  answerNext("zuvoext_hasUnseenActivityCenterNotifications", nullptr);
  EXPECT_FALSE(service_->getHasUnseenActivityCenterNotifications());
  failNext("zuvoext_hasUnseenActivityCenterNotifications");
  EXPECT_FALSE(service_->getHasUnseenActivityCenterNotifications());
  // Null and failure both answer false, but a single line is expected after the two calls: a null
  // answer is not logged as an error.
  EXPECT_EQ(logs_.withMessage("Error getting unseen activity center notifications").size(), 1u);
}

// One the filter keeps out that was read elsewhere marks its listed row read.
TEST_F(ActivityCenterServiceTest, PushedNotificationsPassTheGroupAndReadFilter) {
  // The three id lists say what each event must carry. An empty list means that the event must not
  // be emitted at all, and markedRead has a default so that rows without it can leave it out.
  struct Case {
    const char* name;
    Group group;
    Read read;
    Json pushed;
    std::vector<std::string> shown;
    std::vector<std::string> removed;
    std::vector<std::string> markedRead = {};
  };
  // Each pushed item is sorted by its own state. Under Mentions with Unread, m1 is read and only
  // marked, m2 is listed, and r is dropped as another group's. Read::Read filters like Unread. A
  // deleted item is announced as removed whatever its group, as r of type 4 is under Mentions; it
  // is listed as well if it passes the filter, like the unread m, but d, deleted and read, is not
  // also marked read.
  const Case cases[] = {
      {.name = "all",
       .group = Group::All,
       .read = Read::All,
       .pushed =
           Json::array({notification("m", 3), notification("r", 4, true), notification("o", 1)}),
       .shown = {"m", "r"},
       .removed = {}},
      {.name = "mentions unread",
       .group = Group::Mentions,
       .read = Read::Unread,
       .pushed =
           Json::array({notification("m1", 3, true), notification("m2", 3), notification("r", 4)}),
       .shown = {"m2"},
       .removed = {},
       .markedRead = {"m1"}},
      {.name = "read filter as unread",
       .group = Group::Mentions,
       .read = Read::Read,
       .pushed = Json::array({notification("m1", 3, true), notification("m2", 3)}),
       .shown = {"m2"},
       .removed = {},
       .markedRead = {"m1"}},
      {.name = "read elsewhere while unread are listed",
       .group = Group::All,
       .read = Read::Unread,
       .pushed = Json::array({notification("m", 3, true), notification("d", 4, true, true)}),
       .shown = {},
       .removed = {"d"},
       .markedRead = {"m"}},
      {.name = "transactions",
       .group = Group::Transactions,
       .read = Read::All,
       .pushed = Json::array({notification("m", 3), notification("c", 5)}),
       .shown = {},
       .removed = {}},
      {.name = "deleted and shown",
       .group = Group::All,
       .read = Read::All,
       .pushed = Json::array({notification("m", 3, false, true)}),
       .shown = {"m"},
       .removed = {"m"}},
      {.name = "deleted elsewhere",
       .group = Group::Mentions,
       .read = Read::Unread,
       .pushed = Json::array({notification("r", 4, true, true), notification("m", 3)}),
       .shown = {"m"},
       .removed = {"r"}},
      {.name = "empty",
       .group = Group::All,
       .read = Read::All,
       .pushed = Json::array(),
       .shown = {},
       .removed = {}},
  };
  for (const auto& c : cases) {
    // A new service for each row keeps one row's group, filter and cursor from reaching the next.
    auto service = ActivityCenterService::newService(events_, *pool_);
    service->setActiveNotificationGroup(c.group);
    service->setActivityCenterReadType(c.read);
    auto& loaded = record(kEventActivityCenterNotificationsLoaded);
    auto& removed = record(kEventActivityCenterNotificationsRemoved);
    auto& read = record(kEventMarkNotificationsAsRead);
    auto& mayChange = record(kEventActivityCenterNotificationsCountMayChanged);
    // The events are emitted before this call returns, so the checks below need no waiting.
    service->parseActivityCenterNotifications(c.pushed);
    // All listed ids travel in one event rather than one event per notification, and no event goes
    // out when the filter leaves nothing.
    ASSERT_EQ(loaded.size(), c.shown.empty() ? 0u : 1u) << c.name;
    if (!c.shown.empty()) {
      EXPECT_EQ(idsOf(loaded[0]->activityCenterNotifications), c.shown) << c.name;
    }
    ASSERT_EQ(removed.size(), c.removed.empty() ? 0u : 1u) << c.name;
    if (!c.removed.empty()) {
      EXPECT_EQ(removed[0]->notificationIds, c.removed) << c.name;
    }
    ASSERT_EQ(read.size(), c.markedRead.empty() ? 0u : 1u) << c.name;
    if (!c.markedRead.empty()) {
      EXPECT_FALSE(read[0]->isAll) << c.name;
      EXPECT_EQ(read[0]->notificationIds, c.markedRead) << c.name;
    }
    // The count event is sent once per push, even for an empty array or when the filter keeps
    // everything out, because counts do not depend on the list's filter.
    EXPECT_EQ(mayChange.size(), 1u) << c.name;
    // Pushed notifications are not a page, so they must leave the paging position alone.
    EXPECT_EQ(service->cursor(), "") << c.name;
  }
}

TEST_F(ActivityCenterServiceTest, RepliesAndSignalsCarryNotificationsAndBadOnesAreSkipped) {
  // Connects the service to the message signals, which the second half of the test relies on.
  service_->init();
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  auto& mayChange = record(kEventActivityCenterNotificationsCountMayChanged);

  codecs::RpcResponse response;
  response.result = Json{{"chats", Json::array()}};
  service_->parseActivityCenterResponse(response);
  response.result = Json{{"activityCenterNotifications", nullptr}};
  service_->parseActivityCenterResponse(response);
  // A response with the key missing or null carries no notifications and is ignored, unlike an
  // empty array handed straight to parseActivityCenterNotifications, which still emits the count
  // event.
  EXPECT_TRUE(mayChange.empty());
  response.result =
      Json{{"activityCenterNotifications", Json::array({7, notification("c", 5), "text"})}};
  service_->parseActivityCenterResponse(response);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(idsOf(loaded[0]->activityCenterNotifications), std::vector<std::string>{"c"});
  // The number and the string are logged and skipped one by one, so a bad element does not cost
  // its neighbour "c" its place.
  EXPECT_EQ(logs_.withMessage("skipping an unreadable activity center notification").size(), 2u);
  // A value that is not an array is refused as a whole. It throws before anything is emitted,
  // which the unchanged count of 1 below confirms.
  EXPECT_THROW(service_->parseActivityCenterNotifications(Json{{"id", "x"}}), std::exception);

  // The signal road: an empty list is no news at all.
  ASSERT_TRUE(deliverMessagesNew({{"activityCenterNotifications", Json::array()}}));
  EXPECT_EQ(mayChange.size(), 1u);
  ASSERT_TRUE(deliverMessagesNew(
      {{"activityCenterNotifications", Json::array({notification("s", 3, false, true)})}}));
  // The notification is deleted but unread, and the default filter lets it through, so it is still
  // listed.
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[1]->activityCenterNotifications.at(0)->id, "s");
  EXPECT_EQ(mayChange.size(), 2u);
}

// ---- marks --------------------------------------------------------------------

struct MarkCase {
  const char* method;
  Json params;
  // Names of the expected events in the order they must be emitted.
  std::vector<std::string_view> events;
  // Log message expected when the backend refuses the call, and also when a subscriber throws.
  const char* failure;
  // Runs the mark and returns its answer: empty on success, the error text otherwise.
  std::function<std::string(ActivityCenterService&)> mark;
};

// One row per mark, shared by the tests for success, failure and throwing subscribers, so a new
// mark added here is covered by all three. The properties are captured by value because the
// lambdas outlive this function's locals.
std::vector<MarkCase> markCases() {
  MarkAllNotificationsReadArgs readProps;
  readProps.notificationIds = {"a", "b"};
  readProps.communityId = "community";
  readProps.notificationTypes = {ActivityCenterNotificationType::Mention};
  MarkAsReadNotificationArgs unreadProps;
  unreadProps.notificationIds = {"a"};
  unreadProps.channelId = "channel";
  return {
      {"zuvoext_markAllActivityCenterNotificationsRead",
       Json::array(),
       {kEventMarkNotificationsAsRead.name(),
        kEventActivityCenterNotificationsCountMayChanged.name()},
       "Error marking all as read",
       [](ActivityCenterService& s) { return s.markAllActivityCenterNotificationsRead(); }},
      {"zuvoext_markActivityCenterNotificationsRead",
       Json::array({Json::array({"a"})}),
       {kEventMarkNotificationsAsRead.name(),
        kEventActivityCenterNotificationsCountMayChanged.name()},
       "Error marking as read",
       [readProps](ActivityCenterService& s) {
         // The call is expected to carry "a" alone although the properties name "a" and "b": the
         // properties go into the event, not to the backend.
         return s.markActivityCenterNotificationRead("a", readProps);
       }},
      {"zuvoext_markActivityCenterNotificationsUnread",
       Json::array({Json::array({"a"})}),
       {kEventMarkNotificationsAsUnread.name(),
        kEventActivityCenterNotificationsCountMayChanged.name()},
       "Error marking as unread",
       [unreadProps](ActivityCenterService& s) {
         return s.markActivityCenterNotificationUnread("a", unreadProps);
       }},
      {"zuvoext_acceptActivityCenterNotifications",
       Json::array({Json::array({"a", "b"})}),
       {kEventMarkNotificationsAsAccepted.name(),
        kEventActivityCenterNotificationsCountMayChanged.name()},
       "Error marking as accepted",
       [](ActivityCenterService& s) {
         return s.acceptActivityCenterNotifications({"a", "b"});
       }},
      {"zuvoext_dismissActivityCenterNotifications",
       Json::array({Json::array({"a", "b"})}),
       {kEventMarkNotificationsAsDismissed.name(),
        kEventActivityCenterNotificationsCountMayChanged.name()},
       "Error marking as dismissed",
       [](ActivityCenterService& s) {
         return s.dismissActivityCenterNotifications({"a", "b"});
       }},
  };
}

TEST_F(ActivityCenterServiceTest, EachMarkSendsItsCallThenItsEventsInOrder) {
  std::vector<std::string> heard;
  // One handler listens to all five events, so heard keeps their order relative to each other.
  velkor::test::onEach(
      events_, [&heard](const std::string& name, const core::ArgsPtr&) { heard.push_back(name); },
      kEventMarkNotificationsAsRead, kEventMarkNotificationsAsUnread,
      kEventMarkNotificationsAsAccepted, kEventMarkNotificationsAsDismissed,
      kEventActivityCenterNotificationsCountMayChanged);
  for (const auto& c : markCases()) {
    heard.clear();
    clearCalls();
    EXPECT_EQ(c.mark(*service_), "") << c.method;
    EXPECT_EQ(rpcCalls(c.method), std::vector<Json>{c.params}) << c.method;
    // The mark's own event must come before the count event, and no other of the five may appear.
    EXPECT_EQ(heard, std::vector<std::string>(c.events.begin(), c.events.end())) << c.method;
  }
}

TEST_F(ActivityCenterServiceTest, MarkPayloadsAreTheOnesDescribed) {
  auto& read = record(kEventMarkNotificationsAsRead);
  auto& unread = record(kEventMarkNotificationsAsUnread);
  auto& accepted = record(kEventMarkNotificationsAsAccepted);
  EXPECT_EQ(service_->markAllActivityCenterNotificationsRead(), "");
  // Held by value and not as a reference into the recording, which grows with the marks that
  // follow.
  const auto all = read.at(0);
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->isAll);
  EXPECT_TRUE(all->notificationIds.empty());
  // Marking everything names no ids: isAll stands for them, and the types are limited to mentions
  // and replies.
  EXPECT_EQ(all->notificationTypes, (std::vector{ActivityCenterNotificationType::Mention,
                                                 ActivityCenterNotificationType::Reply}));
  MarkAllNotificationsReadArgs props;
  // These ids differ from the marked "one" on purpose, so the checks can tell which value reaches
  // the event and which reaches the backend.
  props.notificationIds = {"other", "ids"};
  props.channelId = "ch";
  EXPECT_EQ(service_->markActivityCenterNotificationRead("one", props), "");
  // Index 1, since marking everything above has already recorded one event of the same kind.
  const auto one = read.at(1);
  EXPECT_EQ(one->notificationIds, props.notificationIds);  // passed on unchanged
  EXPECT_EQ(one->channelId, "ch");
  EXPECT_EQ(rpcCalls("zuvoext_markActivityCenterNotificationsRead").back(),
            Json::array({Json::array({"one"})}));
  MarkAsReadNotificationArgs unreadProps;
  unreadProps.communityId = "cm";
  EXPECT_EQ(service_->markActivityCenterNotificationUnread("one", unreadProps), "");
  EXPECT_EQ(unread.at(0)->communityId, "cm");
  EXPECT_EQ(service_->acceptActivityCenterNotifications({"x"}), "");
  EXPECT_EQ(accepted.at(0)->notificationIds, std::vector<std::string>{"x"});
}

TEST_F(ActivityCenterServiceTest, AFailedMarkAnswersItsErrorAndEmitsNothing) {
  std::size_t heard = 0;
  velkor::test::onEach(
      events_, [&heard](const std::string&, const core::ArgsPtr&) { ++heard; },
      kEventMarkNotificationsAsRead, kEventMarkNotificationsAsUnread,
      kEventMarkNotificationsAsAccepted, kEventMarkNotificationsAsDismissed,
      kEventActivityCenterNotificationsCountMayChanged);
  for (const auto& c : markCases()) {
    // Cleared for each row so that the single expected line belongs to this mark.
    logs_.clear();
    failNext(c.method, "store is locked");
    const std::string error = c.mark(*service_);
    // Searches for the text instead of comparing it whole, so the answer may add its own words
    // around the backend's message.
    EXPECT_NE(error.find("store is locked"), std::string::npos) << c.method << ": " << error;
    EXPECT_EQ(logs_.withMessage(c.failure).size(), 1u) << c.method;
  }
  // Covers all the rows at once: neither a mark event nor a count event may follow a refused call,
  // or the list would show a state the backend does not have.
  EXPECT_EQ(heard, 0u);
  failNext("zuvoext_markAsSeenActivityCenterNotifications");
  // This one has no answer to check, so the log line is the visible sign of failure.
  service_->markAsSeenActivityCenterNotifications();
  EXPECT_EQ(logs_.withMessage("Error marking as seen").size(), 1u);
}

TEST_F(ActivityCenterServiceTest, AThrowingSubscriberDoesNotTurnATakenMarkIntoAFailure) {
  std::size_t mayChange = 0;
  velkor::test::onEach(
      events_,
      [](const std::string&, const core::ArgsPtr&) { throw std::runtime_error("model broke"); },
      kEventMarkNotificationsAsRead, kEventMarkNotificationsAsUnread,
      kEventMarkNotificationsAsAccepted, kEventMarkNotificationsAsDismissed);
  // This subscriber does not throw. It shows that the count event still goes out after the handler
  // of the mark event has failed.
  events_.on(kEventActivityCenterNotificationsCountMayChanged, [&mayChange] { ++mayChange; });
  std::size_t cases = 0;
  for (const auto& c : markCases()) {
    logs_.clear();
    EXPECT_EQ(c.mark(*service_), "") << c.method;
    // Both counters go up by one per row, so equality means exactly one count event for each mark
    // so far.
    EXPECT_EQ(++cases, mayChange) << c.method;
    // The exception is logged under the same message as a refused call, with its text in "msg".
    // The answer stays empty because the backend has already taken the mark.
    const auto lines = logs_.withMessage(c.failure);
    ASSERT_EQ(lines.size(), 1u) << c.method;
    EXPECT_EQ(lines[0].property("msg"), "model broke");
  }
}

// ---- background loads -------------------------------------------------------

TEST_F(ActivityCenterServiceTest, AnEmptyOrNullAnswerOfTheBackgroundLoad) {
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  // An answer with a cursor but no list still counts as a page: the event goes out with no
  // notifications and the cursor moves to "next".
  answerNext("zuvoext_activityCenterNotifications", Json{{"cursor", "next"}});
  service_->asyncActivityNotificationLoad();
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 1; }));
  EXPECT_TRUE(loaded[0]->activityCenterNotifications.empty());
  EXPECT_EQ(service_->cursor(), "next");
  answerNext("zuvoext_activityCenterNotifications", nullptr);
  service_->asyncActivityNotificationLoad();
  // Nothing is expected to happen, so there is no condition to wait for. Letting the tasks finish
  // makes the unchanged count meaningful.
  finishTasks();
  EXPECT_EQ(loaded.size(), 1u);
  // A null answer to the background load changes nothing, so paging can go on from where it was.
  EXPECT_EQ(service_->cursor(), "next");
  // The direct load of a null result empties the cursor.
  answerNext("zuvoext_activityCenterNotifications", nullptr);
  EXPECT_TRUE(service_->getActivityCenterNotifications().empty());
  EXPECT_FALSE(service_->hasMoreToShow());
}

TEST_F(ActivityCenterServiceTest, AStaleAnswerAfterResetCursorIsDropped) {
  // More than one page of 20, so an accepted first answer would leave a cursor behind and show up
  // in hasMoreToShow below.
  addNotifications({{"count", 25}});
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  service_->asyncActivityNotificationLoad();
  // The answer can only arrive through the event loop, so it is stale now.
  service_->resetCursor();
  // Waits until the request has really been made; otherwise the test would also pass if no load
  // had started.
  ASSERT_TRUE(
      test::waitFor([&] { return rpcCalls("zuvoext_activityCenterNotifications").size() == 1; }));
  finishTasks();
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(service_->hasMoreToShow());
  service_->asyncActivityNotificationLoad();
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 1; }));
  // A full page of 20 shows that the new load began at the start and was not held up by the
  // dropped one.
  EXPECT_EQ(loaded[0]->activityCenterNotifications.size(), 20u);
}

TEST_F(ActivityCenterServiceTest, BackgroundLoadsGoOutOneAtATimeAndNeverRepeatAPage) {
  addNotifications({{"count", 25}});
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  service_->asyncActivityNotificationLoad();
  // Asked for while the first load is still open. It has to wait for that answer's cursor: sent at
  // once, it would carry an empty cursor too and fetch the same 20 again.
  service_->asyncActivityNotificationLoad();
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 2; }));
  EXPECT_EQ(loaded[0]->activityCenterNotifications.size(), 20u);
  EXPECT_EQ(loaded[1]->activityCenterNotifications.size(), 5u);
  std::set<std::string> ids;
  for (const auto& args : loaded)
    for (const auto& id : idsOf(args->activityCenterNotifications)) ids.insert(id);
  // The set removes duplicates, so 25 ids from pages of 20 and 5 prove that none was repeated.
  EXPECT_EQ(ids.size(), 25u);
  const auto calls = rpcCalls("zuvoext_activityCenterNotifications");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1][0]["cursor"], "");
}

TEST_F(ActivityCenterServiceTest, AFailedBackgroundLoadIsLoggedAndTheNextOneGoesOut) {
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  failNext("zuvoext_activityCenterNotifications", "backend busy");
  service_->asyncActivityNotificationLoad();
  // A failed load emits no loaded event, so the log line is the signal to wait for.
  ASSERT_TRUE(test::waitFor(
      [&] { return !logs_.withMessage("Error getting activity center notifications").empty(); }));
  EXPECT_TRUE(loaded.empty());
  // Loads go out one at a time, so a failure has to release the turn or this load would never
  // leave.
  service_->asyncActivityNotificationLoad();
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 1; }));
  failNext("zuvoext_activityCenterNotifications");
  EXPECT_TRUE(service_->getActivityCenterNotifications().empty());
}

// ---- notifications made by received messages ---------------------------------

class ActivityCenterRelayTest : public ActivityCenterServiceTest {
 protected:
  // The relay directory and its environment variable are set before the base SetUp, so they are
  // there when the profile and messenger start. The chmod settles the mode even if the umask
  // narrowed it or the directory already existed.
  void SetUp() override {
    ::mkdir(relay_.str().c_str(), 0700);
    ::chmod(relay_.str().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay_.str().c_str(), 1);
    ActivityCenterServiceTest::SetUp();
    (void)backendResult("zuvoext_startMessenger");
    me_ = backendResult("settings_getSettings").value("public-key", "");
    service_->init();
    // Must follow init, which connects the service to the signals.
    ASSERT_TRUE(deliverMessagesNew(Json::object()));  // opens the signal road
  }
  // The variable is removed last, so it stays set while the profile shuts down.
  void TearDown() override {
    ActivityCenterServiceTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
  }
  // Lets a named peer act, then flushes the relay so the act is passed on without further delay.
  // The notification itself still arrives through the event loop, so callers wait for its event.
  Json peerAct(const Json& act) {
    const Json out = takeJson(VelkorTestPeerAct(act.dump().c_str()));
    EXPECT_FALSE(out.contains("error")) << out.dump();
    VelkorTestFlushRelay();
    return out;
  }

  test::TempDir relay_{"activity-relay"};
  std::string me_;
};

TEST_F(ActivityCenterRelayTest, AMentionAReplyAndAGroupInvitationReachTheActivityCentre) {
  auto& loaded = record(kEventActivityCenterNotificationsLoaded);
  auto& removed = record(kEventActivityCenterNotificationsRemoved);
  // The text names this profile by its public key after an "@", which is what makes the message a
  // mention.
  const Json mention = peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "hi @" + me_}});
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 1; }));
  const auto& pushed = *loaded[0]->activityCenterNotifications.at(0);
  // The notification takes the id of its message, which is how the deletion further down finds it.
  EXPECT_EQ(pushed.id, mention["messageId"]);
  EXPECT_EQ(pushed.notificationType, ActivityCenterNotificationType::Mention);
  EXPECT_EQ(pushed.author, mention["peer"]);
  EXPECT_EQ(pushed.message.text, "hi @" + me_);

  // Sends an own message into the chat with Bob, because a reply notification needs a message of
  // ours to answer.
  const Json mine = backendResult("zuvoext_sendChatMessage",
                                  Json::array({{{"chatId", mention["peer"]},
                                                {"text", "hello Bob"},
                                                {"responseTo", ""},
                                                {"ensName", ""},
                                                {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                {"contentType", 1},
                                                {"communityId", ""}}}));
  const std::string mineId = mine["messages"][0]["id"];
  peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "sure"}, {"responseTo", mineId}});
  peerAct({{"peer", "Carol"}, {"act", "groupCreate"}, {"name", "Plans"}});
  // Neither a mention nor a reply, so it must not add a notification; the total of 3 below would
  // show it.
  peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "nothing for you"}});
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 3; }));
  EXPECT_EQ(loaded[1]->activityCenterNotifications.at(0)->notificationType,
            ActivityCenterNotificationType::Reply);
  EXPECT_EQ(loaded[1]->activityCenterNotifications.at(0)->replyMessage.id, mineId);
  EXPECT_EQ(loaded[2]->activityCenterNotifications.at(0)->notificationType,
            ActivityCenterNotificationType::NewPrivateGroupChat);

  service_->resetCursor();
  // The list is now read back from the backend, so the notifications were stored and not merely
  // pushed.
  EXPECT_EQ(service_->getActivityCenterNotifications().size(), 3u);
  const auto groups = service_->getActivityGroupCounters();
  EXPECT_EQ(groups.at(Group::Mentions), 1);
  EXPECT_EQ(groups.at(Group::Replies), 1);
  // The invitation to a private group is counted under Membership.
  EXPECT_EQ(groups.at(Group::Membership), 1);
  EXPECT_EQ(service_->getUnreadActivityCenterNotificationsCount(), 3);
  EXPECT_EQ(service_->markAllActivityCenterNotificationsRead(), "");
  EXPECT_EQ(service_->getUnreadActivityCenterNotificationsCount(), 0);

  // The author deletes the mention: it is announced as removed.
  peerAct({{"peer", "Bob"}, {"act", "delete"}, {"messageId", mention["messageId"]}});
  ASSERT_TRUE(test::waitFor([&] { return removed.size() == 1; }));
  // The removal carries the message's id, although the mention had already been marked read.
  EXPECT_EQ(removed[0]->notificationIds, std::vector<std::string>{mention["messageId"]});
  service_->resetCursor();
  // The reply and the group invitation remain.
  EXPECT_EQ(service_->getActivityCenterNotifications().size(), 2u);
}

}  // namespace
}  // namespace velkor::activity_center
