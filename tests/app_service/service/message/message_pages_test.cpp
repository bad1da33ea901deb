/*
 * Drives the paged loading of a chat's messages and pinned messages and checks both the announced
 * events and the backend calls behind them. Each test gets a freshly generated chat of 300
 * messages, sends requests through the service and reads the answers back from two recorders
 * filled by its events. A cursor per chat links the requests: it holds the position of the next
 * page and tells whether a request is running, possible or pointless. Most tests therefore reset
 * the cursor or watch its state between requests. The last test skips the tasks and passes raw
 * answers to the slot, so its checks need no waiting.
 */
#include <set>

#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

class MessagePagesTest : public MessageServiceTest {
 protected:
  void SetUp() override {
    MessageServiceTest::SetUp();
    chatId_ = generateChat(300);
    ASSERT_FALSE(chatId_.empty());
    // Generating the chat may itself call the backend. Clearing here lets the tests index the
    // calls from zero, so that calls[0] is the first page.
    clearCalls();
  }

  // Runs the request and waits for the "messagesLoaded" it brings.
  const MessagesLoadedArgs* page(const std::function<void()>& request) {
    // The count is taken before the request because an answer can arrive during the call itself,
    // as a repeated initial request shows. Counting afterwards would miss it and wait for an event
    // that never comes. Null means that no new event came in time, so callers assert on the
    // pointer before they read it.
    const std::size_t before = loaded_.size();
    request();
    if (!waitFor([&] { return loaded_.size() > before; })) return nullptr;
    return &as<MessagesLoadedArgs>(loaded_.back());
  }

  std::string chatId_;
  // The recorders are bound while the fixture is constructed, before SetUp runs, so events from
  // the setup would be recorded too. That is why page() compares against a previous count and does
  // not assume an empty list.
  velkor::test::Recorded<decltype(kEventMessagesLoaded)>& loaded_ = record(kEventMessagesLoaded);
  velkor::test::Recorded<decltype(kEventPinnedMessagesLoaded)>& pinned_ =
      record(kEventPinnedMessagesLoaded);
};

TEST_F(MessagePagesTest, PagesBackToTheStartWithPinsAndReactions) {
  std::vector<std::string> ids;
  std::size_t reactions = 0;
  const auto* first = page([&] { messages_->asyncLoadInitialMessagesForChat(chatId_); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->chatId, chatId_);
  EXPECT_EQ(first->messages.size(), 20u);
  for (const auto& m : first->messages) ids.push_back(m.id);
  reactions += first->reactions.size();

  // After the first 20 messages, 280 remain, which makes seven pages of 40. The bound of 20 rounds
  // just keeps the test from running on if the cursor never reports its end.
  for (int i = 0; i < 20 && messages_->initOrGetMessageCursor(chatId_)->isFetchable(); ++i) {
    // Asks for 100 on purpose: the page must still hold at most 40, and the calls checked below
    // must carry 40.
    const auto* more = page([&] { messages_->asyncLoadMoreMessagesForChat(chatId_, 100); });
    ASSERT_NE(more, nullptr);
    EXPECT_LE(more->messages.size(), 40u);
    for (const auto& m : more->messages) ids.push_back(m.id);
    reactions += more->reactions.size();
  }
  EXPECT_EQ(ids.size(), 300u);
  // A set drops duplicates, so 300 distinct ids next to 300 collected ones prove that no page
  // overlaps another and none is skipped.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 300u);
  EXPECT_GT(reactions, 0u);

  // Exhausted: asking again starts nothing.
  const auto calls = rpcCalls("zuvoext_chatMessages");
  messages_->asyncLoadMoreMessagesForChat(chatId_, 40);
  EXPECT_EQ(rpcCalls("zuvoext_chatMessages").size(), calls.size());

  // 20 + 7 * 40 = 300, so eight calls are the fewest that can bring the whole chat. A further call
  // that finds nothing is allowed.
  ASSERT_GE(calls.size(), 8u);
  EXPECT_EQ(calls[0], Json::array({chatId_, "", 20}));
  // Later pages must continue from a cursor that is set and that differs from the one before. A
  // repeated cursor would fetch the same page again.
  for (std::size_t i = 1; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i][2], 40);
    EXPECT_NE(calls[i][1], "");
    EXPECT_NE(calls[i][1], calls[i - 1][1]);
  }
  // The reactions follow the same pages.
  EXPECT_EQ(rpcCalls("zuvoext_emojiReactionsByChatID"), calls);

  // The pinned messages were asked for once, by the first page.
  ASSERT_TRUE(waitFor([&] { return !pinned_.empty(); }));
  EXPECT_EQ(rpcCalls("zuvoext_chatPinnedMessages"),
            std::vector<Json>{Json::array({chatId_, "", 40})});
  const auto& pins = as<PinnedMessagesLoadedArgs>(pinned_[0]);
  EXPECT_EQ(pins.chatId, chatId_);
  EXPECT_EQ(pins.pinnedMessages.size(), 3u);
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), 3);
}

TEST_F(MessagePagesTest, InitialPageIsAskedOnceAndAgainAfterAReset) {
  messages_->asyncLoadInitialMessagesForChat(chatId_);
  // Still running: the second call answers at once, empty, without a task.
  messages_->asyncLoadInitialMessagesForChat(chatId_);
  // Checked without waiting: the one event present is the empty answer given inside the second
  // call. The real page is still to come and becomes loaded_[1].
  ASSERT_EQ(loaded_.size(), 1u);
  EXPECT_EQ(as<MessagesLoadedArgs>(loaded_[0]).chatId, chatId_);
  EXPECT_TRUE(as<MessagesLoadedArgs>(loaded_[0]).messages.empty());
  // A second request for more while the first runs does nothing either.
  messages_->asyncLoadMoreMessagesForChat(chatId_, 40);
  // Waits for the pinned answer as well, since the pinned count is compared after the reset and
  // must have arrived by then.
  ASSERT_TRUE(waitFor([&] { return loaded_.size() == 2 && !pinned_.empty(); }));
  EXPECT_EQ(as<MessagesLoadedArgs>(loaded_[1]).messages.size(), 20u);
  // One backend call for three requests shows that neither the repeated initial request nor the
  // request for more started a task.
  EXPECT_EQ(rpcCalls("zuvoext_chatMessages").size(), 1u);

  messages_->resetMessageCursor(chatId_);
  EXPECT_FALSE(messages_->isChatCursorInitialized(chatId_));
  // The reset concerns the message cursor; the count of pinned messages already loaded survives
  // it.
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), 3);
  EXPECT_TRUE(messages_->initOrGetPinnedMessageCursor(chatId_)->isFetchable() ||
              messages_->initOrGetPinnedMessageCursor(chatId_)->isMostRecent());
  clearCalls();
  ASSERT_NE(page([&] { messages_->asyncLoadInitialMessagesForChat(chatId_); }), nullptr);
  // The empty cursor in the call shows that paging starts over from the newest page after the
  // reset.
  EXPECT_EQ(rpcCalls("zuvoext_chatMessages"), std::vector<Json>{Json::array({chatId_, "", 20})});
}

TEST_F(MessagePagesTest, LimitsAreCappedAtForty) {
  for (const auto& [limit, sent] :
       std::vector<std::pair<int, int>>{{100, 40}, {25, 25}, {40, 40}}) {
    // Without the reset each round would continue from the previous cursor. Clearing the calls as
    // well leaves exactly one call to inspect per limit.
    messages_->resetMessageCursor(chatId_);
    clearCalls();
    // The limit is a structured binding, so the init-capture gives the lambda a plain variable of
    // its own.
    ASSERT_NE(page([&, limit = limit] { messages_->asyncLoadMoreMessagesForChat(chatId_, limit); }),
              nullptr);
    const auto calls = rpcCalls("zuvoext_chatMessages");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][2], sent);
  }
}

TEST_F(MessagePagesTest, EmptyChatIdStartsNothing) {
  messages_->asyncLoadMoreMessagesForChat("", 20);
  messages_->asyncLoadPinnedMessagesForChat("");
  // One entry for each of the two calls. The checks that follow make sure the refusal comes before
  // a cursor is created or the backend is asked.
  EXPECT_EQ(logs_.withMessage("empty chat id").size(), 2u);
  EXPECT_FALSE(messages_->isChatCursorInitialized(""));
  EXPECT_TRUE(rpcCalls("zuvoext_chatMessages").empty());
}

// A failed page still answers, and the chat can ask again.
TEST_F(MessagePagesTest, AFailedTaskLeavesTheNextRequestPossible) {
  for (const char* method : {"zuvoext_chatMessages", "zuvoext_emojiReactionsByChatID"}) {
    SCOPED_TRACE(method);
    // The second round starts from a chat that has already been paged, so the cursor must be reset
    // for the initial request to reach the backend again.
    messages_->resetMessageCursor(chatId_);
    failNext(method, "disk on fire");
    const auto* failed = page([&] { messages_->asyncLoadInitialMessagesForChat(chatId_); });
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->chatId, chatId_);
    // This holds for both methods: when just the reactions fail, the messages fetched before them
    // are not delivered either, and the page counts as failed as a whole.
    EXPECT_TRUE(failed->messages.empty());
    EXPECT_TRUE(failed->reactions.empty());
    const auto cursor = messages_->initOrGetMessageCursor(chatId_);
    EXPECT_TRUE(cursor->isFetchable());
    // The position must not move on failure. With the value still empty, the retry below gets the
    // first 20 messages and not the page after them.
    EXPECT_EQ(cursor->getValue(), "");
    const auto* again = page([&] { messages_->asyncLoadMoreMessagesForChat(chatId_, 20); });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->messages.size(), 20u);
  }
  EXPECT_GE(logs_.count(logging::LogLevel::Error, {"error: ", "disk on fire"}), 2);
}

// A chat the backend does not know (a community channel with an empty key
// has the community's id) is asked once: its list asks for more after every
// answer, and each ask would fail again.
TEST_F(MessagePagesTest, AChatTheBackendDoesNotKnowIsAskedOnce) {
  const std::string unknown = "0x02" + std::string(64, 'e');
  const auto* failed = page([&] { messages_->asyncLoadInitialMessagesForChat(unknown); });
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->chatId, unknown);
  EXPECT_TRUE(failed->messages.empty());
  // Unlike the failure in the test above, an unknown chat closes its cursor, which is what stops
  // the repeated requests below.
  EXPECT_FALSE(messages_->initOrGetMessageCursor(unknown)->isFetchable());
  ASSERT_TRUE(
      waitFor([&] { return logs_.count(logging::LogLevel::Error, {"chat not found"}) > 0; }));
  messages_->asyncLoadPinnedMessagesForChat(unknown);
  ASSERT_TRUE(waitFor([&] { return pinned_.size() == 1; }));
  EXPECT_FALSE(messages_->initOrGetPinnedMessageCursor(unknown)->isFetchable());
  // Ten more requests, five of each kind, must leave the backend at one call per method.
  for (int i = 0; i < 5; ++i) {
    messages_->asyncLoadMoreMessagesForChat(unknown, 40);
    messages_->asyncLoadPinnedMessagesForChat(unknown);
  }
  EXPECT_EQ(rpcCalls("zuvoext_chatMessages").size(), 1u);
  EXPECT_EQ(rpcCalls("zuvoext_chatPinnedMessages").size(), 1u);
  // A known chat still pages.
  EXPECT_NE(page([&] { messages_->asyncLoadInitialMessagesForChat(chatId_); }), nullptr);
  EXPECT_EQ(as<MessagesLoadedArgs>(loaded_.back()).messages.size(), 20u);
}

TEST_F(MessagePagesTest, AFailedPinnedTaskAnswersEmptyAndCanBeAskedAgain) {
  failNext("zuvoext_chatPinnedMessages", "no pins today");
  messages_->asyncLoadPinnedMessagesForChat(chatId_);
  ASSERT_TRUE(waitFor([&] { return pinned_.size() == 1; }));
  EXPECT_EQ(as<PinnedMessagesLoadedArgs>(pinned_[0]).chatId, chatId_);
  EXPECT_TRUE(as<PinnedMessagesLoadedArgs>(pinned_[0]).pinnedMessages.empty());
  // A failed load counts as no pins, yet the cursor stays fetchable, so the second request can
  // raise the count from 0 to 3.
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), 0);
  EXPECT_TRUE(messages_->initOrGetPinnedMessageCursor(chatId_)->isFetchable());
  messages_->asyncLoadPinnedMessagesForChat(chatId_);
  ASSERT_TRUE(waitFor([&] { return pinned_.size() == 2; }));
  EXPECT_EQ(as<PinnedMessagesLoadedArgs>(pinned_[1]).pinnedMessages.size(), 3u);
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), 3);
}

// Answers handed to the slots directly: shapes the tasks never write.
TEST_F(MessagePagesTest, SlotAnswersOfEveryShapeClearPending) {
  struct Case {
    const char* name;
    std::string answer;
    // Chat id expected in the event. Empty means the answer could not be read, so no chat is named
    // and the cursor stays pending.
    std::string wantChat;
    bool wantPending;
    bool wantMostRecent;
    std::string wantValue;
  };
  // The order matters, because the cases for c1 share one cursor. The answer without a cursor key
  // leaves its value empty, the first "k5" is then new and is stored, and the second "k5" equals
  // the stored value and so marks the end of the chat. A null cursor also marks the end, shown on
  // the untouched cursor of c2.
  const std::vector<Case> cases = {
      {.name = "not an object",
       .answer = "[1]",
       .wantChat = "",
       .wantPending = true,
       .wantMostRecent = false,
       .wantValue = ""},
      {.name = "not JSON",
       .answer = "{",
       .wantChat = "",
       .wantPending = true,
       .wantMostRecent = false,
       .wantValue = ""},
      {.name = "no cursor key",
       .answer = R"({"chatId":"c1"})",
       .wantChat = "c1",
       .wantPending = false,
       .wantMostRecent = false,
       .wantValue = ""},
      {.name = "a new cursor",
       .answer = R"({"chatId":"c1","messagesCursor":"k5"})",
       .wantChat = "c1",
       .wantPending = false,
       .wantMostRecent = false,
       .wantValue = "k5"},
      {.name = "the same cursor",
       .answer = R"({"chatId":"c1","messagesCursor":"k5"})",
       .wantChat = "c1",
       .wantPending = false,
       .wantMostRecent = true,
       .wantValue = "k5"},
      {.name = "a null cursor",
       .answer = R"({"chatId":"c2","messagesCursor":null})",
       .wantChat = "c2",
       .wantPending = false,
       .wantMostRecent = true,
       .wantValue = ""},
  };
  // The pinned request of a first answer goes to the stand-in, which knows
  // no such chats; its answer does not matter here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Answers that name no chat are checked against c1, to show that its cursor is left alone.
    const std::string chat = c.wantChat.empty() ? "c1" : c.wantChat;
    const auto cursor = messages_->initOrGetMessageCursor(chat);
    // Puts the cursor in the state a running request has, so that the slot has something to clear.
    cursor->setPending();
    const std::size_t before = loaded_.size();
    messages_->onAsyncLoadMoreMessagesForChat(c.answer);
    ASSERT_EQ(loaded_.size(), before + 1);
    EXPECT_EQ(as<MessagesLoadedArgs>(loaded_.back()).chatId, c.wantChat);
    EXPECT_EQ(cursor->isPending(), c.wantPending);
    EXPECT_EQ(cursor->isMostRecent(), c.wantMostRecent);
    EXPECT_EQ(cursor->getValue(), c.wantValue);
  }
  // The two unreadable answers, the array and the broken JSON, give one entry each.
  EXPECT_EQ(logs_.withMessage("load more messages response is not a json object").size(), 2u);
}

}  // namespace
}  // namespace velkor::message::test
