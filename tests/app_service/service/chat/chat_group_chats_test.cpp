// Group chats: creating, joining, members, names, details and admins.
#include <QColor>
#include <QImage>

#include "app_service/service/chat/chat_service_fixture.h"

namespace velkor::chat::test {
namespace {

// Every test starts with a group "Friends" that has members_[0] in it, while members_[1] and
// members_[2] are known keys outside the group, free to be added. The calls of the set-up are
// cleared, so call counts start at zero.
class ChatGroupsTest : public ChatServiceTest {
 protected:
  void SetUp() override {
    ChatServiceTest::SetUp();
    ASSERT_TRUE(load());
    members_ = {newChatKey(), newChatKey(), newChatKey()};
    const auto [chat, ok] = service_->createGroupChat("", "Friends", {members_[0]});
    ASSERT_TRUE(ok);
    group_ = chat;
    clearCalls();
  }
  std::vector<std::string> members_;
  ChatDto group_;
};

TEST_F(ChatGroupsTest, CreatingAGroupStoresAndAnnouncesIt) {
  auto& names = recordNames();
  auto& created = record(kEventChatCreated);
  const auto [chat, ok] = service_->createGroupChat("", "Team", {members_[1], members_[2]});
  ASSERT_TRUE(ok);
  EXPECT_EQ(rpcCalls("chat_createGroupChat"),
            std::vector<Json>{Json::array({"", "Team", Json::array({members_[1], members_[2]})})});
  // The chat is stored before it is announced, so a listener of chatCreated can already look it
  // up.
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatCreated"}));
  EXPECT_EQ(as<ChatCreatedArgs>(created[0]).chat.id, chat.id);
  EXPECT_EQ(chat.chatType, ChatType::PrivateGroupChat);
  // The two invited members plus this profile make three.
  EXPECT_EQ(chat.members.size(), 3u);
  // An index of 0 or more means the chat is also listed in the section under the profile's own
  // key, not just returned to the caller.
  EXPECT_GE(service_->getChatIndex(myKey_, chat.id), 0);

  names.clear();
  // An answer with an empty chat list and a failed call both return false and send no event, but
  // each has its own log line, so the two can be told apart.
  answerNext("chat_createGroupChat", {{"chats", Json::array()}});
  EXPECT_FALSE(service_->createGroupChat("", "Nobody", {}).second);
  failNext("chat_createGroupChat");
  EXPECT_FALSE(service_->createGroupChat("", "Nobody", {}).second);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(
      logs_.withMessage("error: response of creating chat doesn't contain created chats").size(),
      1u);
  EXPECT_EQ(logs_.withMessage("error while creating group chat").size(), 1u);
}

TEST_F(ChatGroupsTest, JoiningFromAnInvitationStoresWithoutChatCreated) {
  auto& names = recordNames();
  auto& failed = record(kEventGroupChatChangeFailed);
  // The id is a UUID, a hyphen and the key of the member who is then passed as the third argument.
  const std::string id = "3f2a1c4e-9b7d-4e21-8a6f-0c5d2e7b9a13-" + members_[1];
  // The backend's answer for a group an admin added this profile to.
  answerNext("chat_createGroupChatFromInvitation", {{"chat", chatJson(id, 3)}});
  const auto [chat, ok] = service_->createGroupChatFromInvitation("Club", id, members_[1]);
  ASSERT_TRUE(ok);
  EXPECT_EQ(chat.id, id);
  EXPECT_EQ(rpcCalls("chat_createGroupChatFromInvitation"),
            std::vector<Json>{Json::array({"Club", id, members_[1]})});
  // Unlike createGroupChat, joining does not send chatCreated; listeners hear of the group through
  // chatAddedOrUpdated alone.
  EXPECT_EQ(names, std::vector<std::string>{"chatAddedOrUpdated"});
  EXPECT_TRUE(service_->hasChannel(id));
  EXPECT_TRUE(failed.empty());

  // A group nobody added this profile to is refused, and the refusal is
  // told with the backend's words; so is a reply with no group in it.
  const std::string stranger = "5b1e7d2a-0c4f-4a8e-9d3b-6f2a1c7e4b90-" + members_[2];
  // No answer is queued, so the backend decides for itself and refuses. The next attempt gets a
  // queued answer without a chat.
  EXPECT_FALSE(service_->createGroupChatFromInvitation("Club", stranger, members_[2]).second);
  answerNext("chat_createGroupChatFromInvitation", Json::object());
  EXPECT_FALSE(service_->createGroupChatFromInvitation("Club", stranger, members_[2]).second);
  ASSERT_EQ(failed.size(), 2u);
  for (const auto& args : failed) {
    EXPECT_EQ(as<GroupChatChangeFailedArgs>(args).chatId, stranger);
    EXPECT_EQ(as<GroupChatChangeFailedArgs>(args).change, "join");
  }
  EXPECT_EQ(as<GroupChatChangeFailedArgs>(failed[0]).error,
            "only a member an admin added can join this group");
  EXPECT_EQ(as<GroupChatChangeFailedArgs>(failed[1]).error, "the backend answered no group");
  EXPECT_FALSE(service_->hasChannel(stranger));
  failNext("chat_createGroupChatFromInvitation");
  EXPECT_FALSE(service_->createGroupChatFromInvitation("Club", id, members_[1]).second);
  // Of the three failed attempts, two are logged under this text.
  EXPECT_EQ(logs_.withMessage("error while creating group from invitation:").size(), 2u);
}

TEST_F(ChatGroupsTest, MembersAreAddedInOneCallAndRemovedOneByOne) {
  auto& added = record(kEventChatMemberAdded);
  auto& removed = record(kEventChatMemberRemoved);
  const std::vector<std::string> newcomers = {members_[1], members_[2]};
  // Both newcomers go out in a single call and come back in a single event, with the ids in the
  // order given.
  service_->addGroupMembers("", group_.id, newcomers);
  EXPECT_EQ(
      rpcCalls("chat_addMembers"),
      std::vector<Json>{Json::array({"", group_.id, Json::array({members_[1], members_[2]})})});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(as<ChatMembersAddedArgs>(added[0]).ids, newcomers);
  // The call itself does not touch the stored chat: it still has this profile and members_[0], two
  // in all.
  EXPECT_EQ(service_->getChatById(group_.id).members.size(), 2u) << "members come with the signal";

  clearCalls();
  // The key in the middle belongs to nobody, so its removal fails. That is logged and the loop
  // goes on: three calls, two events, one error.
  service_->removeMembersFromGroupChat("", group_.id, {members_[1], "0x04nobody", members_[2]});
  EXPECT_EQ(rpcCalls("chat_removeMember").size(), 3u);
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(as<ChatMemberRemovedArgs>(removed[0]).id, members_[1]);
  EXPECT_EQ(as<ChatMemberRemovedArgs>(removed[1]).id, members_[2]);
  EXPECT_EQ(logs_.withMessage("error while removing member from group:").size(), 1u);

  clearCalls();
  // An empty list makes no call at all.
  service_->removeMembersFromGroupChat("", group_.id, {});
  EXPECT_TRUE(rpcCalls("chat_removeMember").empty());
  failNext("chat_addMembers");
  service_->addGroupMembers("", group_.id, {members_[1]});
  // Still the one event from the first call; the failed one adds none.
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(logs_.withMessage("error while adding group members:").size(), 1u);
}

TEST_F(ChatGroupsTest, RenamingStoresTheNewNameThenAnnouncesIt) {
  auto& names = recordNames();
  auto& renamed = record(kEventChatRenamed);
  service_->renameGroupChat("", group_.id, "Best friends");
  EXPECT_EQ(rpcCalls("chat_renameChat"),
            std::vector<Json>{Json::array({"", group_.id, "Best friends"})});
  // The new name is in the stored chat before chatRenamed goes out, so a listener that reads the
  // chat back gets "Best friends".
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatRenamed"}));
  EXPECT_EQ(as<ChatRenameArgs>(renamed[0]).newName, "Best friends");
  EXPECT_EQ(service_->getChatById(group_.id).name, "Best friends");

  names.clear();
  // A reply without a chat counts as a failure: nothing is stored or announced. The calls were not
  // cleared, so the count of 2 below includes the first rename.
  answerNext("chat_renameChat", Json::object());
  service_->renameGroupChat("", "unknown", "X");
  EXPECT_EQ(rpcCalls("chat_renameChat").size(), 2u);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs_.withMessage("error while renaming group chat:").size(), 1u);
}

TEST_F(ChatGroupsTest, EditingDetailsSendsALocalPathAndAnnouncesTheBackendsIcon) {
  QImage picture(300, 300, QImage::Format_RGB32);
  picture.fill(QColor(10, 120, 200));
  // The space and the plus sign in the name are there to test the decoding of the URL.
  const std::string path = (images_.path() / "my picture+1.png").string();
  ASSERT_TRUE(picture.save(QString::fromStdString(path)));
  std::string url = "file://";
  // Only the space is escaped. The service must turn %20 back into a space yet leave "+" alone;
  // decoding it the way form data is decoded would make it a space and point to a file that does
  // not exist.
  for (const char ch : path) url += ch == ' ' ? std::string("%20") : std::string(1, ch);
  // The crop rectangle has fractions on purpose. They are cut off, not rounded: 10.9 is sent as 10
  // and 99.5 as 99. Its members also move up beside imagePath in the call.
  const Json image = {{"imagePath", url},
                      {"cropRect", {{"x", 10.9}, {"y", 0}, {"width", 99.5}, {"height", 100}}}};
  auto& names = recordNames();
  auto& details = record(kEventGroupChatDetailsUpdated);
  service_->updateGroupChatDetails("", group_.id, "Renamed", "#ff0000", image.dump());
  EXPECT_EQ(rpcCalls("chat_editChat"),
            std::vector<Json>{Json::array(
                {"",
                 group_.id,
                 "Renamed",
                 "#ff0000",
                 {{"imagePath", path}, {"x", 10}, {"y", 0}, {"width", 99}, {"height", 100}}})});
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "groupChatDetailsUpdated"}));
  ASSERT_EQ(details.size(), 1u);
  const auto& args = as<ChatUpdateDetailsArgs>(details[0]);
  // The event carries the icon from the backend as a data URL, not the local path that was sent,
  // and the stored chat below holds the same text.
  EXPECT_TRUE(args.newImage.starts_with("data:image/")) << args.newImage;
  EXPECT_EQ(args.newColor, "#ff0000");
  const ChatDto stored = service_->getChatById(group_.id);
  EXPECT_EQ(stored.icon, args.newImage);
  EXPECT_EQ(stored.name, "Renamed");

  names.clear();
  clearCalls();
  // One text that is no JSON, one that is no object and one without an imagePath. Each is refused
  // before the backend is called, leaving the name and colour alone, and logs one line.
  for (const char* bad : {"not json", "[1]", R"({"cropRect": {}})"}) {
    service_->updateGroupChatDetails("", group_.id, "X", "#000000", bad);
  }
  EXPECT_TRUE(rpcCalls("chat_editChat").empty());
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs_.withMessage("error while updating group chat:").size(), 3u);
}

TEST_F(ChatGroupsTest, MakingAnAdminChangesBothCopies) {
  ChatDto chat;
  chat.id = "g1";
  chat.active = true;
  chat.chatType = ChatType::PrivateGroupChat;
  // The key 0x04bb is listed twice, first as not joined. Only the first match becomes admin, so
  // the roles end as None, Admin, None and the event reports joined as false.
  chat.members = {{"0x04aa", true, MemberRole::None},
                  {"0x04bb", false, MemberRole::None},
                  {"0x04bb", true, MemberRole::None}};
  service_->updateOrAddChat(chat);
  auto& updated = record(kEventChatMemberUpdated);
  // The group exists only in the service, so the backend's consent has to be queued.
  answerNext("chat_makeAdmin", nullptr);
  service_->makeAdmin("", "g1", "0x04bb");
  EXPECT_EQ(rpcCalls("chat_makeAdmin"), std::vector<Json>{Json::array({"", "g1", "0x04bb"})});
  ASSERT_EQ(updated.size(), 1u);
  const auto& args = as<ChatMemberUpdatedArgs>(updated[0]);
  EXPECT_EQ(args.id, "0x04bb");
  EXPECT_EQ(args.role, MemberRole::Admin);
  EXPECT_FALSE(args.joined);
  const auto roles = [](const ChatDto& c) {
    std::vector<MemberRole> r;
    for (const auto& m : c.members) r.push_back(m.role);
    return r;
  };
  const std::vector<MemberRole> expected = {MemberRole::None, MemberRole::Admin, MemberRole::None};
  EXPECT_EQ(roles(service_->getChatById("g1")), expected);
  // The section under the profile's key keeps its own copy of the chat, which has to change along
  // with the one returned by getChatById. Using the index without a check relies on
  // updateOrAddChat having listed g1 there.
  const auto group = service_->getChannelGroupById(myKey_);
  EXPECT_EQ(roles(group.chats[static_cast<std::size_t>(service_->getChatIndex(myKey_, "g1"))]),
            expected);

  // The backend agrees, but 0x04cc is not a member: the call is made and no event follows.
  answerNext("chat_makeAdmin", nullptr);
  service_->makeAdmin("", "g1", "0x04cc");
  EXPECT_EQ(updated.size(), 1u);
  EXPECT_EQ(rpcCalls("chat_makeAdmin").size(), 2u);

  // Refused: no copy changes, and the refusal is told.
  auto& failed = record(kEventGroupChatChangeFailed);
  failNext("chat_makeAdmin");
  service_->makeAdmin("", "g1", "0x04aa");
  EXPECT_EQ(updated.size(), 1u);
  EXPECT_EQ(roles(service_->getChatById("g1")), expected);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(as<GroupChatChangeFailedArgs>(failed[0]).change, "makeAdmin");
}

}  // namespace
}  // namespace velkor::chat::test
