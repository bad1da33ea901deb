// Looking into a community without joining it, as the shell does when the
// user asks: the backend's work runs off the GUI thread, the section comes
// when its answer does, and a failure reaches the user as a toast in words.
#include <algorithm>
#include <string>

#include "app/modules/main/chat_section/community_owner_fixture.h"
#include "app/modules/main/chat_section/module.h"

namespace velkor::boot::test {
namespace {

using CommunitySpectateShellTest = CommunityOwnerShellTest;

TEST_F(CommunitySpectateShellTest, TheSectionComesWithTheAnswerAndItsChannelsOpen) {
  const std::string id = ownerCreates("Open Club");
  ASSERT_FALSE(id.empty());
  (void)owner_->command({{"cmd", "flushRelay"}});

  EXPECT_EQ(communities().spectateCommunity(id), "");
  // The call only started the work: nothing is shown before its answer.
  EXPECT_EQ(shell().chatSectionModule(id), nullptr);

  ASSERT_TRUE(bReceives([&] { return shell().chatSectionModule(id) != nullptr; }))
      << "no section for the spectated community";
  const auto row = shell().view().model().getItemById(id);
  EXPECT_EQ(row.name(), "Open Club");
  EXPECT_TRUE(row.spectated());
  EXPECT_FALSE(row.joined());
  EXPECT_EQ(shell().getActiveSectionId(), id);
  chat_section::ChatSectionModule& section = *shell().chatSectionModule(id);
  ASSERT_TRUE(velkor::test::waitFor([&] { return section.chatsModel().getCount() > 0; }));
  const auto& items = section.chatsModel().items();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const auto& item) { return item->name() == "general"; }));
  EXPECT_NE(section.controller().getActiveChatId(), "");
}

TEST_F(CommunitySpectateShellTest, ACommunityThatCannotBeFoundIsToldInWords) {
  const std::string unknown = "0x02" + std::string(64, '7');
  const auto& toasts = shell().view().ephemeralNotificationModel().items();
  const std::size_t before = toasts.size();

  EXPECT_EQ(communities().spectateCommunity(unknown), "");

  ASSERT_TRUE(bReceives([&] { return toasts.size() > before; })) << "no toast of the failure";
  EXPECT_EQ(toasts.back().title(), "The community could not be shown");
  // In words of the app's own; what the backend said goes to the log only.
  EXPECT_EQ(toasts.back().subTitle(), "The community could not be read");
  EXPECT_EQ(shell().chatSectionModule(unknown), nullptr);
  EXPECT_FALSE(shell().view().model().isItemExist(unknown));

  // The failure ended the ask: the next one goes to the backend again.
  EXPECT_EQ(communities().spectateCommunity(unknown), "");
  EXPECT_TRUE(bReceives([&] { return toasts.size() > before + 1; }));
}

}  // namespace
}  // namespace velkor::boot::test
