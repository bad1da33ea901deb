// An owner (a standin_peer process) gives its community ten categories and
// sixty channels while the logged-in app (this process) has the community
// open: as a member, admitted on request, it hears each change in its
// mailbox; as a spectator it reads the community's board. Either way the
// community's section ends up listing every channel once, under the
// category and in the place the owner gave it.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/community_owner_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "app_service/service/chat/service.h"

namespace velkor::boot::test {
namespace {

using Lines = std::vector<std::string>;

constexpr int kCategories = 10;
constexpr int kChannels = 60;

enum class Standing { Member, Spectator };

void PrintTo(Standing standing, std::ostream* out) {
  *out << (standing == Standing::Member ? "a member" : "a spectator");
}

class CommunityChannelsRelayShellTest : public CommunityOwnerShellTest,
                                        public ::testing::WithParamInterface<Standing> {
 protected:
  // The app takes its standing in the owner's community; false when no
  // section came of it.
  bool takeStanding(const std::string& id) {
    (void)owner_->command({{"cmd", "flushRelay"}});
    if (GetParam() == Standing::Spectator) {
      EXPECT_EQ(communities().spectateCommunity(id), "");
    } else {
      communities().asyncRequestToJoinCommunity(id, "", "");
      EXPECT_TRUE(
          velkor::test::waitFor([&] { return communities().isCommunityRequestPending(id); }));
      const std::string requestId = ownerSeesRequest(id);
      EXPECT_FALSE(requestId.empty()) << "the request did not reach the owner";
      (void)owner_->rpcResult("zuvoext_acceptRequestToJoinCommunity",
                              Json::array({{{"id", requestId}}}));
    }
    return bReceives([&] { return shell().chatSectionModule(id) != nullptr; });
  }

  // "channel <name> in <category name> at <position>" for each channel of
  // the owner's own channel group, and a line per category.
  Lines ownersChannels(const std::string& id) {
    const Json group = owner_->rpcResult("chat_getChannelGroupByID", Json::array({id}))[id];
    std::map<std::string, std::string> categoryNames;
    Lines lines;
    for (const auto& [categoryId, category] : group["categories"].items()) {
      categoryNames[categoryId] = category.value("name", "");
      lines.push_back("category " + category.value("name", ""));
    }
    for (const auto& [chatId, chat] : group["chats"].items()) {
      const std::string categoryId = chat.value("categoryId", "");
      lines.push_back("channel " + chat.value("name", "") +
                      (categoryId.empty() ? "" : " in " + categoryNames[categoryId]) + " at " +
                      std::to_string(chat.value("position", -1)));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // The same lines for the rows of the app's section.
  static Lines sectionRows(chat_section::ChatSectionModule& section) {
    std::map<std::string, std::string> categoryNames;
    for (const auto& item : section.chatsModel().items())
      if (item->isCategory()) categoryNames[item->id()] = item->name();
    Lines lines;
    for (const auto& item : section.chatsModel().items()) {
      if (item->isCategory()) {
        lines.push_back("category " + item->name());
        continue;
      }
      lines.push_back(
          "channel " + item->name() +
          (item->categoryId().empty() ? "" : " in " + categoryNames[item->categoryId()]) + " at " +
          std::to_string(item->position()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
};

TEST_P(CommunityChannelsRelayShellTest, EverySixtyChannelsOfTheOwnersUpdateShowInTheSection) {
  const std::string id = ownerCreates("Many Channels");
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(takeStanding(id)) << "no community section";
  chat_section::ChatSectionModule& section = *shell().chatSectionModule(id);
  shell().setActiveSectionById(id);
  ASSERT_TRUE(bReceives([&] { return section.chatsAreLoaded(); }));

  // The owner's update: ten categories, then six channels in each.
  std::vector<std::string> categoryIds;
  for (int k = 0; k < kCategories; ++k) {
    const Json made =
        owner_->rpcResult("zuvoext_createCommunityCategory",
                          Json::array({{{"communityId", id},
                                        {"categoryName", "Topic " + std::to_string(k)},
                                        {"chatIds", Json::array()}}}));
    categoryIds.push_back(made["communityChanges"][0]["categoriesAdded"].begin().key());
  }
  for (int c = 0; c < kChannels; ++c) {
    (void)owner_->rpcResult(
        "zuvoext_createCommunityChat",
        Json::array({id,
                     {{"permissions", {{"access", 1}}},
                      {"identity",
                       {{"display_name", "room-" + std::to_string(c)},
                        {"description", ""},
                        {"emoji", ""},
                        {"color", "#4360df"}}},
                      {"category_id", categoryIds[static_cast<std::size_t>(c % kCategories)]}}}));
  }
  const Lines expected = ownersChannels(id);
  // The default channel, the categories and the new channels.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(1 + kCategories + kChannels));

  EXPECT_TRUE(bReceives([&] { return sectionRows(section) == expected; }))
      << ::testing::PrintToString(sectionRows(section));
  // Each once: no row twice, no chat content module missing or left over.
  std::set<std::string> ids;
  for (const auto& item : section.chatsModel().items()) EXPECT_TRUE(ids.insert(item->id()).second);
  EXPECT_EQ(section.chatContentIds().size(), static_cast<std::size_t>(1 + kChannels));
  for (const std::string& chatId : section.chatContentIds()) {
    EXPECT_TRUE(shell().controller().sectionServices().chatService.hasChannel(chatId)) << chatId;
  }
  // The update made one of the new channels the one open, as one new
  // channel would.
  const std::string open = section.controller().getActiveChatId();
  EXPECT_TRUE(ids.contains(open)) << open;
  EXPECT_NE(section.view().activeItem().getId(), "");
}

INSTANTIATE_TEST_SUITE_P(, CommunityChannelsRelayShellTest,
                         ::testing::Values(Standing::Member, Standing::Spectator),
                         [](const auto& info) {
                           return info.param == Standing::Member ? std::string("AsAMember")
                                                                 : std::string("AsASpectator");
                         });

}  // namespace
}  // namespace velkor::boot::test
