// The delayed re-run: it restarts the flow it was asked for and nothing else.
#include <libmondrel_testing.h>

#include "app_service/service/mondrel/dto/response_types.h"
#include "app_service/service/mondrel/mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

const std::string kFlowResult{response_type::kFlowResult};
const std::string kEnterPin{response_type::kEnterPin};

TEST_F(MondrelServiceTest, DelayedReRunRestartsTheFlowAfterTheDelay) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);

  // No PIN was entered, so the restarted flow stops at the same request as the first run. The
  // count keeps that first request from being taken for the second.
  const std::size_t before = responses_.size();
  service_->reRunCurrentFlowLater();
  // The library flow is cancelled at once, the service keeps its flow.
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login);
  EXPECT_GE(waitForResponse(kEnterPin, before), 0);
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login);
}

TEST_F(MondrelServiceTest, DelayedReRunUsesTheDefaultThreeSeconds) {
  // Replaces the fixture's service, whose short delay of 200 ms would hide the default one.
  createService(MondrelService::kReRunDelayMs);
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  const std::size_t before = responses_.size();
  service_->reRunCurrentFlowLater();
  // What is measured is the delay itself: well inside it, nothing yet.
  MondrelTestWaitIdle(2000);
  // Events are processed while time passes, so an early restart would be recorded and not left in
  // the queue. With the wait that follows, the restart has to come after these 2500 ms and within
  // the next 2500 ms.
  velkor::test::processEventsFor(2500);
  EXPECT_EQ(responses_.size(), before) << "restarted before the delay";
  // ...and soon after it: this limit is the upper end of the measure.
  EXPECT_GE(waitForResponse(kEnterPin, before, nullptr, 2500), 0);
}

TEST_F(MondrelServiceTest, DelayedReRunAfterACancelRestartsNothing) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  service_->reRunCurrentFlowLater();
  // The timer is already running and is not expected to vanish. When it fires it must find that
  // its flow is gone.
  service_->cancelCurrentFlow();
  const std::size_t before = responses_.size();
  // Waits for the timer task to end. An unchanged count taken earlier would only show that the
  // delay had not passed yet.
  settle();
  EXPECT_EQ(responses_.size(), before);
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::NoFlow);
}

TEST_F(MondrelServiceTest, DelayedReRunNeverRestartsAFlowStartedMeanwhile) {
  struct Case {
    const char* what;
    std::function<void(MondrelService&)> startAnother;
    MondrelFlowType flow;
  };
  // The second row starts a flow of the same type as the one to be re-run, so comparing flow types
  // is not enough: the service has to tell one start from another.
  const Case cases[] = {
      {"another flow", [](MondrelService& s) { s.startGetAppInfoFlow(false); },
       MondrelFlowType::GetAppInfo},
      {"the same kind of flow anew", [](MondrelService& s) { s.startLoginFlowAutomatically(kPin); },
       MondrelFlowType::Login},
  };
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each row, so that the counts below cover this row alone.
    responses_.clear();
    service_->startLoginFlow();
    ASSERT_GE(waitForResponse(kEnterPin), 0);
    service_->reRunCurrentFlowLater();
    c.startAnother(*service_);
    ASSERT_GE(waitForResponse(kFlowResult), 0);
    settle();
    EXPECT_EQ(countOf(kFlowResult), 1u) << "the new flow was restarted by the old re-run";
    // The one request belongs to the first login. The second flow never asks, because app info
    // needs no PIN here and the automatic login brings its own.
    EXPECT_EQ(countOf(kEnterPin), 1u);
    EXPECT_EQ(service_->getCurrentFlow(), c.flow);
  }
}

TEST_F(MondrelServiceTest, DelayedReRunWithoutAFlowStartsNoTimer) {
  service_->reRunCurrentFlowLater();
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::NoFlow);
  // A timer started by mistake would have ended by now, and a flow restarted by it would have left
  // a response.
  settle();
  EXPECT_TRUE(responses_.empty());
}

TEST_F(MondrelServiceTest, DelayedReRunNeverReachesADeletedService) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  service_->reRunCurrentFlowLater();
  // The service goes away while its timer is pending. settle() needs only the library and the
  // pool, so it can still wait for that timer.
  destroyService();
  const std::size_t before = responses_.size();
  settle();
  EXPECT_EQ(responses_.size(), before);

  // A disposed service that is still held does not restart either.
  createService(200);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin, before), 0);
  const std::size_t afterStart = responses_.size();
  service_->reRunCurrentFlowLater();
  // The fixture still holds the service, so here it is the disposal, not the end of the object,
  // that has to stop the restart.
  service_->dispose();
  settle();
  EXPECT_EQ(responses_.size(), afterStart);
}

}  // namespace
}  // namespace velkor::mondrel::test
