// What the community calls send (the three description objects with their
// key orders), how their failures come back, and the inputs they refuse.
#include "backend/communities/communities.h"
#include "calls_table.h"

namespace velkor::backend::communities {
namespace {

using test::CallCase;

const char* kBanner = R"({"imagePath":"/b.png","cropRect":{"x":0,"y":0,"width":0,"height":0}})";
const char* kBannerSent = R"({"imagePath":"/b.png","x":0,"y":0,"width":0,"height":0})";
const ImageCrop kCrop{1, 2, 3, 4};
const char* kShared =
    R"("name":"Club","description":"About","introMessage":"Hi","outroMessage":"Bye","ensOnly":false,)"
    R"("color":"#123","tags":[],"image":"/logo.png","imageAx":1,"imageAy":2,"imageBx":3,"imageBy":4,)";

const CallCase kCases[] = {
    {"createCommunityMembershipFirstBannerLast",
     [] {
       return createCommunity("Club", "About", "Hi", "Bye", 1, "#123", "[]", "/logo.png", kCrop,
                              true, false, kBanner);
     },
     "zuvoext_createCommunity",
     std::string(R"([{"Membership":1,)") + kShared +
         R"("historyArchiveSupportEnabled":true,"pinMessageAllMembersEnabled":false,"banner":)" +
         kBannerSent + "}]"},
    {"editCommunityIdFirstBannerFifteenth",
     [] {
       return editCommunity("0xc0", "Club", "About", "Hi", "Bye", 3, "#123", "[]", "/logo.png",
                            kCrop, kBanner, false, true);
     },
     "zuvoext_editCommunity",
     std::string(R"([{"CommunityID":"0xc0","membership":3,)") + kShared + R"("banner":)" +
         kBannerSent +
         R"(,"historyArchiveSupportEnabled":false,"pinMessageAllMembersEnabled":true}])"},
    {"requestImportDiscordCommunityFromBeforeFiles",
     [] {
       return requestImportDiscordCommunity("Club", "About", "Hi", "Bye", 1, "#123", "[]",
                                            "/logo.png", kCrop, true, true, {}, 1690000000);
     },
     "zuvoext_requestImportDiscordCommunity",
     std::string(R"([{"Membership":1,)") + kShared +
         R"("historyArchiveSupportEnabled":true,"pinMessageAllMembersEnabled":true,"from":1690000000,)"
         R"("filesToImport":[]}])"},
    {"createCommunityEmbedsTags",
     [] {
       return createCommunity("C", "", "", "", 2, "", R"(["gaming","art"])", "", {}, false, false,
                              kBanner);
     },
     "zuvoext_createCommunity",
     std::string(
         R"([{"Membership":2,"name":"C","description":"","introMessage":"","outroMessage":"",)") +
         R"("ensOnly":false,"color":"","tags":["gaming","art"],"image":"","imageAx":0,"imageAy":0,)"
         R"("imageBx":0,"imageBy":0,"historyArchiveSupportEnabled":false,"pinMessageAllMembersEnabled":false,)"
         R"("banner":)" +
         kBannerSent + "}]"},
    {"importCommunity", [] { return importCommunity("0xkey"); }, "zuvoext_importCommunity",
     R"(["0xkey"])"},
    {"exportCommunity", [] { return exportCommunity("0xc0"); }, "zuvoext_exportCommunity",
     R"(["0xc0"])"},
    {"requestExtractDiscordChannelsAndCategories",
     [] {
       return requestExtractDiscordChannelsAndCategories({"/a.json", "/b.json"});
     },
     "zuvoext_requestExtractDiscordChannelsAndCategories", R"([["/a.json","/b.json"]])"},
    {"requestCancelDiscordCommunityImport",
     [] { return requestCancelDiscordCommunityImport("0xc0"); },
     "zuvoext_requestCancelDiscordCommunityImport", R"(["0xc0"])"},
    {"spectateCommunity", [] { return spectateCommunity("0xc0"); }, "zuvoext_spectateCommunity",
     R"(["0xc0"])"},
    {"leaveCommunity", [] { return leaveCommunity("0xc0"); }, "zuvoext_leaveCommunity",
     R"(["0xc0"])"},
    {"setCommunityMutedPositional", [] { return setCommunityMuted("0xc0", true); },
     "zuvoext_setCommunityMuted", R"(["0xc0",true])"},
    {"shareCommunityToUsers", [] { return shareCommunityToUsers("0xc0", {"0x04a"}, "join us"); },
     "zuvoext_shareCommunity",
     R"([{"communityId":"0xc0","users":["0x04a"],"inviteMessage":"join us"}])"},
    {"requestCommunityInfo", [] { return requestCommunityInfo("0xc0"); },
     "zuvoext_requestCommunityInfoFromMailserver", R"(["0xc0"])"},
    {"getCuratedCommunities", [] { return getCuratedCommunities(); }, "zuvoext_curatedCommunities",
     "[]"},
    {"getCommunityTags", [] { return getCommunityTags(); }, "zuvoext_communityTags", "[]"},
    {"getAllCommunities", [] { return getAllCommunities(); }, "zuvoext_communities", "[]"},
    {"getCommunitiesSettings", [] { return getCommunitiesSettings(); },
     "zuvoext_getCommunitiesSettings", "[]"},
    {"slowdownArchivesImport", [] { return slowdownArchivesImport(); },
     "zuvoext_slowdownArchivesImport", "[]"},
    {"speedupArchivesImport", [] { return speedupArchivesImport(); },
     "zuvoext_speedupArchivesImport", "[]"},
};

class CommunityCallsTest : public test::CallTableTest {};

TEST_P(CommunityCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(CommunityCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Communities, CommunityCallsTest, ::testing::ValuesIn(kCases),
                         test::caseName);

class CommunityRefusalTest : public test::StandInTest {};

TEST_F(CommunityRefusalTest, MalformedBannerOrTagsFailBeforeSending) {
  EXPECT_ANY_THROW(
      (void)createCommunity("C", "", "", "", 1, "", "[]", "", {}, false, false, "{bad"));
  EXPECT_ANY_THROW((void)editCommunity("0xc0", "C", "", "", "", 1, "", "[]", "", {},
                                       R"({"imagePath":"/b.png"})", false, false));
  EXPECT_ANY_THROW(
      (void)createCommunity("C", "", "", "", 1, "", "[gaming", "", {}, false, false, kBanner));
  EXPECT_ANY_THROW(
      (void)requestImportDiscordCommunity("C", "", "", "", 1, "", "", "", {}, false, false, {}, 0));
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend::communities
