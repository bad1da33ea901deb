// A group's own details and its invitation as the screens reach them, with a
// second profile (a standin_peer process) over the same relay as the group's
// creator: the app, added to the group, joins from the invitation; a change
// only an admin may make is refused in words on the screen; made an admin,
// the app renames the group and changes its colour, and the creator's side
// follows each change.
#include <string>

#include "app/modules/main/chat_section/chat_content/module.h"
#include "app/modules/main/chat_section/community_owner_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "support/slot_call.h"

namespace velkor::boot::test {
namespace {

using velkor::test::callSlot;
using GroupDetailsShellTest = CommunityOwnerShellTest;

TEST_F(GroupDetailsShellTest, OneAddedJoinsAndOnlyAnAdminChangesTheGroupForEveryone) {
  shell().setActiveSectionById(myKey());
  chat_section::ChatSectionModule& personal = *shell().chatSectionModule(myKey());
  const std::string creator = owner_->chatKey;
  const Json made = owner_->rpcResult("chat_createGroupChat",
                                      Json::array({"", "Book club", Json::array({myKey()})}));
  const std::string groupId = made["chat"].value("id", "");
  ASSERT_FALSE(groupId.empty()) << made.dump();
  ASSERT_TRUE(bReceives([&] { return personal.chatContentModule(groupId) != nullptr; }))
      << "the group did not arrive";
  chat_section::ChatContentModule& group = *personal.chatContentModule(groupId);
  const auto mine = [&]() -> const shared_models::MemberItem* {
    const auto& members = group.usersModule().view().model();
    const int at = members.findIndexForMember(myKey());
    return at < 0 ? nullptr : members.rowAt(at);
  };
  // Added, not joined yet: the member list, of those who joined, lacks the app.
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return group.usersModule().view().model().getCount() > 0; }));
  EXPECT_EQ(mine(), nullptr);

  // Only an admin renames the group: the refusal is said, and nothing changes.
  const auto& toasts = shell().view().ephemeralNotificationModel().items();
  const std::size_t before = toasts.size();
  callSlot(personal.view(), "renameGroupChat", groupId, "Mine now");
  ASSERT_EQ(toasts.size(), before + 1) << "the refusal is not on the screen";
  EXPECT_EQ(toasts.back().title(), "The group was not renamed");
  EXPECT_EQ(toasts.back().subTitle(), "Only an admin may change this group");
  EXPECT_EQ(personal.chatsModel().getItemById(groupId)->name(), "Book club");

  // An invitation that names no admin of the group is refused too.
  callSlot(personal.view(), "joinGroupChatFromInvitation", "Book club", groupId, myKey());
  ASSERT_EQ(toasts.size(), before + 2);
  EXPECT_EQ(toasts.back().title(), "The group was not joined");
  EXPECT_EQ(toasts.back().subTitle(), "The invitation names no admin of this group");
  EXPECT_EQ(mine(), nullptr);

  // Joined from the invitation: the member list says so, the creator hears it.
  callSlot(personal.view(), "joinGroupChatFromInvitation", "Book club", groupId, creator);
  ASSERT_NE(mine(), nullptr);
  EXPECT_TRUE(mine()->joined());
  const auto creatorHas = [&](const std::function<bool(const Json&)>& holds) {
    return velkor::test::waitUntil(
        [&] {
          (void)owner_->command({{"cmd", "flushRelay"}});
          return holds(owner_->rpcResult("zuvoext_chatMessages", Json::array({groupId, "", 20})));
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50));
  };
  const auto lineSaying = [](const std::string& line) {
    return [line](const Json& page) {
      for (const Json& m : page.value("messages", Json::array()))
        if (m.value("text", "") == line) return true;
      return false;
    };
  };
  EXPECT_TRUE(creatorHas(lineSaying("@" + myKey() + " joined the group")));

  // Made an admin, the app renames the group and gives it a colour.
  (void)owner_->rpcResult("chat_makeAdmin", Json::array({"", groupId, myKey()}));
  ASSERT_TRUE(bReceives([&] {
    return mine()->memberRole() == shared_models::MemberRole::Admin ||
           mine()->memberRole() == shared_models::MemberRole::Owner;
  })) << "not made an admin";
  callSlot(personal.view(), "renameGroupChat", groupId, "Reading circle");
  EXPECT_EQ(personal.chatsModel().getItemById(groupId)->name(), "Reading circle");
  callSlot(personal.view(), "updateGroupChatDetails", groupId, "Reading circle", "#fa6565",
           R"({"imagePath":"","cropRect":{"x":0,"y":0,"width":0,"height":0}})");
  EXPECT_EQ(personal.chatsModel().getItemById(groupId)->color(), "#fa6565");
  for (std::size_t i = before + 2; i < toasts.size(); ++i)
    EXPECT_EQ(toasts[i].title().rfind("The group was not", 0), std::string::npos)
        << toasts[i].title() << ": " << toasts[i].subTitle();
  EXPECT_TRUE(
      creatorHas(lineSaying("@" + myKey() + " changed the group's name to Reading circle")));
  EXPECT_TRUE(creatorHas(lineSaying("@" + myKey() + " changed the group's details")));
  const Json chats = owner_->rpcResult("chat_getChannelGroups", Json::array());
  bool seen = false;
  for (const auto& [id, channelGroup] : chats.items()) {
    (void)id;
    const Json& groupChats = channelGroup.value("chats", Json::object());
    if (!groupChats.contains(groupId)) continue;
    EXPECT_EQ(groupChats[groupId].value("name", ""), "Reading circle");
    EXPECT_EQ(groupChats[groupId].value("color", ""), "#fa6565");
    seen = true;
  }
  EXPECT_TRUE(seen) << chats.dump();
}

}  // namespace
}  // namespace velkor::boot::test
