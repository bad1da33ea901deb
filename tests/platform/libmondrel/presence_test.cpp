/*
 * Runs card flows against simulated hardware whose service, reader or card is absent, pulled out
 * or replaced, and checks the signals that follow. A test sets the hardware with the MondrelTest
 * calls, starts a flow, then reads signals singly with next() or in bulk with signals(). Both take
 * signals off the record, so an expected list holds just what arrived since the previous read, and
 * the order of reads and hardware changes matters. A missing card leaves the flow waiting, while a
 * missing reader or service ends it with an error.
 */
#include <gtest/gtest.h>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

using PresenceTest = MondrelTest;

// Joins type and error with a slash, so one comparison checks count, order and error together. A
// signal without an error ends in a bare slash, as in "mondrel.action.insert-card/".
std::vector<std::string> typesOf(const std::vector<Signal>& signals) {
  std::vector<std::string> out;
  for (const auto& signal : signals)
    out.push_back(signal.type + "/" + signal.event.value("error", ""));
  return out;
}

TEST_F(PresenceTest, MissingServiceOrReaderEndsTheFlow) {
  const struct {
    const char* name;
    void (*prepare)();
    const char* error;
  } cases[] = {
      {"no service", [] { MondrelTestSetPcscAvailable(0); }, "no-pcsc"},
      {"no reader", [] { MondrelTestSetReaderPresent(0); }, "no-reader-found"},
  };
  for (const auto& c : cases) {
    // The reset comes before prepare(), so the reader case does not inherit the missing service of
    // the case before it. The four flows of a case then run under the same condition.
    MondrelTestReset();
    c.prepare();
    for (int flow : {GetAppInfo, Login, LoadAccount, GetMetadata}) {
      start(flow);
      const auto result = next();
      EXPECT_EQ(result.type, "mondrel.flow-result") << c.name << " flow " << flow;
      EXPECT_EQ(result.event, nlohmann::json({{"error", c.error}})) << c.name << " flow " << flow;
    }
  }
}

TEST_F(PresenceTest, FlowWaitsForACardAndGoesOnWhenItComes) {
  loadCard();
  MondrelTestRemoveCard();
  start(Login);
  EXPECT_EQ(typesOf(signals()), std::vector<std::string>{"mondrel.action.insert-card/"});
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  EXPECT_EQ(typesOf(signals()), (std::vector<std::string>{"mondrel.action.card-inserted/",
                                                          "mondrel.action.enter-pin/"}));
}

TEST_F(PresenceTest, CardTakenOutWhileTheFlowWaitsStartsItOverWithTheNextCard) {
  loadCard();
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  MondrelTestRemoveCard();
  EXPECT_EQ(typesOf(signals()), std::vector<std::string>{"mondrel.action.insert-card/"});
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  EXPECT_EQ(typesOf(signals()), (std::vector<std::string>{"mondrel.action.card-inserted/",
                                                          "mondrel.action.enter-pin/"}));
  // The PIN was not given to the flow before the card left, so the restarted flow asks for it
  // afresh and must still accept it.
  resume({{"pin", kPin}});
  EXPECT_EQ(next().event["error"], "");
}

TEST_F(PresenceTest, ReaderUnpluggedWhileWaitingEndsTheFlow) {
  loadCard();
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  MondrelTestSetReaderPresent(0);
  const auto result = next();
  EXPECT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "no-reader-found");
}

TEST_F(PresenceTest, CardThatCannotBeConnectedIsReportedUntilPutInAgain) {
  loadCard();
  MondrelTestFailNextOperation("connection-error");
  start(Login);
  EXPECT_EQ(typesOf(signals()),
            std::vector<std::string>{"mondrel.action.insert-card/connection-error"});
  MondrelTestRemoveCard();
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  EXPECT_EQ(typesOf(signals()), (std::vector<std::string>{"mondrel.action.card-inserted/",
                                                          "mondrel.action.enter-pin/"}));
}

TEST_F(PresenceTest, CardOfAnotherKindIsSwappedForOurs) {
  loadCard();
  ASSERT_EQ(MondrelTestInsertForeignCard("bank card"), 1);
  start(Login);
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event, nlohmann::json({{"error", "not-a-mondrel"}}));
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  // Only the last signal counts here, since others may come before the PIN request.
  const auto received = signals();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().type, "mondrel.action.enter-pin") << typeOf(received);
}

TEST_F(PresenceTest, InjectedFailureEndsTheFlowAndLeavesTheCardAsItWas) {
  loadCard();
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  // Armed after the PIN request, so the failure hits the work that resume() sets off and not the
  // connection to the card.
  MondrelTestFailNextOperation("tag-lost");
  resume({{"pin", kPin}});
  const auto result = next();
  EXPECT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event, nlohmann::json({{"error", "tag-lost"}}));
  // The PIN attempt that was cut off must not use up a retry.
  EXPECT_EQ(insertedCard()["pinRetries"], 3);
  // Used once only.
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

}  // namespace
}  // namespace velkor::mondrel::test
