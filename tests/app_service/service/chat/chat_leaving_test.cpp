// Muting, clearing and leaving chats.
#include "app_service/service/chat/chat_service_fixture.h"

namespace velkor::chat::test {
namespace {

// Each test starts with a one-to-one chat with peer_, whose key also serves as the chat's id in
// the calls below. Creating it makes calls of its own, which are cleared.
class ChatLeavingTest : public ChatServiceTest {
 protected:
  void SetUp() override {
    ChatServiceTest::SetUp();
    ASSERT_TRUE(load());
    peer_ = newChatKey();
    const auto [chat, ok] = service_->createOneToOneChat("", peer_, "");
    ASSERT_TRUE(ok);
    clearCalls();
  }
  // Method names of the calls since the last clear, without the reads.
  static std::vector<std::string> chatCalls() {
    std::vector<std::string> methods;
    for (auto& m : rpcMethods()) {
      if (m.starts_with("zuvoext_") || m.starts_with("chat_")) methods.push_back(m);
    }
    return methods;
  }
  std::string peer_;
};

TEST_F(ChatLeavingTest, LeavingAOneToOneChatDeactivatesAndForgetsIt) {
  auto& names = recordNames();
  auto& left = record(kEventChannelLeft);
  service_->leaveChat(peer_);
  // The chat is deactivated first and its messages are deleted second. No group call is made for a
  // one-to-one chat.
  EXPECT_EQ(chatCalls(),
            (std::vector<std::string>{"zuvoext_deactivateChat", "zuvoext_deleteMessagesByChatID"}));
  // The id goes inside an object under "ID" in capitals, whereas clearing a history uses "id".
  EXPECT_EQ(rpcCalls("zuvoext_deactivateChat"), std::vector<Json>{Json::array({{{"ID", peer_}}})});
  EXPECT_EQ(names, std::vector<std::string>{"channelLeft"});
  EXPECT_EQ(as<ChatArgs>(left[0]).chatId, peer_);
  EXPECT_FALSE(service_->hasChannel(peer_));
  // An index of -1 says the chat is gone from the section too, not only from the lookup by id.
  EXPECT_EQ(service_->getChatIndex(myKey_, peer_), -1);
}

TEST_F(ChatLeavingTest, LeavingAGroupChatLeavesTheGroupFirst) {
  const auto [group, ok] = service_->createGroupChat("", "Friends", {newChatKey()});
  ASSERT_TRUE(ok);
  clearCalls();
  auto& names = recordNames();
  auto& updates = record(kEventChatUpdate);
  service_->leaveChat(group.id);
  EXPECT_EQ(chatCalls(),
            (std::vector<std::string>{"zuvoext_leaveGroupChat", "zuvoext_deactivateChat",
                                      "zuvoext_deleteMessagesByChatID"}));
  EXPECT_EQ(rpcCalls("zuvoext_leaveGroupChat"),
            std::vector<Json>{Json::array({nullptr, group.id, true})});
  // The reply to leaving contains the chat, which is stored and announced once more. Forgetting it
  // must come after that, or the reply would bring the chat back.
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatUpdate", "channelLeft"}));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(as<ChatUpdateArgs>(updates[0]).chats.size(), 1u);
  EXPECT_FALSE(service_->hasChannel(group.id));
  EXPECT_EQ(service_->getChatIndex(myKey_, group.id), -1);
}

TEST_F(ChatLeavingTest, ALeaveReplyWithoutChatsStillAnnouncesAnEmptyUpdate) {
  ChatDto group;
  group.id = "g1";
  group.active = true;
  group.chatType = ChatType::PrivateGroupChat;
  service_->updateOrAddChat(group);
  // Without chats in the reply, the leaving still runs to its end: chatUpdate goes out with an
  // empty list and channelLeft follows.
  answerNext("zuvoext_leaveGroupChat", Json::object());
  answerNext("zuvoext_deactivateChat", nullptr);
  answerNext("zuvoext_deleteMessagesByChatID", nullptr);
  auto& updates = record(kEventChatUpdate);
  auto& left = record(kEventChannelLeft);
  service_->leaveChat("g1");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_TRUE(as<ChatUpdateArgs>(updates[0]).chats.empty());
  EXPECT_EQ(left.size(), 1u);
}

TEST_F(ChatLeavingTest, LeavingACommunityChatTakesItFromItsCommunity) {
  ChannelGroupDto community;
  community.id = "comm";
  ChatDto chat;
  chat.id = "commchat";
  chat.communityId = "comm";
  chat.active = true;
  chat.chatType = ChatType::CommunityChat;
  community.chats = {chat};
  // Storing the community is enough for leaveChat to find its chat by id.
  service_->updateOrAddChannelGroup(community);
  // Taken before leaving, to show that the personal section loses nothing when a community chat
  // goes.
  const auto personal = service_->getChannelGroupById(myKey_).chats.size();
  answerNext("zuvoext_deactivateChat", nullptr);
  answerNext("zuvoext_deleteMessagesByChatID", nullptr);
  service_->leaveChat("commchat");
  EXPECT_TRUE(service_->getChannelGroupById("comm").chats.empty());
  EXPECT_EQ(service_->getChannelGroupById(myKey_).chats.size(), personal);
  EXPECT_FALSE(service_->hasChannel("commchat"));
}

TEST_F(ChatLeavingTest, AChatItsSectionLostIsStillLeftForGood) {
  ChatDto stray;
  stray.id = "stray";
  stray.communityId = "gone";
  stray.active = true;
  service_->updateOrAddChat(stray);  // no such community: only the table holds it
  ChatDto unlisted;
  unlisted.id = "unlisted";
  unlisted.active = true;
  service_->updateOrAddChat(unlisted);
  ChannelGroupDto personal = service_->getChannelGroupById(myKey_);
  // Takes the chat out of a copy of the section and stores the copy back. The section no longer
  // lists "unlisted", but the service still knows it by id, the same state that "stray" is in.
  std::erase_if(personal.chats, [](const ChatDto& c) { return c.id == "unlisted"; });
  service_->updateOrAddChannelGroup(personal);
  ASSERT_EQ(service_->getChatIndex(myKey_, "unlisted"), -1);
  auto& left = record(kEventChannelLeft);
  for (const char* id : {"stray", "unlisted"}) {
    SCOPED_TRACE(id);
    clearCalls();
    answerNext("zuvoext_deactivateChat", nullptr);
    answerNext("zuvoext_deleteMessagesByChatID", nullptr);
    service_->leaveChat(id);
    // A missing place in the section must not stop the rest: the chat is forgotten and its
    // messages are deleted, with no error logged.
    EXPECT_FALSE(service_->hasChannel(id));
    EXPECT_EQ(rpcCalls("zuvoext_deleteMessagesByChatID"), std::vector<Json>{Json::array({id})});
  }
  EXPECT_EQ(left.size(), 2u);
  EXPECT_EQ(logs_.withMessage("Error deleting channel").size(), 0u);
}

TEST_F(ChatLeavingTest, LeavingNothingOrAnUnknownChatCallsNothing) {
  service_->leaveChat("nope");
  EXPECT_EQ(logs_.withMessage("trying to leave chat for an unexisting chat id").size(), 1u);
  // When the backend refuses the deactivation, the chat stays known and no channelLeft is sent, so
  // the user can try again.
  failNext("zuvoext_deactivateChat", "refused");
  auto& left = record(kEventChannelLeft);
  service_->leaveChat(peer_);
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(service_->hasChannel(peer_));
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"Error deleting channel", "refused"}), 1);

  // This service was never loaded and holds no chats. It returns without even the log line that a
  // loaded service writes for an unknown id.
  auto empty = ChatService::newService(events_, *pool_, *contacts_);
  logs_.clear();
  clearCalls();
  empty->leaveChat("anything");
  EXPECT_TRUE(logs_.lines().empty());
  EXPECT_TRUE(chatCalls().empty());
}

TEST_F(ChatLeavingTest, MutingSetsTheFlagInBothCopiesBeforeItsEvent) {
  // The interval is only passed on to the backend; the flag is set for 0 just as for 1 and 5.
  for (const std::int64_t interval : {0, 1, 5}) {
    SCOPED_TRACE(interval);
    clearCalls();
    bool seenMuted = false;
    auto& muted = record(kEventChatMuted);
    const auto before = muted.size();
    // Runs inside muteChat, at the moment of the event, and reads both copies of the chat. It
    // captures variables of this round by reference, so it has to be a one-time handler: a lasting
    // one would write to them after the round is over.
    events_.once(kEventChatMuted, [&] {
      const auto group = service_->getChannelGroupById(myKey_);
      seenMuted =
          service_->getChatById(peer_).muted &&
          group.chats[static_cast<std::size_t>(service_->getChatIndex(myKey_, peer_))].muted;
    });
    service_->muteChat(peer_, interval);
    ASSERT_EQ(muted.size(), before + 1);
    EXPECT_TRUE(seenMuted);
    EXPECT_EQ(rpcCalls("zuvoext_muteChatV2"),
              std::vector<Json>{Json::array({{{"chatId", peer_}, {"mutedType", interval}}})});
    EXPECT_EQ(as<ChatArgs>(muted.back()).chatId, peer_);
  }
  auto& unmuted = record(kEventChatUnmuted);
  service_->unmuteChat(peer_);
  ASSERT_EQ(unmuted.size(), 1u);
  EXPECT_FALSE(service_->getChatById(peer_).muted);
  EXPECT_FALSE(service_->getChannelGroupById(myKey_).chats[0].muted);
  EXPECT_EQ(rpcCalls("zuvoext_unmuteChat").back(), Json::array({peer_}));
}

TEST_F(ChatLeavingTest, EmptyIdsAndBackendErrorsAreOnlyLogged) {
  auto& names = recordNames();
  clearCalls();
  // An empty id is stopped before the backend is called, with a separate message for each
  // direction.
  service_->muteChat("", 1);
  service_->unmuteChat("");
  EXPECT_TRUE(chatCalls().empty());
  EXPECT_EQ(logs_.withMessage("error trying to mute chat with an empty id").size(), 1u);
  EXPECT_EQ(logs_.withMessage("error trying to unmute chat with an empty id").size(), 1u);
  failNext("zuvoext_muteChatV2");
  failNext("zuvoext_unmuteChat");
  failNext("zuvoext_clearHistory");
  service_->muteChat(peer_, 1);
  service_->unmuteChat(peer_);
  service_->clearChatHistory(peer_);
  // Three failures, three log lines and no event. The mute flag is set only after the backend
  // agrees, which is why it is still false below.
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error: ", "errDesription="}), 3);
  EXPECT_FALSE(service_->getChatById(peer_).muted);
}

TEST_F(ChatLeavingTest, ClearingAHistoryKeepsTheChat) {
  auto& cleared = record(kEventChatHistoryCleared);
  // Sends a message first, so there is a history to clear.
  service_->sendChatMessage(peer_, "hello", "", 1);
  service_->clearChatHistory(peer_);
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(as<ChatArgs>(cleared[0]).chatId, peer_);
  EXPECT_EQ(as<ChatArgs>(cleared[0]).communityId, "");
  EXPECT_TRUE(service_->hasChannel(peer_));
  EXPECT_EQ(rpcCalls("zuvoext_clearHistory"), std::vector<Json>{Json::array({{{"id", peer_}}})});
  clearCalls();
  // There is no check for an empty id here, unlike in muteChat and unmuteChat: the call goes out.
  service_->clearChatHistory("");
  EXPECT_EQ(rpcCalls("zuvoext_clearHistory").size(), 1u);
}

}  // namespace
}  // namespace velkor::chat::test
