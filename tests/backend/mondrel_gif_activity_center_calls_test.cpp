// What the smart-card record, GIF and activity-centre calls send, and how
// their failures come back.
#include "backend/activity_center/activity_center.h"
#include "backend/gif/gif.h"
#include "backend/mondrel/mondrel_records.h"
#include "calls_table.h"

namespace velkor::backend {
namespace {

using test::CallCase;

const CallCase kCases[] = {
    {"addMondrelOrAddAccountsIfMondrelIsAdded",
     [] {
       return mondrel::addMondrelOrAddAccountsIfMondrelIsAdded("card-1", "Card", "0xuid",
                                                               {"0xa1", "0xa2"}, true);
     },
     "accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
     R"(["card-1","Card","0xuid",["0xa1","0xa2"],true])"},
    {"removeMigratedAccountsForMondrelWithoutAccounts",
     [] { return mondrel::removeMigratedAccountsForMondrel("card-1", {}); },
     "accounts_removeMigratedAccountsForMondrel", R"(["card-1",[]])"},
    {"getAllKnownMondrels", [] { return mondrel::getAllKnownMondrels(); },
     "accounts_getAllKnownMondrels", "[]"},
    {"getAllKnownMondrelsGroupedByKeyUID",
     [] { return mondrel::getAllKnownMondrelsGroupedByKeyUID(); },
     "accounts_getAllKnownMondrelsGroupedByKeyUID", "[]"},
    {"getMondrelByKeyUID", [] { return mondrel::getMondrelByKeyUID("0xuid"); },
     "accounts_getMondrelByKeyUID", R"(["0xuid"])"},
    {"setMondrelName", [] { return mondrel::setMondrelName("card-1", "Work"); },
     "accounts_setMondrelName", R"(["card-1","Work"])"},
    {"mondrelLocked", [] { return mondrel::mondrelLocked("card-1"); }, "accounts_mondrelLocked",
     R"(["card-1"])"},
    {"mondrelUnlocked", [] { return mondrel::mondrelUnlocked("card-1"); },
     "accounts_mondrelUnlocked", R"(["card-1"])"},
    {"updateMondrelUID", [] { return mondrel::updateMondrelUID("card-1", "card-2"); },
     "accounts_updateMondrelUID", R"(["card-1","card-2"])"},

    {"setTenorAPIKey", [] { return gif::setTenorAPIKey("key-1"); }, "gif_setTenorAPIKey",
     R"(["key-1"])"},
    {"fetchGifs", [] { return gif::fetchGifs("search?q=cat&limit=50"); }, "gif_fetchGifs",
     R"(["search?q=cat&limit=50"])"},
    {"getRecentGifs", [] { return gif::getRecentGifs(); }, "gif_getRecentGifs", "[]"},
    {"getFavoriteGifs", [] { return gif::getFavoriteGifs(); }, "gif_getFavoriteGifs", "[]"},
    {"updateRecentGifsSendsTheObjectItself",
     [] { return gif::updateRecentGifs(Json::parse(R"({"items":[{"id":"g1","height":40}]})")); },
     "gif_updateRecentGifs", R"([{"items":[{"id":"g1","height":40}]}])"},
    {"updateFavoriteGifs", [] { return gif::updateFavoriteGifs(Json::parse(R"({"items":[]})")); },
     "gif_updateFavoriteGifs", R"([{"items":[]}])"},

    {"activityCenterNotificationsWithEmptyCursor",
     [] {
       return activity_center::activityCenterNotifications({"", 20, {1, 3}, 2});
     },
     "zuvoext_activityCenterNotifications",
     R"([{"cursor":"","limit":20,"activityTypes":[1,3],"readType":2}])"},
    {"activityCenterNotificationsCount",
     [] {
       return activity_center::activityCenterNotificationsCount({{}, 1});
     },
     "zuvoext_activityCenterNotificationsCount", R"([{"activityTypes":[],"readType":1}])"},
    {"markAllActivityCenterNotificationsRead",
     [] { return activity_center::markAllActivityCenterNotificationsRead(); },
     "zuvoext_markAllActivityCenterNotificationsRead", "[]"},
    {"markActivityCenterNotificationsReadOneId",
     [] { return activity_center::markActivityCenterNotificationsRead({"n1"}); },
     "zuvoext_markActivityCenterNotificationsRead", R"([["n1"]])"},
    {"markActivityCenterNotificationsUnreadNoIds",
     [] { return activity_center::markActivityCenterNotificationsUnread({}); },
     "zuvoext_markActivityCenterNotificationsUnread", "[[]]"},
    {"acceptActivityCenterNotifications",
     [] {
       return activity_center::acceptActivityCenterNotifications({"n1", "n2"});
     },
     "zuvoext_acceptActivityCenterNotifications", R"([["n1","n2"]])"},
    {"dismissActivityCenterNotifications",
     [] { return activity_center::dismissActivityCenterNotifications({"n2"}); },
     "zuvoext_dismissActivityCenterNotifications", R"([["n2"]])"},
    {"hasUnseenActivityCenterNotifications",
     [] { return activity_center::hasUnseenActivityCenterNotifications(); },
     "zuvoext_hasUnseenActivityCenterNotifications", "[]"},
    {"markAsSeenActivityCenterNotifications",
     [] { return activity_center::markAsSeenActivityCenterNotifications(); },
     "zuvoext_markAsSeenActivityCenterNotifications", "[]"},
};

class MondrelGifActivityCenterCallsTest : public test::CallTableTest {};

TEST_P(MondrelGifActivityCenterCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(MondrelGifActivityCenterCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

INSTANTIATE_TEST_SUITE_P(MondrelGifActivityCenter, MondrelGifActivityCenterCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend
