// Asking to join a community that lets in only holders of its token, as the
// screens do from the community's page: the section says what it asks and
// that the app does not hold it; a request without the token, or with a
// password that unlocks nothing, or without one (as from an invitation), is
// refused in words on the screen; a holder's request, signed with the
// password, reaches the owner.
#include <libvelkor_testing.h>

#include <cstdlib>
#include <string>

#include "app/modules/main/chat_section/community_owner_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "support/slot_call.h"

namespace velkor::boot::test {
namespace {

using velkor::test::callSlot;

class CommunityGatedJoinShellTest : public CommunityOwnerShellTest {
 protected:
  // What the app holds, as its permission checks read it.
  static void holds(const std::string& amount) {
    const Json table = {
        {"tokens", Json::array({{{"symbol", "VLK"},
                                 {"address", "0x00000000000000000000000000000000000000b0"},
                                 {"amount", amount}}})}};
    char* answer = VelkorTestSetCommunityHoldings(table.dump().c_str());
    std::free(answer);
  }
  // The shell's password popup answers the section's request.
  void answerPassword(const std::string& password) {
    auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    answer->uniqueIdentifier = "MainModule-Action-Authentication";
    answer->password = password;
    shell().controller().sectionServices().events.emit(
        mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  }
};

TEST_F(CommunityGatedJoinShellTest, OnlyAHolderAsksAndThePasswordSignsTheRequest) {
  const std::string id = ownerCreates("Holders");
  ASSERT_FALSE(id.empty());
  (void)owner_->rpcResult(
      "zuvoext_createCommunityTokenPermission",
      Json::array({{{"communityId", id},
                    {"type", 2},
                    {"tokenCriteria", Json::array({{{"type", 1},
                                                    {"symbol", "VLK"},
                                                    {"amount", "10.5"},
                                                    {"decimals", 18},
                                                    {"contract_addresses", Json::object()}}})},
                    {"chat_ids", Json::array()},
                    {"isPrivate", false}}}));
  (void)owner_->command({{"cmd", "flushRelay"}});
  holds("10.4999999999999999");

  EXPECT_EQ(communities().spectateCommunity(id), "");
  ASSERT_TRUE(bReceives([&] { return shell().chatSectionModule(id) != nullptr; }));
  chat_section::ChatSectionModule& section = *shell().chatSectionModule(id);
  auto& view = section.view();
  ASSERT_TRUE(bReceives([&] { return view.getRequiresTokenPermissionToJoin(); }));
  EXPECT_FALSE(view.getAllTokenRequirementsMet());
  // What it asks, exactly as the owner wrote it.
  const auto row = view.tokenPermissionsModel().getItems().at(0);
  EXPECT_EQ(row.getTokenCriteria()->getItems().at(0).amountText, "10.5");

  // Not held: the request goes out no further than the app, and says why.
  const auto& toasts = shell().view().ephemeralNotificationModel().items();
  std::size_t before = toasts.size();
  callSlot(view, "requestToJoinCommunityWithAuthentication", id, "");
  answerPassword(kPassword);
  ASSERT_TRUE(bReceives([&] { return toasts.size() > before; })) << "no word of the refusal";
  EXPECT_EQ(toasts.back().title(), "The request to join was not sent");
  EXPECT_EQ(toasts.back().subTitle(),
            "Your accounts do not hold the tokens this community asks of its members");
  EXPECT_FALSE(communities().isCommunityRequestPending(id));

  // Held, but with a password that unlocks nothing.
  holds("10.5");
  before = toasts.size();
  callSlot(view, "requestToJoinCommunityWithAuthentication", id, "");
  answerPassword("not the password");
  ASSERT_TRUE(bReceives([&] { return toasts.size() > before; })) << "no word of the refusal";
  EXPECT_EQ(toasts.back().subTitle(), "Could not decrypt key with given password");
  EXPECT_FALSE(communities().isCommunityRequestPending(id));

  // Held, but asked as an invitation in a chat asks, without the password:
  // the words say where to ask.
  before = toasts.size();
  communities().asyncRequestToJoinCommunity(id, "", "");
  ASSERT_TRUE(bReceives([&] { return toasts.size() > before; })) << "no word of the refusal";
  EXPECT_EQ(toasts.back().subTitle(),
            "Open the community to ask to join: it asks for tokens and your password");
  EXPECT_FALSE(communities().isCommunityRequestPending(id));

  // Held and signed: the owner has the request.
  callSlot(view, "requestToJoinCommunityWithAuthentication", id, "");
  answerPassword(kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return communities().isCommunityRequestPending(id); }));
  EXPECT_FALSE(ownerSeesRequest(id).empty()) << "the request did not reach the owner";
}

}  // namespace
}  // namespace velkor::boot::test
