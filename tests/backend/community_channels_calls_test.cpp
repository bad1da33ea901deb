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

// The object that the channel wrappers build from name, description, emoji and colour; the name
// goes out as "display_name". It has no outer braces because the rows place it between
// "permissions" and "category_id". The emoji is compared as raw UTF-8, not as an escape sequence,
// so this source must stay saved as UTF-8.
const char* kIdentity =
    R"("identity":{"display_name":"news","description":"d","emoji":"📰","color":"#f00"})";

// Related calls do not share one form: muting a category sends an object while unmuting sends two
// plain values, and removing a user is positional while banning takes an object. Making neighbours
// alike would therefore break rows. The permissions object with access 1 is added by the channel
// wrappers. In the join request the password is hashed when given, but an empty one stays empty
// instead of becoming the hash of an empty text.
const CallCase kCases[] = {
    {.name = "createCommunityChannel",
     .call = [] { return createCommunityChannel("0xc0", "news", "d", "📰", "#f00", "cat-1"); },
     .method = "zuvoext_createCommunityChat",
     .params = std::string(R"(["0xc0",{"permissions":{"access":1},)") + kIdentity +
               R"(,"category_id":"cat-1"}])"},
    {.name = "editCommunityChannelStripsCommunityId",
     .call =
         [] {
           // The community id is removed wherever it occurs in the channel id, so "0xc0chan0xc0"
           // becomes "chan"; cutting off only the start would leave "chan0xc0". Editing does this
           // but deleting does not: deleteCommunityChat() sends "0xc0chan" unchanged.
           return editCommunityChannel("0xc0", "0xc0chan0xc0", "news", "d", "📰", "#f00", "", 2);
         },
     .method = "zuvoext_editCommunityChat",
     .params = std::string(R"(["0xc0","chan",{"permissions":{"access":1},)") + kIdentity +
               R"(,"category_id":"","position":2}])"},
    {.name = "editCommunityChannelWithoutCommunityIdInChannelId",
     .call =
         [] {
           // With no community id inside, the channel id passes through as it is. Position 0 is a
           // real position and must be sent, not left out as if it were unset.
           return editCommunityChannel("0xc0", "chan-9", "news", "d", "📰", "#f00", "cat-1", 0);
         },
     .method = "zuvoext_editCommunityChat",
     .params = std::string(R"(["0xc0","chan-9",{"permissions":{"access":1},)") + kIdentity +
               R"(,"category_id":"cat-1","position":0}])"},
    {.name = "deleteCommunityChat",
     .call = [] { return deleteCommunityChat("0xc0", "0xc0chan"); },
     .method = "zuvoext_deleteCommunityChat",
     .params = R"(["0xc0","0xc0chan"])"},
    {.name = "reorderCommunityChat",
     .call = [] { return reorderCommunityChat("0xc0", "cat-1", "chan", 3); },
     .method = "zuvoext_reorderCommunityChat",
     .params = R"([{"communityId":"0xc0","categoryId":"cat-1","chatId":"chan","position":3}])"},
    {.name = "createCommunityCategory",
     .call =
         [] {
           // The chat ids are a list inside the object. The edit row below passes none and still
           // sends "chatIds" as [], so the key is never dropped.
           return createCommunityCategory("0xc0", "Talk", {"c1", "c2"});
         },
     .method = "zuvoext_createCommunityCategory",
     .params = R"([{"communityId":"0xc0","categoryName":"Talk","chatIds":["c1","c2"]}])"},
    {.name = "editCommunityCategory",
     .call = [] { return editCommunityCategory("0xc0", "cat-1", "Talk", {}); },
     .method = "zuvoext_editCommunityCategory",
     .params =
         R"([{"communityId":"0xc0","categoryId":"cat-1","categoryName":"Talk","chatIds":[]}])"},
    {.name = "deleteCommunityCategory",
     .call = [] { return deleteCommunityCategory("0xc0", "cat-1"); },
     .method = "zuvoext_deleteCommunityCategory",
     .params = R"([{"communityId":"0xc0","categoryId":"cat-1"}])"},
    {.name = "reorderCommunityCategories",
     .call = [] { return reorderCommunityCategories("0xc0", "cat-1", 0); },
     .method = "zuvoext_reorderCommunityCategories",
     .params = R"([{"communityId":"0xc0","categoryId":"cat-1","position":0}])"},
    {.name = "muteCategoryObject",
     .call = [] { return muteCategory("0xc0", "cat-1", 5); },
     .method = "zuvoext_muteCommunityCategory",
     .params = R"([{"communityId":"0xc0","categoryId":"cat-1","mutedType":5}])"},
    {.name = "unmuteCategoryPositional",
     .call = [] { return unmuteCategory("0xc0", "cat-1"); },
     .method = "zuvoext_unmuteCommunityCategory",
     .params = R"(["0xc0","cat-1"])"},

    {.name = "requestToJoinSendsOnlyTheHash",
     .call = [] { return requestToJoinCommunity("0xc0", "ann.eth", "pw"); },
     .method = "zuvoext_requestToJoinCommunity",
     .params = R"([{"communityId":"0xc0","ensName":"ann.eth","password":")" + hashPassword("pw") +
               R"("}])"},
    {.name = "requestToJoinWithoutPasswordSendsEmpty",
     .call = [] { return requestToJoinCommunity("0xc0", "", ""); },
     .method = "zuvoext_requestToJoinCommunity",
     .params = R"([{"communityId":"0xc0","ensName":"","password":""}])"},
    {.name = "acceptRequestToJoinCommunity",
     .call = [] { return acceptRequestToJoinCommunity("req-1"); },
     .method = "zuvoext_acceptRequestToJoinCommunity",
     .params = R"([{"id":"req-1"}])"},
    {.name = "declineRequestToJoinCommunity",
     .call = [] { return declineRequestToJoinCommunity("req-1"); },
     .method = "zuvoext_declineRequestToJoinCommunity",
     .params = R"([{"id":"req-1"}])"},
    {.name = "cancelRequestToJoinCommunity",
     .call = [] { return cancelRequestToJoinCommunity("req-1"); },
     .method = "zuvoext_cancelRequestToJoinCommunity",
     .params = R"([{"id":"req-1"}])"},
    {.name = "pendingRequestsToJoinForCommunity",
     .call = [] { return pendingRequestsToJoinForCommunity("0xc0"); },
     .method = "zuvoext_pendingRequestsToJoinForCommunity",
     .params = R"(["0xc0"])"},
    {.name = "declinedRequestsToJoinForCommunity",
     .call = [] { return declinedRequestsToJoinForCommunity("0xc0"); },
     .method = "zuvoext_declinedRequestsToJoinForCommunity",
     .params = R"(["0xc0"])"},
    {.name = "canceledRequestsToJoinForCommunity",
     .call = [] { return canceledRequestsToJoinForCommunity("0xc0"); },
     .method = "zuvoext_canceledRequestsToJoinForCommunity",
     .params = R"(["0xc0"])"},
    {.name = "myPendingRequestsToJoin",
     .call = [] { return myPendingRequestsToJoin(); },
     .method = "zuvoext_myPendingRequestsToJoin",
     .params = "[]"},
    {.name = "removeUserPositional",
     .call = [] { return removeUserFromCommunity("0xc0", "0x04a"); },
     .method = "zuvoext_removeUserFromCommunity",
     .params = R"(["0xc0","0x04a"])"},
    {.name = "banUserObject",
     .call = [] { return banUserFromCommunity("0xc0", "0x04a"); },
     .method = "zuvoext_banUserFromCommunity",
     .params = R"([{"communityId":"0xc0","user":"0x04a"}])"},
    {.name = "unbanUserObject",
     .call = [] { return unbanUserFromCommunity("0xc0", "0x04a"); },
     .method = "zuvoext_unbanUserFromCommunity",
     .params = R"([{"communityId":"0xc0","user":"0x04a"}])"},

    {.name = "createTokenPermissionHasNoPermissionId",
     .call = [] { return createCommunityTokenPermission("0xc0", 1, "[]", {"chan"}, false); },
     .method = "zuvoext_createCommunityTokenPermission",
     .params =
         R"([{"communityId":"0xc0","type":1,"tokenCriteria":[],"chat_ids":["chan"],"isPrivate":false}])"},
    {.name = "editTokenPermissionIdSecond",
     .call =
         [] {
           // The criteria come in as JSON text and are embedded as an array, with the amount "1.5"
           // kept as text and not turned into a number. permissionId sits directly after
           // communityId, while the create form in the row above has no such key. The empty
           // channel list is sent as [].
           return editCommunityTokenPermission("0xc0", "perm-1", 2,
                                               R"([{"symbol":"VLK","amount":"1.5"}])", {}, true);
         },
     .method = "zuvoext_editCommunityTokenPermission",
     .params =
         R"([{"communityId":"0xc0","permissionId":"perm-1","type":2,"tokenCriteria":[{"symbol":"VLK","amount":"1.5"}],)"
         R"("chat_ids":[],"isPrivate":true}])"},
    {.name = "deleteCommunityTokenPermission",
     .call = [] { return deleteCommunityTokenPermission("0xc0", "perm-1"); },
     .method = "zuvoext_deleteCommunityTokenPermission",
     .params = R"([{"communityId":"0xc0","permissionId":"perm-1"}])"},
    {.name = "checkPermissionsToJoinCommunity",
     .call = [] { return checkPermissionsToJoinCommunity("0xc0"); },
     .method = "zuvoext_checkPermissionsToJoinCommunity",
     .params = R"([{"communityId":"0xc0"}])"},
    {.name = "checkAllCommunityChannelsPermissions",
     .call = [] { return checkAllCommunityChannelsPermissions("0xc0"); },
     .method = "zuvoext_checkAllCommunityChannelsPermissions",
     .params = R"([{"communityId":"0xc0"}])"},
    {.name = "checkCommunityChannelPermissions",
     .call = [] { return checkCommunityChannelPermissions("0xc0", "chan"); },
     .method = "zuvoext_checkCommunityChannelPermissions",
     .params = R"([{"communityId":"0xc0","chatId":"chan"}])"},
};

// Named apart from the suite for the general community calls, which lives in the same namespace.
class CommunityChannelCallsTest : public test::CallTableTest {};

// For the channel rows this also proves the id handling, because the stripped channel id is part
// of the compared text.
TEST_P(CommunityChannelCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// The calls that only check permissions are included: a refusal there must raise too, and not look
// like a permission that is simply missing.
TEST_P(CommunityChannelCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

// The rows are handed to both tests in table order, each as its own test, so one failing call does
// not hide the others.
INSTANTIATE_TEST_SUITE_P(CommunityChannels, CommunityChannelCallsTest, ::testing::ValuesIn(kCases),
                         test::caseName);

// For criteria that must be turned down before a request exists; a table row could not express
// this, as it always expects one call.
class TokenCriteriaRefusalTest : public test::StandInTest {};

// Creating and editing each parse the criteria text, so both are tried.
TEST_F(TokenCriteriaRefusalTest, CriteriaThatAreNotJsonFailBeforeSending) {
  // Cut off in the middle of an object. The other arguments are ordinary values, so only the
  // criteria can cause the failure.
  EXPECT_ANY_THROW((void)createCommunityTokenPermission("0xc0", 1, "[{", {}, false));
  // Empty text does not count as "no criteria". That is written "[]", as in the create row of the
  // table.
  EXPECT_ANY_THROW((void)editCommunityTokenPermission("0xc0", "perm-1", 1, "", {}, false));
  // Throwing after the request had gone out would pass the two checks above, but not this one.
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::communities
