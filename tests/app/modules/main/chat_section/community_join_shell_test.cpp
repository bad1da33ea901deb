// The whole road of joining a community: the logged-in app (B, this process)
// asks to join a community that a second profile (A, a standin_peer process)
// owns; A accepts through the relay; B's shell then shows the community's
// section, and its chat section lists the community's categories and channels.
// Before any Qt header: Qt's "signals" keyword would rename the peer's method.
#include "platform/libvelkor/new_community_params.h"
#include "platform/libvelkor/peer_process.h"
// Then the rest.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app_service/service/community/service.h"
#include "entry/signal_target.h"
#include "support/wait_until.h"

#undef signals

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

class CommunityJoinShellTest : public AppControllerTest {
 protected:
  void SetUp() override {
    ::chmod(relay_.path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay_.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    AppControllerTest::SetUp();
    (void)startAndLogIn();
    ASSERT_TRUE(velkor::test::waitFor([&] { return shell().view().getSectionsLoaded(); }));
    // As the program: the library's signals reach the bus.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
    owner_ = std::make_unique<velkor::test::PeerProcess>(relay_.path(), work_.path(), "Owner");
  }
  void TearDown() override {
    owner_.reset();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    AppControllerTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  main_module::Module& shell() {
    return dynamic_cast<main_module::Module&>(controller_->mainModule());
  }
  community::CommunityService& communities() {
    return shell().controller().sectionServices().communityService;
  }

  // B reads its mailbox (and hands on what it caused) until the condition holds.
  bool bReceives(const std::function<bool()>& condition) {
    return velkor::test::waitFor(
        [&] {
          VelkorTestFlushRelay();
          VelkorTestFlushSignals();
          velkor::test::drainEvents();
          return condition();
        },
        20000);
  }
  // The owner reads its mailbox until a request to join of B's is pending.
  std::string ownerSeesRequest(const std::string& communityId) {
    std::string id;
    (void)velkor::test::waitUntil(
        [&] {
          (void)owner_->command({{"cmd", "flushRelay"}});
          const Json pending = owner_->rpcResult("zuvoext_pendingRequestsToJoinForCommunity",
                                                 Json::array({communityId}));
          if (!pending.is_array() || pending.empty()) return false;
          id = pending[0].value("id", "");
          return true;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50));
    return id;
  }

  static std::string myKey() { return global::GlobalSingleton::userProfile().getPubKey(); }

  velkor::test::TempDir relay_{"shell-relay"};
  velkor::test::TempDir work_{"shell-peer"};
  std::unique_ptr<velkor::test::PeerProcess> owner_;
};

TEST_F(CommunityJoinShellTest, AnAcceptBringsTheCommunitySectionAndARemovalEndsTheMembership) {
  // A's community: "general" uncategorised, and "random" in the category "Talk".
  Json params = velkor::test::newCommunityParams("Velkor Club");
  params[0]["historyArchiveSupportEnabled"] = false;
  const Json made = owner_->rpcResult("zuvoext_createCommunity", params);
  const std::string id = made["communities"][0].value("id", "");
  ASSERT_FALSE(id.empty()) << made.dump();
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
