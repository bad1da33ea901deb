// The whole road of joining a community: the logged-in app (B, this process)
// asks to join a community that a second profile (A, a standin_peer process)
// owns; A accepts through the relay; B's shell then shows the community's
// section, and its chat section lists the community's categories and channels.
#include <algorithm>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/community_owner_fixture.h"
#include "app/modules/main/chat_section/module.h"

namespace velkor::boot::test {
namespace {

using Lines = std::vector<std::string>;
using CommunityJoinShellTest = CommunityOwnerShellTest;

TEST_F(CommunityJoinShellTest, AnAcceptBringsTheCommunitySectionAndARemovalEndsTheMembership) {
  // A's community: "general" uncategorised, and "random" in the category "Talk".
  const std::string id = ownerCreates("Velkor Club");
  ASSERT_FALSE(id.empty());
  const Json talk = owner_->rpcResult(
      "zuvoext_createCommunityCategory",
      Json::array({{{"communityId", id}, {"categoryName", "Talk"}, {"chatIds", Json::array()}}}));
  const std::string categoryId = talk["communityChanges"][0]["categoriesAdded"].begin().key();
  (void)owner_->rpcResult(
      "zuvoext_createCommunityChat",
      Json::array(
          {id,
           {{"permissions", {{"access", 1}}},
            {"identity",
             {{"display_name", "random"}, {"description", ""}, {"emoji", ""}, {"color", "#fff"}}},
            {"category_id", categoryId}}}));

  // B finds the community and asks to join through its service.
  (void)owner_->command({{"cmd", "flushRelay"}});
  communities().asyncRequestToJoinCommunity(id, "", "");
  ASSERT_TRUE(velkor::test::waitFor([&] { return communities().isCommunityRequestPending(id); }));
  EXPECT_FALSE(shell().view().model().isItemExist(id));

  // A accepts.
  const std::string requestId = ownerSeesRequest(id);
  ASSERT_FALSE(requestId.empty()) << "the request did not reach the owner";
  (void)owner_->rpcResult("zuvoext_acceptRequestToJoinCommunity",
                          Json::array({{{"id", requestId}}}));

  // B's shell gains the community's section.
  ASSERT_TRUE(bReceives([&] { return shell().view().model().isItemExist(id); }))
      << "no community section after the accept";
  const auto row = shell().view().model().getItemById(id);
  EXPECT_EQ(row.name(), "Velkor Club");
  EXPECT_EQ(row.sectionType(), main_module::SectionType::Community);
  EXPECT_TRUE(row.joined());
  EXPECT_TRUE(communities().isUserMemberOfCommunity(id));

  // Opened, its chat section lists the category and both channels.
  chat_section::ChatSectionModule* section = shell().chatSectionModule(id);
  ASSERT_NE(section, nullptr);
  shell().setActiveSectionById(id);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !section->chatsModel().items().empty(); }));
  Lines rows;
  for (const auto& item : section->chatsModel().items()) {
    rows.push_back((item->isCategory() ? "category " : "channel ") + item->name() +
                   (item->categoryId().empty()
                        ? ""
                        : " in " + (item->categoryId() == categoryId ? std::string("Talk")
                                                                     : item->categoryId())));
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (Lines{"category Talk in Talk", "channel general", "channel random in Talk"}));
  EXPECT_TRUE(section->view().getAmIMember());

  // A removes B: the section stays, its view no longer counts B a member.
  (void)owner_->rpcResult("zuvoext_removeUserFromCommunity", Json::array({id, myKey()}));
  EXPECT_TRUE(bReceives([&] { return !section->view().getAmIMember(); }))
      << "the community section still counts B a member";
  EXPECT_FALSE(communities().isUserMemberOfCommunity(id));
  EXPECT_TRUE(shell().view().model().isItemExist(id));
}

}  // namespace
}  // namespace velkor::boot::test
