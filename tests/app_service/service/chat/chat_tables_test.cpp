// The chat service's load, tables, lookups, counters and signal intake.
#include "app/core/signals/message_signal.h"
#include "app_service/service/chat/chat_service_fixture.h"

namespace velkor::chat::test {
namespace {

std::vector<std::string> groupIds(const std::vector<ChannelGroupDto>& groups) {
  std::vector<std::string> ids;
  for (const auto& g : groups) ids.push_back(g.id);
  return ids;
}

std::vector<std::string> chatIds(const std::vector<ChatDto>& chats) {
  std::vector<std::string> ids;
  for (const auto& c : chats) ids.push_back(c.id);
  return ids;
}

// The body carries no id: the group's id is the key it is filed under in the answer, such as
// "commA" below, and chats is likewise an object keyed by chat id.
Json group(const std::string& type, const Json& chats) {
  return Json{{"channelGroupType", type}, {"chats", chats}};
}

TEST_F(ChatServiceTest, InitSubscribesThenLoadsThePersonalGroupOfTheProfile) {
  // The chat is made straight on the backend, not through the service, so the service can only
  // know it from the load.
  const std::string peer = newChatKey();
  (void)backendResult("chat_createOneToOneChat", {"", peer, ""});
  auto& loaded = record(kEventChannelGroupsLoaded);
  service_->init();
  ASSERT_TRUE(waitFor([&] { return loaded.size() == 1; }));
  const auto& groups = as<ChannelGroupsArgs>(loaded[0]).channelGroups;
  ASSERT_EQ(groupIds(groups), std::vector<std::string>{myKey_});
  EXPECT_EQ(chatIds(groups[0].chats), std::vector<std::string>{peer});
  EXPECT_TRUE(service_->hasChannel(peer));
  EXPECT_EQ(service_->getChatIndex(myKey_, peer), 0);
  EXPECT_EQ(events_.handlerCount(contacts::kEventChatRequestUpdateAfterSend), 1u);
}

TEST_F(ChatServiceTest, HydrationPutsThePersonalGroupFirstAndPlacesChatsByKind) {
  // The answer has the personal group between two communities. It must move to the front while
  // commA and commB keep their order. Of its chats, type 2 is left out, while the inactive chat
  // and type 0 stay in the group but not among getAllChats(). So four chats in the answer give
  // three in the group and one in the chat table.
  answerNext("chat_getChannelGroups",
             Json{{"commA", group("community", Json::object())},
                  {"me", group("personal", {{"active", chatJson("active", 1)},
                                            {"inactive", chatJson("inactive", 1, false)},
                                            {"unknown", chatJson("unknown", 0)},
                                            {"public", chatJson("public", 2)}})},
                  {"commB", group("community", Json::object())}});
  answerNext("zuvoext_deactivateChat", nullptr);
  ASSERT_TRUE(load());
  EXPECT_EQ(groupIds(service_->getChannelGroups()),
            (std::vector<std::string>{"me", "commA", "commB"}));
  EXPECT_EQ(chatIds(service_->getChannelGroupById("me").chats),
            (std::vector<std::string>{"active", "inactive", "unknown"}));
  EXPECT_EQ(chatIds(service_->getAllChats()), std::vector<std::string>{"active"});
  EXPECT_EQ(rpcCalls("zuvoext_deactivateChat"),
            std::vector<Json>{Json::array({{{"ID", "public"}}})});
}

TEST_F(ChatServiceTest, ALoadThatCannotBeReadFailsAndLeavesTheTablesAlone) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string answer;  // given straight to the slot when not empty
  };
  // The first two rows make the backend call go wrong and run the whole load; the others hand raw
  // text to the slot, skipping the backend.
  const std::vector<Case> cases = {
      {"backend error", [] { failNext("chat_getChannelGroups", "database closed"); }, ""},
      {"null result", [] { answerNext("chat_getChannelGroups", nullptr); }, ""},
      {"not json", nullptr, "{not json"},
      {"no channelGroups", nullptr, "{}"},
      {"groups not an object", nullptr, R"({"channelGroups": [1]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.clear();
    auto& failed = record(kEventChannelGroupsLoadingFailed);
    auto& loaded = record(kEventChannelGroupsLoaded);
    if (c.answer.empty()) {
      c.arrange();
      service_->asyncGetChannelGroups();
      ASSERT_TRUE(waitFor([&] { return failed.size() == 1; }));
    } else {
      service_->onAsyncGetChannelGroupsResponse(c.answer);
      ASSERT_EQ(failed.size(), 1u);
    }
    EXPECT_TRUE(loaded.empty());
    EXPECT_NE(failed[0], nullptr);
    EXPECT_EQ(logs_.withMessage("error get channel groups:").size(), 1u);
    // No load succeeded before, so untouched tables are empty ones. A row that stored part of its
    // data would show here.
    EXPECT_TRUE(service_->getChannelGroups().empty());
    EXPECT_TRUE(service_->getAllChats().empty());
  }
}

TEST_F(ChatServiceTest, AGroupOrChatThatCannotBeReadIsSkippedAndTheRestLoads) {
  // Four things go wrong, each on its own: a chat of type 9, a group without chats, a group of an
  // unknown type and a failing deactivation. The load still counts as loaded, each problem gives
  // one warning, and what is left is me with good, and commB. The public chat stays out even
  // though the backend did not switch it off.
  answerNext("chat_getChannelGroups",
             Json{{"me", group("personal", {{"good", chatJson("good", 1)},
                                            {"bad", chatJson("bad", 9)},
                                            {"public", chatJson("public", 2)}})},
                  {"nochats", {{"channelGroupType", "community"}}},
                  {"badgroup", {{"channelGroupType", "nonsense"}, {"chats", Json::object()}}},
                  {"commB", group("community", Json::object())}});
  failNext("zuvoext_deactivateChat");
  ASSERT_TRUE(load());
  EXPECT_EQ(groupIds(service_->getChannelGroups()), (std::vector<std::string>{"me", "commB"}));
  EXPECT_EQ(chatIds(service_->getChannelGroupById("me").chats), std::vector<std::string>{"good"});
  EXPECT_EQ(chatIds(service_->getAllChats()), std::vector<std::string>{"good"});
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a chat that cannot be read", "bad"}),
            1);
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a channel group", "nochats"}), 1);
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a channel group", "badgroup"}), 1);
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"error deactivating a public chat"}), 1);
}

TEST_F(ChatServiceTest, LoadChannelGroupByIdMergesSilentlyAndLogsItsFailure) {
  auto& names = recordNames();
  const std::string peer = newChatKey();
  (void)backendResult("chat_createOneToOneChat", {"", peer, ""});
  // No full load came before, so the group is added by this call alone. It emits nothing on
  // success, and the failure for "nope" shows up only in the log.
  service_->loadChannelGroupById(myKey_);
  EXPECT_TRUE(service_->hasChannel(peer));
  service_->loadChannelGroupById("nope");
  EXPECT_EQ(
      logs_.count(logging::LogLevel::Error, {"error loadChannelGroupById:", "errorDescription="}),
      1);
  EXPECT_TRUE(names.empty());
}

TEST_F(ChatServiceTest, LookupsOfUnknownIdsAnswerEmptyWithTheirWarning) {
  EXPECT_EQ(service_->getChatById("x"), ChatDto{});
  EXPECT_EQ(service_->getChatById("y", false), ChatDto{});
  EXPECT_EQ(service_->getChannelGroupById("g"), ChannelGroupDto{});
  EXPECT_EQ(service_->getChatIndex("g", "x"), -1);
  EXPECT_EQ(service_->sectionUnreadMessagesAndMentionsCount("g"),
            (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_EQ(service_->sectionUnreadMessagesAndMentionsCount(""),
            (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_FALSE(service_->chatsWithCategoryHaveUnreadMessages("g", "cat"));
  EXPECT_FALSE(service_->chatsWithCategoryHaveUnreadMessages("g", ""));
  // Only the lookup with the default second argument writes this; passing false keeps an unknown
  // id quiet.
  EXPECT_EQ(logs_.withMessage("trying to get chat data for an unexisting chat id").size(), 1u);
  EXPECT_EQ(logs_.withMessage("Unknown channel group").size(), 1u);
  EXPECT_EQ(logs_.withMessage("unknown channel group").size(), 1u);
  EXPECT_EQ(logs_.withMessage("unknown community").size(), 2u);
}

// Starts from two empty groups, the personal one under myKey_ and the community "comm", so indexes
// and counts begin at zero. init() is used instead of load() because it also subscribes the
// service, which the tests of signals and contact replies need.
class ChatTablesTest : public ChatServiceTest {
 protected:
  void SetUp() override {
    ChatServiceTest::SetUp();
    answerNext("chat_getChannelGroups", Json{{myKey_, group("personal", Json::object())},
                                             {"comm", group("community", Json::object())}});
    auto& loaded = record(kEventChannelGroupsLoaded);
    service_->init();
    ASSERT_TRUE(waitFor([&] { return loaded.size() == 1; }));
  }
  static ChatDto chat(const std::string& id, const std::string& communityId = "",
                      const std::string& categoryId = "") {
    ChatDto c;
    c.id = id;
    c.active = true;
    c.chatType = communityId.empty() ? ChatType::OneToOne : ChatType::CommunityChat;
    c.communityId = communityId;
    c.categoryId = categoryId;
    return c;
  }
};

TEST_F(ChatTablesTest, UpdateOrAddChatFilesTheChatInItsGroup) {
  auto& added = record(kEventChatAddedOrUpdated);
  // A chat without an id is ignored and not announced, so the three calls that follow give the
  // three events counted below.
  service_->updateOrAddChat(chat(""));
  EXPECT_TRUE(added.empty());
  service_->updateOrAddChat(chat("one"));
  service_->updateOrAddChat(chat("commchat", "comm"));
  // No group "elsewhere" exists. The chat is still stored and announced, and a warning tells of
  // it. It does not fall back to the personal group, as the size of 1 further down shows.
  service_->updateOrAddChat(chat("lost", "elsewhere"));
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(as<ChatArgs>(added[1]).communityId, "comm");
  EXPECT_EQ(as<ChatArgs>(added[1]).chatId, "commchat");
  EXPECT_EQ(service_->getChatIndex(myKey_, "one"), 0);
  EXPECT_EQ(service_->getChatIndex("comm", "commchat"), 0);
  EXPECT_TRUE(service_->hasChannel("lost"));
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn,
                        {"unknown community for new channel update", "elsewhere"}),
            1);
  ChatDto renamed = chat("one");
  renamed.name = "new";
  service_->updateOrAddChat(renamed);
  EXPECT_EQ(service_->getChannelGroupById(myKey_).chats.size(), 1u);
  EXPECT_EQ(service_->getChannelGroupById(myKey_).chats[0].name, "new");
}

TEST_F(ChatTablesTest, ACategoryIsKeptUnlessANewOneArrives) {
  struct Case {
    const char* stored;  // nullptr: the chat is new
    const char* received;
    const char* expected;
  };
  // A received category wins when it is not empty; otherwise the stored one stays. So cat1 then ""
  // keeps cat1, and cat1 then cat2 gives cat2. An empty category in an update therefore cannot
  // take a chat out of its category.
  const std::vector<Case> cases = {
      {nullptr, "cat1", "cat1"}, {nullptr, "", ""},    {"cat1", "", "cat1"},
      {"cat1", "cat2", "cat2"},  {"", "cat2", "cat2"}, {"", "", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = "chat" + std::to_string(n++);
    SCOPED_TRACE(id);
    if (c.stored != nullptr) service_->updateOrAddChat(chat(id, "comm", c.stored));
    service_->updateOrAddChat(chat(id, "comm", c.received));
    EXPECT_EQ(service_->getChatById(id).categoryId, c.expected);
    // The chat is held twice, in the chat table and in its group's list. Both are checked, because
    // an update that reached only one would let the two drift apart.
    const auto groupChats = service_->getChannelGroupById("comm").chats;
    EXPECT_EQ(groupChats[static_cast<std::size_t>(service_->getChatIndex("comm", id))].categoryId,
              c.expected);
  }
}

TEST_F(ChatTablesTest, ACommunityUpdateKeepsTheCountersOfKnownChatsOnlyWhenAsked) {
  ChatDto known = chat("commchat", "comm");
  known.unviewedMessagesCount = 5;
  known.unviewedMentionsCount = 2;
  known.muted = true;
  known.highlight = true;
  service_->updateOrAddChat(known);
  ChannelGroupDto update;
  update.id = "comm";
  ChatDto received = chat("commchat", "comm");
  received.name = "renamed";
  update.chats = {received};

  service_->updateOrAddChannelGroup(update, true);
  ChatDto kept = service_->getChatById("commchat");
  EXPECT_EQ(kept.name, "renamed");
  EXPECT_EQ(kept.unviewedMessagesCount, 5);
  EXPECT_EQ(kept.unviewedMentionsCount, 2);
  EXPECT_TRUE(kept.muted);
  EXPECT_TRUE(kept.highlight);

  // Without the second argument the update is taken as it is: 5 unread messages become 0 and muted
  // is lost.
  service_->updateOrAddChannelGroup(update);
  EXPECT_EQ(service_->getChatById("commchat").unviewedMessagesCount, 0);
  EXPECT_FALSE(service_->getChatById("commchat").muted);

  ChannelGroupDto fresh;
  fresh.id = "newcomm";
  ChatDto freshChat = chat("newcommchat", "newcomm");
  freshChat.unviewedMessagesCount = 3;
  fresh.chats = {freshChat};
  // Asked to keep counters, but there is no stored chat to take them from, so the 3 of the update
  // stands. The new group goes to the end of the list.
  service_->updateOrAddChannelGroup(fresh, true);
  EXPECT_EQ(service_->getChatById("newcommchat").unviewedMessagesCount, 3);
  EXPECT_EQ(groupIds(service_->getChannelGroups()),
            (std::vector<std::string>{myKey_, "comm", "newcomm"}));
  EXPECT_EQ(service_->updateMissingFieldsInCommunityChat("nope", freshChat), ChatDto{});
}

TEST_F(ChatTablesTest, UnreadCountersOfSectionsAndCategories) {
  ChatDto muted = chat("muted", "comm", "cat");
  muted.muted = true;
  muted.unviewedMessagesCount = 4;
  ChatDto loud = chat("loud", "comm", "other");
  loud.unviewedMessagesCount = 2;
  loud.unviewedMentionsCount = 1;
  service_->updateOrAddChat(muted);
  service_->updateOrAddChat(loud);
  // The muted chat's 4 messages are left out of the section's total, so only loud counts: 2
  // messages, 1 mention.
  EXPECT_EQ(service_->sectionUnreadMessagesAndMentionsCount("comm"),
            (std::pair<std::int64_t, std::int64_t>{2, 1}));
  // Muting does not matter here: the chat in cat is muted and its messages still make the category
  // unread.
  EXPECT_TRUE(service_->chatsWithCategoryHaveUnreadMessages("comm", "cat"));
  EXPECT_FALSE(service_->chatsWithCategoryHaveUnreadMessages("comm", "none"));
  // One mention brings a muted chat back into the total, with its messages too: 4 + 2 = 6 messages
  // and 1 + 1 = 2 mentions.
  muted.unviewedMentionsCount = 1;
  service_->updateOrAddChat(muted);
  EXPECT_EQ(service_->sectionUnreadMessagesAndMentionsCount("comm"),
            (std::pair<std::int64_t, std::int64_t>{6, 2}));

  struct Case {
    bool all;
    std::int64_t marked, markedMentions, messages, mentions;
  };
  // Counters stop at zero: 2 - 5 and 1 - 2 both give 0. Marking 1 message and no mention leaves 1
  // and 1. With all set, the zero counts passed do not matter and both counters become 0.
  for (const Case c : {Case{false, 5, 2, 0, 0}, Case{false, 1, 0, 1, 1}, Case{true, 0, 0, 0, 0}}) {
    loud.unviewedMessagesCount = 2;
    loud.unviewedMentionsCount = 1;
    service_->updateOrAddChat(loud);
    service_->updateUnreadMessagesAndMentions("loud", c.all, c.marked, c.markedMentions);
    EXPECT_EQ(service_->getChatById("loud").unviewedMessagesCount, c.messages);
    EXPECT_EQ(service_->getChatById("loud").unviewedMentionsCount, c.mentions);
  }
  auto& added = record(kEventChatAddedOrUpdated);
  service_->updateUnreadMessagesAndMentions("gone", true, 0, 0);
  EXPECT_TRUE(added.empty());
}

TEST_F(ChatTablesTest, CreateChatFromResponseReadsTheChatKey) {
  const auto [chat, ok] = service_->createChatFromResponse(reply({{"chat", chatJson("c1", 1)}}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(chat.id, "c1");
  EXPECT_TRUE(service_->hasChannel("c1"));
  // This call reads a single "chat"; a reply with a "chats" list does not fit it. The variable
  // named failed holds the success flag, so false is the expected value.
  const auto [none, failed] = service_->createChatFromResponse(reply({{"chats", Json::array()}}));
  EXPECT_FALSE(failed);
  EXPECT_EQ(none, ChatDto{});
  EXPECT_EQ(
      logs_.withMessage("error: response of creating chat doesn't contain created chats").size(),
      1u);
}

TEST_F(ChatTablesTest, MessagesNewStoresActiveChatsAndAnnouncesThem) {
  auto& names = recordNames();
  auto& updates = record(kEventChatUpdate);
  auto& membersChanged = record(kEventChatMembersChanged);
  auto& cleared = record(kEventChatHistoryCleared);
  Json known = chatJson("known", 3);
  known["members"] = Json::array({{{"id", "0x04aa"}, {"admin", true}}});
  // The first delivery only makes the chat known, with one member; its names are dropped so that
  // the next delivery is judged alone.
  ASSERT_TRUE(deliverMessagesNew({{"chats", Json::array({known})}}));
  names.clear();

  known["members"].push_back({{"id", "0x04bb"}, {"admin", false}});
  ASSERT_TRUE(deliverMessagesNew(
      {{"chats", Json::array({known, chatJson("sleeping", 1, false)})},
       {"clearedHistories", Json::array({{{"chatId", "h1"}, {"clearedAt", 1}},
                                         {{"chatId", "h2"}, {"clearedAt", 2}}})}}));
  // The member change is told before the chat's own update, then comes one chatUpdate for the
  // whole delivery, then one event per cleared history.
  EXPECT_EQ(names,
            (std::vector<std::string>{"chatMembersChanged", "chatAddedOrUpdated", "chatUpdate",
                                      "chatHistoryCleared", "chatHistoryCleared"}));
  // This list was not cleared after the first delivery, so a count of 1 shows that a chat seen for
  // the first time tells of no member change.
  ASSERT_EQ(membersChanged.size(), 1u);
  ASSERT_EQ(cleared.size(), 2u);
  EXPECT_EQ(as<ChatMembersChangedArgs>(membersChanged.back()).members.size(), 2u);
  EXPECT_EQ(chatIds(as<ChatUpdateArgs>(updates.back()).chats), std::vector<std::string>{"known"});
  EXPECT_FALSE(service_->hasChannel("sleeping"));
  EXPECT_EQ(as<ChatArgs>(cleared[1]).chatId, "h2");
  EXPECT_EQ(as<ChatArgs>(cleared[1]).communityId, "");

  names.clear();
  // An inactive chat is not stored, yet the delivery still ends in a chatUpdate, with an empty
  // list. Without a "chats" key, as in the next delivery, there is no event.
  ASSERT_TRUE(deliverMessagesNew({{"chats", Json::array({chatJson("sleeping", 1, false)})}}));
  EXPECT_EQ(names, std::vector<std::string>{"chatUpdate"});
  ASSERT_FALSE(updates.empty());
  EXPECT_TRUE(as<ChatUpdateArgs>(updates.back()).chats.empty());
  names.clear();
  ASSERT_TRUE(deliverMessagesNew({{"messages", Json::array()}}));
  EXPECT_TRUE(names.empty());
}

// A member made an admin elsewhere is told by its role; a newcomer or one
// whose role stays is not.
TEST_F(ChatTablesTest, MessagesNewTellsAMembersNewRole) {
  auto& names = recordNames();
  auto& updated = record(kEventChatMemberUpdated);
  Json group = chatJson("g1", 3);
  group["members"] =
      Json::array({{{"id", "0x04aa"}, {"admin", true}}, {{"id", "0x04bb"}, {"admin", false}}});
  ASSERT_TRUE(deliverMessagesNew({{"chats", Json::array({group})}}));
  names.clear();
  group["members"][1]["admin"] = true;
  group["members"].push_back({{"id", "0x04cc"}, {"admin", false}});
  ASSERT_TRUE(deliverMessagesNew({{"chats", Json::array({group})}}));
  EXPECT_EQ(names, (std::vector<std::string>{"chatMembersChanged", "chatMemberUpdated",
                                             "chatAddedOrUpdated", "chatUpdate"}));
  ASSERT_EQ(updated.size(), 1u);
  const auto& args = as<ChatMemberUpdatedArgs>(updated.back());
  EXPECT_EQ(args.chatId, "g1");
  EXPECT_EQ(args.id, "0x04bb");
  // The admin flag is told as the role Owner.
  EXPECT_EQ(args.role, MemberRole::Owner);
  EXPECT_TRUE(args.joined);
}

TEST_F(ChatTablesTest, MessagesNewAddsJoinedCommunitiesOnly) {
  // Only the entry with joined set becomes a group, added after those already there.
  ASSERT_TRUE(deliverMessagesNew(
      {{"communities", Json::array({{{"id", "0xc1"}, {"name", "Not mine"}, {"joined", false}},
                                    {{"id", "0xc2"}, {"name", "Mine"}, {"joined", true}}})}}));
  EXPECT_EQ(groupIds(service_->getChannelGroups()),
            (std::vector<std::string>{myKey_, "comm", "0xc2"}));
}

TEST_F(ChatTablesTest, AContactRequestReplyIsProcessedLikeASend) {
  auto& names = recordNames();
  auto args = std::make_shared<contacts::RpcResponseArgs>();
  // The message has just an id and a chatId, which is enough to pair it with c1. No send came
  // before: the event alone sets off the same handling.
  args->response = reply({{"chats", Json::array({chatJson("c1", 1)})},
                          {"messages", Json::array({{{"id", "m1"}, {"chatId", "c1"}}})}});
  events_.emit(contacts::kEventChatRequestUpdateAfterSend, args);
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatCreated",
                                             "messageSendingSuccess"}));
}

TEST_F(ChatTablesTest, ADeletedServiceHearsNoMoreEvents) {
  auto& names = recordNames();
  // The recorder stays connected to events_, so an empty list means that the service did not
  // react, not that nobody listened. The same reply gives three events in the test above.
  service_.reset();
  auto args = std::make_shared<contacts::RpcResponseArgs>();
  args->response = reply({{"chats", Json::array({chatJson("c1", 1)})},
                          {"messages", Json::array({{{"id", "m1"}, {"chatId", "c1"}}})}});
  events_.emit(contacts::kEventChatRequestUpdateAfterSend, args);
  EXPECT_TRUE(names.empty());
}

}  // namespace
}  // namespace velkor::chat::test
