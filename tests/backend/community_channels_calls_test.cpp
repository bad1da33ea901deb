// What the community channel, membership and permission calls send, how
// their failures come back, and the inputs they refuse.
#include "backend/call_forms.h"
#include "backend/communities/community_channels.h"
#include "backend/communities/community_membership.h"
#include "backend/communities/community_permissions.h"
#include "calls_table.h"

namespace velkor::backend::communities {
namespace {

using test::CallCase;

const char* kIdentity =
    R"("identity":{"display_name":"news","description":"d","emoji":"📰","color":"#f00"})";

const CallCase kCases[] = {
    {"createCommunityChannel",
     [] { return createCommunityChannel("0xc0", "news", "d", "📰", "#f00", "cat-1"); },
     "zuvoext_createCommunityChat",
     std::string(R"(["0xc0",{"permissions":{"access":1},)") + kIdentity +
         R"(,"category_id":"cat-1"}])"},
    {"editCommunityChannelStripsCommunityId",
     [] { return editCommunityChannel("0xc0", "0xc0chan0xc0", "news", "d", "📰", "#f00", "", 2); },
     "zuvoext_editCommunityChat",
     std::string(R"(["0xc0","chan",{"permissions":{"access":1},)") + kIdentity +
         R"(,"category_id":"","position":2}])"},
    {"editCommunityChannelWithoutCommunityIdInChannelId",
     [] { return editCommunityChannel("0xc0", "chan-9", "news", "d", "📰", "#f00", "cat-1", 0); },
     "zuvoext_editCommunityChat",
     std::string(R"(["0xc0","chan-9",{"permissions":{"access":1},)") + kIdentity +
         R"(,"category_id":"cat-1","position":0}])"},
    {"deleteCommunityChat", [] { return deleteCommunityChat("0xc0", "0xc0chan"); },
     "zuvoext_deleteCommunityChat", R"(["0xc0","0xc0chan"])"},
    {"reorderCommunityChat", [] { return reorderCommunityChat("0xc0", "cat-1", "chan", 3); },
     "zuvoext_reorderCommunityChat",
     R"([{"communityId":"0xc0","categoryId":"cat-1","chatId":"chan","position":3}])"},
    {"createCommunityCategory",
     [] {
       return createCommunityCategory("0xc0", "Talk", {"c1", "c2"});
     },
     "zuvoext_createCommunityCategory",
     R"([{"communityId":"0xc0","categoryName":"Talk","chatIds":["c1","c2"]}])"},
    {"editCommunityCategory", [] { return editCommunityCategory("0xc0", "cat-1", "Talk", {}); },
     "zuvoext_editCommunityCategory",
     R"([{"communityId":"0xc0","categoryId":"cat-1","categoryName":"Talk","chatIds":[]}])"},
    {"deleteCommunityCategory", [] { return deleteCommunityCategory("0xc0", "cat-1"); },
     "zuvoext_deleteCommunityCategory", R"([{"communityId":"0xc0","categoryId":"cat-1"}])"},
    {"reorderCommunityCategories", [] { return reorderCommunityCategories("0xc0", "cat-1", 0); },
     "zuvoext_reorderCommunityCategories",
     R"([{"communityId":"0xc0","categoryId":"cat-1","position":0}])"},
    {"muteCategoryObject", [] { return muteCategory("0xc0", "cat-1", 5); },
     "zuvoext_muteCommunityCategory",
     R"([{"communityId":"0xc0","categoryId":"cat-1","mutedType":5}])"},
    {"unmuteCategoryPositional", [] { return unmuteCategory("0xc0", "cat-1"); },
     "zuvoext_unmuteCommunityCategory", R"(["0xc0","cat-1"])"},

    {"requestToJoinSendsOnlyTheHash",
     [] { return requestToJoinCommunity("0xc0", "ann.eth", "pw"); },
     "zuvoext_requestToJoinCommunity",
     R"([{"communityId":"0xc0","ensName":"ann.eth","password":")" + hashPassword("pw") + R"("}])"},
    {"requestToJoinWithoutPasswordSendsEmpty",
     [] { return requestToJoinCommunity("0xc0", "", ""); }, "zuvoext_requestToJoinCommunity",
     R"([{"communityId":"0xc0","ensName":"","password":""}])"},
    {"acceptRequestToJoinCommunity", [] { return acceptRequestToJoinCommunity("req-1"); },
     "zuvoext_acceptRequestToJoinCommunity", R"([{"id":"req-1"}])"},
    {"declineRequestToJoinCommunity", [] { return declineRequestToJoinCommunity("req-1"); },
     "zuvoext_declineRequestToJoinCommunity", R"([{"id":"req-1"}])"},
    {"cancelRequestToJoinCommunity", [] { return cancelRequestToJoinCommunity("req-1"); },
     "zuvoext_cancelRequestToJoinCommunity", R"([{"id":"req-1"}])"},
    {"pendingRequestsToJoinForCommunity", [] { return pendingRequestsToJoinForCommunity("0xc0"); },
     "zuvoext_pendingRequestsToJoinForCommunity", R"(["0xc0"])"},
    {"declinedRequestsToJoinForCommunity",
     [] { return declinedRequestsToJoinForCommunity("0xc0"); },
     "zuvoext_declinedRequestsToJoinForCommunity", R"(["0xc0"])"},
    {"canceledRequestsToJoinForCommunity",
     [] { return canceledRequestsToJoinForCommunity("0xc0"); },
     "zuvoext_canceledRequestsToJoinForCommunity", R"(["0xc0"])"},
    {"myPendingRequestsToJoin", [] { return myPendingRequestsToJoin(); },
     "zuvoext_myPendingRequestsToJoin", "[]"},
    {"removeUserPositional", [] { return removeUserFromCommunity("0xc0", "0x04a"); },
     "zuvoext_removeUserFromCommunity", R"(["0xc0","0x04a"])"},
    {"banUserObject", [] { return banUserFromCommunity("0xc0", "0x04a"); },
     "zuvoext_banUserFromCommunity", R"([{"communityId":"0xc0","user":"0x04a"}])"},
    {"unbanUserObject", [] { return unbanUserFromCommunity("0xc0", "0x04a"); },
     "zuvoext_unbanUserFromCommunity", R"([{"communityId":"0xc0","user":"0x04a"}])"},

    {"createTokenPermissionHasNoPermissionId",
     [] { return createCommunityTokenPermission("0xc0", 1, "[]", {"chan"}, false); },
     "zuvoext_createCommunityTokenPermission",
     R"([{"communityId":"0xc0","type":1,"tokenCriteria":[],"chat_ids":["chan"],"isPrivate":false}])"},
    {"editTokenPermissionIdSecond",
     [] {
       return editCommunityTokenPermission("0xc0", "perm-1", 2,
                                           R"([{"symbol":"VLK","amount":"1.5"}])", {}, true);
     },
     "zuvoext_editCommunityTokenPermission",
     R"([{"communityId":"0xc0","permissionId":"perm-1","type":2,"tokenCriteria":[{"symbol":"VLK","amount":"1.5"}],)"
     R"("chat_ids":[],"isPrivate":true}])"},
    {"deleteCommunityTokenPermission",
     [] { return deleteCommunityTokenPermission("0xc0", "perm-1"); },
     "zuvoext_deleteCommunityTokenPermission",
     R"([{"communityId":"0xc0","permissionId":"perm-1"}])"},
    {"checkPermissionsToJoinCommunity", [] { return checkPermissionsToJoinCommunity("0xc0"); },
     "zuvoext_checkPermissionsToJoinCommunity", R"([{"communityId":"0xc0"}])"},
    {"checkAllCommunityChannelsPermissions",
     [] { return checkAllCommunityChannelsPermissions("0xc0"); },
     "zuvoext_checkAllCommunityChannelsPermissions", R"([{"communityId":"0xc0"}])"},
    {"checkCommunityChannelPermissions",
     [] { return checkCommunityChannelPermissions("0xc0", "chan"); },
     "zuvoext_checkCommunityChannelPermissions", R"([{"communityId":"0xc0","chatId":"chan"}])"},
};

class CommunityChannelCallsTest : public test::CallTableTest {};

TEST_P(CommunityChannelCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(CommunityChannelCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CommunityChannels, CommunityChannelCallsTest, ::testing::ValuesIn(kCases),
                         test::caseName);

class TokenCriteriaRefusalTest : public test::StandInTest {};

TEST_F(TokenCriteriaRefusalTest, CriteriaThatAreNotJsonFailBeforeSending) {
  EXPECT_ANY_THROW((void)createCommunityTokenPermission("0xc0", 1, "[{", {}, false));
  EXPECT_ANY_THROW((void)editCommunityTokenPermission("0xc0", "perm-1", 1, "", {}, false));
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::communities
