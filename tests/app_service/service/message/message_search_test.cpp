/*
 * Checks the message search from its argument checks to the event with the results. A search runs
 * as a task whose answer returns to a slot, and the slot announces it only if it belongs to the
 * latest search. The tests reach that slot both through real searches on a generated chat and by
 * handing it answers directly. Failed or malformed answers still have to produce an event with an
 * empty result, so that a search always ends for whoever started it.
 */
#include <algorithm>
#include <cctype>

#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

class MessageSearchTest : public MessageServiceTest {
 protected:
  velkor::test::Recorded<decltype(kEventSearchMessagesLoaded)>& found_ =
      record(kEventSearchMessagesLoaded);
};

TEST_F(MessageSearchTest, ArgumentsAreCheckedBeforeAnyTask) {
  clearCalls();
  // This call lacks both the ids and the term but logs just the message about the ids, so the ids
  // are checked first. With the next call that makes two such entries, and the third call gives
  // the one about the term.
  messages_->asyncSearchMessages({}, {}, "", false);
  messages_->asyncSearchMessages({}, {}, "hello", false);
  messages_->asyncSearchMessages({}, {"chat"}, "", false);
  EXPECT_EQ(logs_.withMessage("either community ids or chat ids or both must be set").size(), 2u);
  EXPECT_EQ(logs_.withMessage("the searched term cannot be empty").size(), 1u);
  EXPECT_TRUE(rpcMethods().empty());
  EXPECT_TRUE(found_.empty());
}

TEST_F(MessageSearchTest, FindsTheTermInAGeneratedChat) {
  const std::string chatId = generateChat(60);
  // The term is in upper case and the last argument is false, so the matches may be written in any
  // case. The texts are lowered below before they are compared.
  messages_->asyncSearchMessages({}, {chatId}, "LUNCH", false);
  ASSERT_TRUE(waitFor([&] { return found_.size() == 1; }));
  const auto& args = as<MessagesArgs>(found_[0]);
  // A search can span several chats, so its event names none.
  EXPECT_EQ(args.chatId, "");
  ASSERT_FALSE(args.messages.empty());
  for (const auto& m : args.messages) {
    std::string lower = m.text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(lower.find("lunch"), std::string::npos) << m.text;
  }
  EXPECT_EQ(rpcCalls("zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm").back(),
            Json::array({Json::array(), Json::array({chatId}), "LUNCH", false}));
}

TEST_F(MessageSearchTest, AFailedSearchStillAnswersEmpty) {
  failNext("zuvoext_allMessagesFromChatsAndCommunitiesWhichMatchTerm", "index gone");
  messages_->asyncSearchMessages({"comm"}, {}, "x", true);
  ASSERT_TRUE(waitFor([&] { return found_.size() == 1; }));
  // The event must come despite the failure; the reason for it goes to the log alone.
  EXPECT_TRUE(as<MessagesArgs>(found_[0]).messages.empty());
  EXPECT_GE(logs_.count(logging::LogLevel::Error, {"index gone"}), 1);
}

TEST_F(MessageSearchTest, OnlyTheLatestSearchIsAnswered) {
  const std::string chatId = generateChat(60);
  messages_->asyncSearchMessages({}, {chatId}, "hello", false);
  // Started without waiting for the first search, which makes "lunch" the latest term before any
  // answer is handled.
  messages_->asyncSearchMessages({}, {chatId}, "lunch", false);
  // A late answer to the first search, as its task would write it.
  messages_->onAsyncSearchMessages(
      Json{{"communityIds", Json::array()},
           {"chatIds", Json::array({chatId})},
           {"searchTerm", "hello"},
           {"messages", {{"messages", Json::array({{{"id", "old"}}})}}}}
          .dump());
  ASSERT_TRUE(waitFor([&] { return !found_.empty(); }));
  // Give the first search's own task time to answer too.
  (void)waitFor([&] { return found_.size() > 1; }, 500);
  // Neither the late answer written above nor the first search's own task may add an event. One
  // event, with matches for "lunch", is what remains.
  ASSERT_EQ(found_.size(), 1u);
  ASSERT_FALSE(as<MessagesArgs>(found_[0]).messages.empty());
  for (const auto& m : as<MessagesArgs>(found_[0]).messages) {
    EXPECT_NE(m.text.find("lunch"), std::string::npos) << m.text;
  }
}

TEST_F(MessageSearchTest, AnswersOfTheWrongShapeGiveAnEmptyResult) {
  struct Case {
    const char* name;
    std::string answer;
    std::size_t wantMessages;
    // Empty means that no error may be logged at all. A null list is such a case: it counts as no
    // matches, while a number in its place is an error.
    std::string wantLog;
  };
  const std::vector<Case> cases = {
      {.name = "not an object",
       .answer = "[]",
       .wantMessages = 0,
       .wantLog = "search messages response is not an json object"},
      {.name = "no messages",
       .answer = "{}",
       .wantMessages = 0,
       .wantLog = "search messages response doesn't contain messages property"},
      {.name = "a plain array",
       .answer = R"({"messages":[]})",
       .wantMessages = 0,
       .wantLog = "search messages response doesn't contain messages array"},
      {.name = "a number",
       .answer = R"({"messages":{"messages":5}})",
       .wantMessages = 0,
       .wantLog = "expected messages json array is neither of JArray nor JNull type"},
      {.name = "null",
       .answer = R"({"messages":{"messages":null}})",
       .wantMessages = 0,
       .wantLog = ""},
      {.name = "two",
       .answer = R"({"messages":{"messages":[{"id":"a"},{"id":"b","text":"@0x00001"}]}})",
       .wantMessages = 2,
       .wantLog = ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.clear();
    found_.clear();
    // No search was started in this test and the answers name no term, yet each one is announced.
    // The slot is called directly, so the event can be checked at once.
    messages_->onAsyncSearchMessages(c.answer);
    ASSERT_EQ(found_.size(), 1u);
    EXPECT_EQ(as<MessagesArgs>(found_[0]).messages.size(), c.wantMessages);
    // Counts every error of the service first, so that a second, unexpected one fails the case
    // too; the check below then makes sure it is the right one.
    EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"messages-service"}),
              c.wantLog.empty() ? 0 : 1);
    if (!c.wantLog.empty()) {
      EXPECT_EQ(logs_.count(logging::LogLevel::Error, {c.wantLog}), 1);
    }
  }
  // Search results keep their key mentions as the backend gave them.
  EXPECT_EQ(as<MessagesArgs>(found_[0]).messages[1].text, "@0x00001");
}

}  // namespace
}  // namespace velkor::message::test
