// What the history-node calls send, and the records the two sync calls log.
#include "backend/mailservers/mailservers.h"
#include "calls_table.h"
#include "log_capture.h"
#include "logging/logger.h"

namespace velkor::backend::mailservers {
namespace {

using logging::LogLevel;
using test::CallCase;

// Most rows send bare parameters in call order, but saveMailserver packs its four arguments into
// one object, as id, name, address and fleet, and goes out under the name addMailserver. An empty
// list of gaps is sent as [], so the second parameter of fillGaps is present even when there is
// nothing in it.
const CallCase kCases[] = {
    {.name = "requestAllHistoricMessagesWithRetries",
     .call = [] { return requestAllHistoricMessagesWithRetries(true); },
     .method = "zuvoext_requestAllHistoricMessagesWithRetries",
     .params = "[true]"},
    {.name = "syncChatFromSyncedFrom",
     .call = [] { return syncChatFromSyncedFrom("chat-1"); },
     .method = "zuvoext_syncChatFromSyncedFrom",
     .params = R"(["chat-1"])"},
    {.name = "fillGaps",
     .call =
         [] {
           return fillGaps("chat-1", {"gap-1", "gap-2"});
         },
     .method = "zuvoext_fillGaps",
     .params = R"(["chat-1",["gap-1","gap-2"]])"},
    {.name = "fillGapsWithoutIds",
     .call = [] { return fillGaps("chat-1", {}); },
     .method = "zuvoext_fillGaps",
     .params = R"(["chat-1",[]])"},
    {.name = "saveMailserver",
     .call = [] { return saveMailserver("uuid-1", "Home", "enr:-abc", "zuvo.prod"); },
     .method = "mailservers_addMailserver",
     .params = R"([{"id":"uuid-1","name":"Home","address":"enr:-abc","fleet":"zuvo.prod"}])"},
    {.name = "getMailservers",
     .call = [] { return getMailservers(); },
     .method = "mailservers_getMailservers",
     .params = "[]"},
};

class MailserverCallsTest : public test::CallTableTest {};

TEST_P(MailserverCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(MailserverCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Mailservers, MailserverCallsTest, ::testing::ValuesIn(kCases),
                         test::caseName);

// The call table checks only requests and failures, so the log records need this fixture. It opens
// the log to Trace for the test and restores the earlier level afterwards, because the level is
// global.
class MailserverLogTest : public test::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    previousLevel_ = logging::logLevel();
    logging::setLogLevel(LogLevel::Trace);
  }
  void TearDown() override { logging::setLogLevel(previousLevel_); }

 private:
  LogLevel previousLevel_ = LogLevel::Trace;
};

// The pieces must all occur on one Info line, and exactly one such line may exist, so both a
// missing and a doubled record fail. Their order and the text between them are left open.
TEST_F(MailserverLogTest, SyncLogsMethodChatAndWholeReplyOnce) {
  VelkorTestSetNextResult("zuvoext_syncChatFromSyncedFrom", "1700000000");
  // Created just before the call, since it only sees lines written during its own lifetime.
  test::LogCapture capture;
  (void)syncChatFromSyncedFrom("chat-1");
  EXPECT_EQ(capture.count(LogLevel::Info, {"syncChatFromSyncedFrom", "topics=\"mailserver\"",
                                           "rpc_method=zuvoext_syncChatFromSyncedFrom",
                                           "chatId=chat-1", "result=", "1700000000"}),
            1);
}

// The record must show messageIds=[] rather than leave the field out, and a null reply still has
// to produce a "result=" entry.
TEST_F(MailserverLogTest, FillGapsWithoutIdsLogsAnEmptyList) {
  VelkorTestSetNextResult("zuvoext_fillGaps", "null");
  test::LogCapture capture;
  (void)fillGaps("chat-1", {});
  EXPECT_EQ(capture.count(LogLevel::Info, {"fillGaps", "rpc_method=zuvoext_fillGaps",
                                           "chatId=chat-1", "messageIds=[]", "result="}),
            1);
}

// An Info record stands for a completed sync, so a call that raises must not leave one. Lines at
// other levels are allowed.
TEST_F(MailserverLogTest, FailedSyncWritesNoInfoRecord) {
  // Failures are set up per method name, so both can be prepared before either call is made.
  for (const char* method : {"zuvoext_syncChatFromSyncedFrom", "zuvoext_fillGaps"}) {
    VelkorTestFailNextCall(method, -32000, "offline");
  }
  test::LogCapture capture;
  EXPECT_THROW((void)syncChatFromSyncedFrom("chat-1"), RpcException);
  EXPECT_THROW((void)fillGaps("chat-1", {"gap-1"}), RpcException);
  for (const auto& line : capture.lines()) {
    EXPECT_NE(line.level, LogLevel::Info) << line.text;
  }
}

}  // namespace
}  // namespace velkor::backend::mailservers
