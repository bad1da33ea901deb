// What the smart-card record, GIF and activity-centre calls send, and how
// their failures come back.
#include "backend/activity_center/activity_center.h"
#include "backend/gif/gif.h"
#include "backend/mondrel/mondrel_records.h"
#include "calls_table.h"

namespace velkor::backend {
namespace {

using test::CallCase;

// Each row pairs a call with the JSON-RPC method and the params text expected for it. The text is
// compact JSON, so a space or a changed key order in an expected string matters. Designated
// initializers must follow the order in which CallCase declares its fields: name, call, method,
// params. The lambdas capture nothing and do no work while the table is built; a request goes out
// only when a test invokes the row.
const CallCase kCases[] = {
    {.name = "addMondrelOrAddAccountsIfMondrelIsAdded",
     .call =
         [] {
           // The braced account list stays one argument: it becomes a nested array in fourth
           // place, so five arguments give five params. The next row passes an empty list and
           // expects [] in that place, which shows that an empty list is sent and not left out.
           return mondrel::addMondrelOrAddAccountsIfMondrelIsAdded("card-1", "Card", "0xuid",
                                                                   {"0xa1", "0xa2"}, true);
         },
     .method = "accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
     .params = R"(["card-1","Card","0xuid",["0xa1","0xa2"],true])"},
    {.name = "removeMigratedAccountsForMondrelWithoutAccounts",
     .call = [] { return mondrel::removeMigratedAccountsForMondrel("card-1", {}); },
     .method = "accounts_removeMigratedAccountsForMondrel",
     .params = R"(["card-1",[]])"},
    {.name = "getAllKnownMondrels",
     .call = [] { return mondrel::getAllKnownMondrels(); },
     .method = "accounts_getAllKnownMondrels",
     .params = "[]"},
    {.name = "getAllKnownMondrelsGroupedByKeyUID",
     .call = [] { return mondrel::getAllKnownMondrelsGroupedByKeyUID(); },
     .method = "accounts_getAllKnownMondrelsGroupedByKeyUID",
     .params = "[]"},
    {.name = "getMondrelByKeyUID",
     .call = [] { return mondrel::getMondrelByKeyUID("0xuid"); },
     .method = "accounts_getMondrelByKeyUID",
     .params = R"(["0xuid"])"},
    {.name = "setMondrelName",
     .call = [] { return mondrel::setMondrelName("card-1", "Work"); },
     .method = "accounts_setMondrelName",
     .params = R"(["card-1","Work"])"},
    {.name = "mondrelLocked",
     .call = [] { return mondrel::mondrelLocked("card-1"); },
     .method = "accounts_mondrelLocked",
     .params = R"(["card-1"])"},
    {.name = "mondrelUnlocked",
     .call = [] { return mondrel::mondrelUnlocked("card-1"); },
     .method = "accounts_mondrelUnlocked",
     .params = R"(["card-1"])"},
    {.name = "updateMondrelUID",
     .call = [] { return mondrel::updateMondrelUID("card-1", "card-2"); },
     .method = "accounts_updateMondrelUID",
     .params = R"(["card-1","card-2"])"},

    {.name = "setTenorAPIKey",
     .call = [] { return gif::setTenorAPIKey("key-1"); },
     .method = "gif_setTenorAPIKey",
     .params = R"(["key-1"])"},
    {.name = "fetchGifs",
     .call = [] { return gif::fetchGifs("search?q=cat&limit=50"); },
     .method = "gif_fetchGifs",
     .params = R"(["search?q=cat&limit=50"])"},
    {.name = "getRecentGifs",
     .call = [] { return gif::getRecentGifs(); },
     .method = "gif_getRecentGifs",
     .params = "[]"},
    {.name = "getFavoriteGifs",
     .call = [] { return gif::getFavoriteGifs(); },
     .method = "gif_getFavoriteGifs",
     .params = "[]"},
    {.name = "updateRecentGifsSendsTheObjectItself",
     .call =
         [] {
           // The parsed object becomes the single element of params, with its braces intact. Had
           // its text been passed on as a string, the expected value would hold escaped quotes
           // instead of a nested object.
           return gif::updateRecentGifs(Json::parse(R"({"items":[{"id":"g1","height":40}]})"));
         },
     .method = "gif_updateRecentGifs",
     .params = R"([{"items":[{"id":"g1","height":40}]}])"},
    {.name = "updateFavoriteGifs",
     .call = [] { return gif::updateFavoriteGifs(Json::parse(R"({"items":[]})")); },
     .method = "gif_updateFavoriteGifs",
     .params = R"([{"items":[]}])"},

    {.name = "activityCenterNotificationsWithEmptyCursor",
     .call =
         [] {
           // The unnamed values fill cursor, limit, activityTypes and readType in that order, so
           // 20 must come out under limit and 2 under readType. An empty cursor is still sent as
           // "", with its key present.
           return activity_center::activityCenterNotifications({"", 20, {1, 3}, 2});
         },
     .method = "zuvoext_activityCenterNotifications",
     .params = R"([{"cursor":"","limit":20,"activityTypes":[1,3],"readType":2}])"},
    {.name = "activityCenterNotificationsCount",
     .call =
         [] {
           // The inner braces are the empty activityTypes, sent as [], and 1 lands in readType.
           // The count request has no cursor or limit keys.
           return activity_center::activityCenterNotificationsCount({{}, 1});
         },
     .method = "zuvoext_activityCenterNotificationsCount",
     .params = R"([{"activityTypes":[],"readType":1}])"},
    {.name = "markAllActivityCenterNotificationsRead",
     .call = [] { return activity_center::markAllActivityCenterNotificationsRead(); },
     .method = "zuvoext_markAllActivityCenterNotificationsRead",
     .params = "[]"},
    {.name = "markActivityCenterNotificationsReadOneId",
     .call = [] { return activity_center::markActivityCenterNotificationsRead({"n1"}); },
     .method = "zuvoext_markActivityCenterNotificationsRead",
     .params = R"([["n1"]])"},
    {.name = "markActivityCenterNotificationsUnreadNoIds",
     .call = [] { return activity_center::markActivityCenterNotificationsUnread({}); },
     .method = "zuvoext_markActivityCenterNotificationsUnread",
     .params = "[[]]"},
    {.name = "acceptActivityCenterNotifications",
     .call =
         [] {
           // Both ids travel as one list argument: the outer array is params and the inner one
           // holds the ids in the order given. The same nesting explains the row without ids,
           // which expects [[]], while a call that takes no arguments expects [].
           return activity_center::acceptActivityCenterNotifications({"n1", "n2"});
         },
     .method = "zuvoext_acceptActivityCenterNotifications",
     .params = R"([["n1","n2"]])"},
    {.name = "dismissActivityCenterNotifications",
     .call = [] { return activity_center::dismissActivityCenterNotifications({"n2"}); },
     .method = "zuvoext_dismissActivityCenterNotifications",
     .params = R"([["n2"]])"},
    {.name = "hasUnseenActivityCenterNotifications",
     .call = [] { return activity_center::hasUnseenActivityCenterNotifications(); },
     .method = "zuvoext_hasUnseenActivityCenterNotifications",
     .params = "[]"},
    {.name = "markAsSeenActivityCenterNotifications",
     .call = [] { return activity_center::markAsSeenActivityCenterNotifications(); },
     .method = "zuvoext_markAsSeenActivityCenterNotifications",
     .params = "[]"},
};

// The empty class gives this table a suite name of its own. GoogleTest ties parameters to a suite
// by that name, so other tables can share the CallTableTest base without running each other's
// rows.
class MondrelGifActivityCenterCallsTest : public test::CallTableTest {};

// Runs once for each row of kCases, with GetParam() returning that row.
TEST_P(MondrelGifActivityCenterCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// Kept as a test of its own so that each row gets a new fixture object for the error path, and a
// failure here is reported apart from a wrong request.
TEST_P(MondrelGifActivityCenterCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

// Without this line the two TEST_P bodies have no rows to run on. The suffixes built by
// test::caseName must be unique within the suite and hold only letters, digits or underscores,
// because GoogleTest refuses other names when it registers the tests.
INSTANTIATE_TEST_SUITE_P(MondrelGifActivityCenter, MondrelGifActivityCenterCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend
