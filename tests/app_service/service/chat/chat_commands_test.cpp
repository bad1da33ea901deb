// The in-chat transaction commands.
#include "app_service/service/chat/chat_service_fixture.h"
#include "app_service/service/message/message_deleted_args.h"

namespace velkor::chat::test {
namespace {

// Loads the chats before each test, so that the commands run on a service that is ready.
class ChatCommandsTest : public ChatServiceTest {
 protected:
  void SetUp() override {
    ChatServiceTest::SetUp();
    ASSERT_TRUE(load());
  }
  // A null argument leaves its key out of the reply altogether, which is how the cases below get
  // an answer with no chats or no messages.
  static Json commandReply(const Json& chats, const Json& messages) {
    Json result = Json::object();
    if (!chats.is_null()) result["chats"] = chats;
    if (!messages.is_null()) result["messages"] = messages;
    return result;
  }
};

TEST_F(ChatCommandsTest, EachCommandSendsItsParamsInItsOrder) {
  const std::string zero(kZeroAddress);
  struct Case {
    const char* method;
    std::function<void(ChatService&)> call;
    Json params;
  };
  // The two request commands take the same arguments but send them differently: ("C", "F", "1.5",
  // "T") goes out unchanged for the address request, while requestTransaction moves the sender to
  // the end, as C, 1.5, T, F. In both, the zero address is sent as an empty string.
  const std::vector<Case> cases = {
      {"zuvoext_requestAddressForTransaction",
       [](ChatService& s) { s.requestAddressForTransaction("C", "F", "1.5", "T"); },
       Json::array({"C", "F", "1.5", "T"})},
      {"zuvoext_requestTransaction",
       [](ChatService& s) { s.requestTransaction("C", "F", "1.5", "T"); },
       Json::array({"C", "1.5", "T", "F"})},
      {"zuvoext_requestTransaction",
       [zero](ChatService& s) { s.requestTransaction("C", "F", "1", zero); },
       Json::array({"C", "1", "", "F"})},
      {"zuvoext_requestAddressForTransaction",
       [zero](ChatService& s) { s.requestAddressForTransaction("C", "F", "1", zero); },
       Json::array({"C", "F", "1", ""})},
      {"zuvoext_requestAddressForTransaction",
       [](ChatService& s) { s.requestAddressForTransaction("C", "F", "1", "0x0"); },
       Json::array({"C", "F", "1", "0x0"})},
      {"zuvoext_requestAddressForTransaction",
       [](ChatService& s) {
         // The match with the zero address is by exact text. With a capital X this one is passed
         // on as it stands, and so is the short "0x0" above.
         s.requestAddressForTransaction("C", "F", "1",
                                        "0X0000000000000000000000000000000000000000");
       },
       Json::array({"C", "F", "1", "0X0000000000000000000000000000000000000000"})},
      {"zuvoext_requestAddressForTransaction",
       [](ChatService& s) { s.requestAddressForTransaction("C", "F", "1", ""); },
       Json::array({"C", "F", "1", ""})},
      {"zuvoext_declineRequestTransaction",
       [](ChatService& s) { s.declineRequestTransaction("M"); }, Json::array({"M"})},
      {"zuvoext_declineRequestAddressForTransaction",
       [](ChatService& s) { s.declineRequestAddressForTransaction("M"); }, Json::array({"M"})},
      {"zuvoext_acceptRequestAddressForTransaction",
       [](ChatService& s) { s.acceptRequestAddressForTransaction("M", "0xabc"); },
       Json::array({"M", "0xabc"})},
      {"zuvoext_acceptRequestTransaction",
       [](ChatService& s) { s.acceptRequestTransaction("0xhash", "M", "0xsig"); },
       Json::array({"0xhash", "M", "0xsig"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.dump());
    // Several rows use the same method, so earlier calls have to go before the list of exactly one
    // call is compared.
    clearCalls();
    // The empty answer holds no chats; this test looks only at what is sent.
    answerNext(c.method, Json::object());
    c.call(*service_);
    EXPECT_EQ(rpcCalls(c.method), std::vector<Json>{c.params});
  }
}

TEST_F(ChatCommandsTest, ARealRequestIsAnnouncedAsASentMessage) {
  const std::string peer = newChatKey();
  auto& success = record(kEventMessageSendingSuccess);
  // No answer is queued here, so the backend handles the request itself, for a freshly made chat
  // key. The message it returns must be announced exactly once.
  service_->requestTransaction(peer, "0xfrom", "2", std::string(kZeroAddress));
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(static_cast<int>(as<MessageSendingSuccessArgs>(success[0]).message.contentType), 5);
}

TEST_F(ChatCommandsTest, TheEventsOfAnAnswerEndWithTheAnsweredMessageDeleted) {
  struct Case {
    const char* name;
    Json result;
    std::vector<std::string> events;
    int failures;  // "Error requesting transaction" lines
  };
  // The chat is stored before anything is said about its message, and the deletion comes last. An
  // answer without messages skips chatCreated and messageSendingSuccess but still ends with the
  // deletion. An answer without chats counts as a failure even though it has a message: no event
  // is sent, so the answered message is not reported as deleted, and one error is logged.
  const std::vector<Case> cases = {
      {.name = "chat and message",
       .result = commandReply(Json::array({chatJson("C", 1)}),
                              Json::array({{{"id", "M2"}, {"chatId", "C"}}})),
       .events = {"chatAddedOrUpdated", "chatCreated", "messageSendingSuccess", "messageDeleted"},
       .failures = 0},
      {.name = "chat without message",
       .result = commandReply(Json::array({chatJson("C", 1, false)}), nullptr),
       .events = {"chatAddedOrUpdated", "messageDeleted"},
       .failures = 0},
      {.name = "no chat",
       .result = commandReply(nullptr, Json::array({{{"id", "M2"}, {"chatId", "C"}}})),
       .events = {},
       .failures = 1},
  };
  auto& names = recordNames();
  auto& deleted = record(message::kEventMessageDeleted);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders and the log live through all the cases; without clearing them, a case would
    // also see the events of the one before.
    names.clear();
    deleted.clear();
    logs_.clear();
    answerNext("zuvoext_declineRequestTransaction", c.result);
    service_->declineRequestTransaction("M1");
    EXPECT_EQ(names, c.events);
    // Whether the deletion is due was settled by the comparison of names; this guard only keeps
    // deleted[0] from being read in the case that has none.
    if (!deleted.empty()) {
      EXPECT_EQ(as<message::MessageDeletedArgs>(deleted[0]).chatId, "C");
      // The deleted message is M1, the one that was declined, and not M2, the new message in the
      // answer.
      EXPECT_EQ(as<message::MessageDeletedArgs>(deleted[0]).messageId, "M1");
    }
    EXPECT_EQ(logs_.withMessage("Error requesting transaction").size(),
              static_cast<std::size_t>(c.failures));
  }
}

TEST_F(ChatCommandsTest, AcceptingAPaymentDeletesNothingAndFailuresAreOnlyLogged) {
  auto& names = recordNames();
  // The same answer as in the first case above, yet accepting a transaction ends without
  // messageDeleted.
  answerNext("zuvoext_acceptRequestTransaction",
             commandReply(Json::array({chatJson("C", 1)}),
                          Json::array({{{"id", "M2"}, {"chatId", "C"}}})));
  service_->acceptRequestTransaction("0xhash", "M1", "0xsig");
  EXPECT_EQ(names, (std::vector<std::string>{"chatAddedOrUpdated", "chatCreated",
                                             "messageSendingSuccess"}));
  names.clear();
  // Makes the next call of each of the six methods fail, one failure per command below.
  for (const char* method :
       {"zuvoext_requestAddressForTransaction", "zuvoext_requestTransaction",
        "zuvoext_declineRequestTransaction", "zuvoext_declineRequestAddressForTransaction",
        "zuvoext_acceptRequestAddressForTransaction", "zuvoext_acceptRequestTransaction"}) {
    failNext(method);
  }
  // None of the six may let the failure out to its caller; an exception here would end the test.
  service_->requestAddressForTransaction("C", "F", "1", "T");
  service_->requestTransaction("C", "F", "1", "T");
  service_->declineRequestTransaction("M");
  service_->declineRequestAddressForTransaction("M");
  service_->acceptRequestAddressForTransaction("M", "A");
  service_->acceptRequestTransaction("H", "M", "S");
  EXPECT_TRUE(names.empty());
  // Only requestAddressForTransaction logs this text. The other five commands, the declines and
  // accepts among them, share the text counted below: 1 + 5 = 6 failures.
  EXPECT_EQ(logs_.withMessage("Error requesting address for transaction").size(), 1u);
  EXPECT_EQ(logs_.withMessage("Error requesting transaction").size(), 5u);
}

}  // namespace
}  // namespace velkor::chat::test
