// What the community calls send (the three description objects with their
// key orders), how their failures come back, and the inputs they refuse.
#include "backend/communities/communities.h"
#include "calls_table.h"

namespace velkor::backend::communities {
namespace {

using test::CallCase;

// The banner as callers pass it, with a nested cropRect. The crop is all zeros, and the zeros must
// still be sent.
const char* kBanner = R"({"imagePath":"/b.png","cropRect":{"x":0,"y":0,"width":0,"height":0}})";
// What kBanner turns into on the wire: the crop's members move up beside the path. The two
// constants have to be changed together.
const char* kBannerSent = R"({"imagePath":"/b.png","x":0,"y":0,"width":0,"height":0})";
// Sent as imageAx, imageAy, imageBx and imageBy, in that order. Four different values make a
// swapped pair visible.
const ImageCrop kCrop{1, 2, 3, 4};
// The run of keys that the create, edit and import requests have in common, without outer braces.
// It ends in a comma, so a row continues straight with its next key. The value of ensOnly is not
// among the arguments of these calls; the wrappers add it.
const char* kShared =
    R"("name":"Club","description":"About","introMessage":"Hi","outroMessage":"Bye","ensOnly":false,)"
    R"("color":"#123","tags":[],"image":"/logo.png","imageAx":1,"imageAy":2,"imageBx":3,"imageBy":4,)";

// Where a params text is joined from raw literals and the constants above, its first piece is
// wrapped in std::string, because two plain character pointers cannot be added. The joined text
// must be valid JSON, as it is parsed before the comparison.
const CallCase kCases[] = {
    {.name = "createCommunityMembershipFirstBannerLast",
     .call =
         [] {
           // The 1 after the four texts is the membership, which moves to the front under a key
           // with a capital M. The two flags differ, true and then false, so exchanging them would
           // fail the row.
           return createCommunity("Club", "About", "Hi", "Bye", 1, "#123", "[]", "/logo.png", kCrop,
                                  true, false, kBanner);
         },
     .method = "zuvoext_createCommunity",
     .params =
         std::string(R"([{"Membership":1,)") + kShared +
         R"("historyArchiveSupportEnabled":true,"pinMessageAllMembersEnabled":false,"banner":)" +
         kBannerSent + "}]"},
    {.name = "editCommunityIdFirstBannerFifteenth",
     .call =
         [] {
           // The edit form differs in more than its id: "membership" is in lower case here, and
           // the banner comes before the two flags instead of after them. Counting from
           // CommunityID, the banner is the fifteenth key.
           return editCommunity("0xc0", "Club", "About", "Hi", "Bye", 3, "#123", "[]", "/logo.png",
                                kCrop, kBanner, false, true);
         },
     .method = "zuvoext_editCommunity",
     .params = std::string(R"([{"CommunityID":"0xc0","membership":3,)") + kShared + R"("banner":)" +
               kBannerSent +
               R"(,"historyArchiveSupportEnabled":false,"pinMessageAllMembersEnabled":true}])"},
    {.name = "requestImportDiscordCommunityFromBeforeFiles",
     .call =
         [] {
           // The file list is passed before the timestamp but sent after it, as "from" and then
           // "filesToImport". An empty list stays in the request as [], and this form has no
           // banner.
           return requestImportDiscordCommunity("Club", "About", "Hi", "Bye", 1, "#123", "[]",
                                                "/logo.png", kCrop, true, true, {}, 1690000000);
         },
     .method = "zuvoext_requestImportDiscordCommunity",
     .params =
         std::string(R"([{"Membership":1,)") + kShared +
         R"("historyArchiveSupportEnabled":true,"pinMessageAllMembersEnabled":true,"from":1690000000,)"
         R"("filesToImport":[]}])"},
    {.name = "createCommunityEmbedsTags",
     .call =
         [] {
           // The tags arrive as JSON text and must be embedded as an array; sent as they come they
           // would be one quoted string. The empty crop gives four zeros and the empty texts are
           // sent as they are. No value matches kShared here, so the row spells out its keys.
           return createCommunity("C", "", "", "", 2, "", R"(["gaming","art"])", "", {}, false,
                                  false, kBanner);
         },
     .method = "zuvoext_createCommunity",
     .params =
         std::string(
             R"([{"Membership":2,"name":"C","description":"","introMessage":"","outroMessage":"",)") +
         R"("ensOnly":false,"color":"","tags":["gaming","art"],"image":"","imageAx":0,"imageAy":0,)"
         R"("imageBx":0,"imageBy":0,"historyArchiveSupportEnabled":false,"pinMessageAllMembersEnabled":false,)"
         R"("banner":)" +
         kBannerSent + "}]"},
    {.name = "importCommunity",
     .call = [] { return importCommunity("0xkey"); },
     .method = "zuvoext_importCommunity",
     .params = R"(["0xkey"])"},
    {.name = "exportCommunity",
     .call = [] { return exportCommunity("0xc0"); },
     .method = "zuvoext_exportCommunity",
     .params = R"(["0xc0"])"},
    {.name = "requestExtractDiscordChannelsAndCategories",
     .call =
         [] {
           // Both paths belong to one list parameter, so the request has double brackets.
           return requestExtractDiscordChannelsAndCategories({"/a.json", "/b.json"});
         },
     .method = "zuvoext_requestExtractDiscordChannelsAndCategories",
     .params = R"([["/a.json","/b.json"]])"},
    {.name = "requestCancelDiscordCommunityImport",
     .call = [] { return requestCancelDiscordCommunityImport("0xc0"); },
     .method = "zuvoext_requestCancelDiscordCommunityImport",
     .params = R"(["0xc0"])"},
    {.name = "spectateCommunity",
     .call = [] { return spectateCommunity("0xc0"); },
     .method = "zuvoext_spectateCommunity",
     .params = R"(["0xc0"])"},
    {.name = "leaveCommunity",
     .call = [] { return leaveCommunity("0xc0"); },
     .method = "zuvoext_leaveCommunity",
     .params = R"(["0xc0"])"},
    {.name = "setCommunityMutedPositional",
     .call = [] { return setCommunityMuted("0xc0", true); },
     .method = "zuvoext_setCommunityMuted",
     .params = R"(["0xc0",true])"},
    {.name = "shareCommunityToUsers",
     .call = [] { return shareCommunityToUsers("0xc0", {"0x04a"}, "join us"); },
     .method = "zuvoext_shareCommunity",
     .params = R"([{"communityId":"0xc0","users":["0x04a"],"inviteMessage":"join us"}])"},
    {.name = "requestCommunityInfo",
     .call = [] { return requestCommunityInfo("0xc0"); },
     .method = "zuvoext_requestCommunityInfoFromMailserver",
     .params = R"(["0xc0"])"},
    {.name = "getCuratedCommunities",
     .call = [] { return getCuratedCommunities(); },
     .method = "zuvoext_curatedCommunities",
     .params = "[]"},
    {.name = "getCommunityTags",
     .call = [] { return getCommunityTags(); },
     .method = "zuvoext_communityTags",
     .params = "[]"},
    {.name = "getAllCommunities",
     .call = [] { return getAllCommunities(); },
     .method = "zuvoext_communities",
     .params = "[]"},
    {.name = "getCommunitiesSettings",
     .call = [] { return getCommunitiesSettings(); },
     .method = "zuvoext_getCommunitiesSettings",
     .params = "[]"},
    {.name = "slowdownArchivesImport",
     .call = [] { return slowdownArchivesImport(); },
     .method = "zuvoext_slowdownArchivesImport",
     .params = "[]"},
    {.name = "speedupArchivesImport",
     .call = [] { return speedupArchivesImport(); },
     .method = "zuvoext_speedupArchivesImport",
     .params = "[]"},
};

// Its name must differ from the other call suites, since GoogleTest does not accept two fixture
// classes under one suite name in the same program.
class CommunityCallsTest : public test::CallTableTest {};

// For the description objects this is where the key order is enforced, because the expected text
// keeps the order written in the row.
TEST_P(CommunityCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// Needs no expected params; the row's method name alone decides which call is refused.
TEST_P(CommunityCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// A new row in kCases is picked up here without further change and gets both tests.
INSTANTIATE_TEST_SUITE_P(Communities, CommunityCallsTest, ::testing::ValuesIn(kCases),
                         test::caseName);

class CommunityRefusalTest : public test::StandInTest {};

// Banner and tags are the two arguments that arrive as JSON text. Each has to be parsed before
// anything is sent, or the backend could receive half-checked input.
TEST_F(CommunityRefusalTest, MalformedBannerOrTagsFailBeforeSending) {
  // The tags are valid here, which leaves the broken banner as the only reason to fail.
  EXPECT_ANY_THROW(
      (void)createCommunity("C", "", "", "", 1, "", "[]", "", {}, false, false, "{bad"));
  // Well-formed JSON is not enough: without cropRect there is nothing to take the four crop
  // numbers from.
  EXPECT_ANY_THROW((void)editCommunity("0xc0", "C", "", "", "", 1, "", "[]", "", {},
                                       R"({"imagePath":"/b.png"})", false, false));
  // The other way round, with a good banner and an unclosed tag list.
  EXPECT_ANY_THROW(
      (void)createCommunity("C", "", "", "", 1, "", "[gaming", "", {}, false, false, kBanner));
  // Empty text is not valid JSON, so it is refused as well. A caller without tags has to pass
  // "[]", as the rows above do.
  EXPECT_ANY_THROW(
      (void)requestImportDiscordCommunity("C", "", "", "", 1, "", "", "", {}, false, false, {}, 0));
  // One check covers all four attempts, since none of them may leave a request behind.
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::communities
