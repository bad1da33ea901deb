/*
 * Checks how the library's calls and its signals fit together. Calls such as start, resume and
 * cancel answer directly with JSON, while results and requests arrive later through the registered
 * callback. Two tests install callbacks of their own and follow the order of events through atomic
 * flags, since the callback runs on another thread. The others check cancelling, replacing a flow,
 * bad input and the merging of parameters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "libmondrel.h"
#include "libmondrel_testing.h"
#include "libvelkor.h"
#include "mondrel_fixture.h"
#include "support/wait_until.h"

namespace velkor::mondrel::test {
namespace {

// The callbacks are plain function pointers and cannot capture anything, so they share their state
// with the tests through these globals.
std::atomic<int> gSeen{0};
std::atomic<bool> gFirstInCallback{false};
std::atomic<bool> gOtherCallStarted{false};
std::atomic<bool> gOtherCallReturned{false};
std::atomic<bool> gDeliveredDuringCall{false};
std::atomic<bool> gInCallback{false};
std::atomic<bool> gCallbackDone{false};

// The first signal holds the delivery thread until another thread is inside a
// long library call; the next one must wait for that call to return.
void orderCallback(const char*) {
  // The increment returns the new count, so only the first delivery takes this branch.
  if (++gSeen == 1) {
    gFirstInCallback = true;
    EXPECT_TRUE(velkor::test::waitUntil([] { return gOtherCallStarted.load(); }));
    // Held a little longer, so that the other call is well inside the library.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return;
  }
  // Allow for the moment between the call's end and the flag being set.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
  while (!gOtherCallReturned && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  // Still unset after the grace period, the flag means that this signal came through while the
  // other call was running.
  if (!gOtherCallReturned) gDeliveredDuringCall = true;
}

// Busy for a while, so that the callback is cleared while it runs.
void slowCallback(const char*) {
  gInCallback = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  gCallbackDone = true;
}

// Returns the reply as a string of its own, because the library's buffer must be given back
// through Free. The parameters are copied too, since the call takes a writable char pointer. A
// null is passed on as null, which keeps it distinct from an empty text.
std::string callStart(int flow, const char* params) {
  std::string text = params ? params : "";
  char* reply = MondrelStartFlow(flow, params ? text.data() : nullptr);
  const std::string copy = reply ? reply : "";
  Free(reply);
  return copy;
}

using EngineTest = MondrelTest;

TEST_F(EngineTest, SignalsWaitWhileAnyLibraryCallIsInProgress) {
  // The flags outlive a test, so they are reset before the callback is installed, for runs that
  // repeat the test in one process.
  gSeen = 0;
  gFirstInCallback = false;
  gOtherCallStarted = false;
  gOtherCallReturned = false;
  gDeliveredDuringCall = false;
  MondrelSetSignalEventCallback(&orderCallback);
  start(GetAppInfo);
  // Only when the first delivery is being held can the second result be made to queue behind it.
  ASSERT_TRUE(velkor::test::waitUntil([] { return gFirstInCallback.load(); }));
  start(GetAppInfo);
  // The second result is queued behind the first delivery.
  ASSERT_TRUE(velkor::test::waitUntil([&] { return !hardware()["flowRunning"].get<bool>(); }));
  std::thread other([] {
    // Set just before the long call, as it releases the first callback. That one returns about 5
    // ms later, and the queued signal is then ready to go while the call still runs.
    gOtherCallStarted = true;
    EXPECT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);  // tens of milliseconds
    gOtherCallReturned = true;
  });
  other.join();
  // Waits for the queued signal to be delivered before the counters are read.
  ASSERT_EQ(MondrelTestWaitIdle(5000), 1);
  EXPECT_EQ(gSeen.load(), 2);
  EXPECT_FALSE(gDeliveredDuringCall);
}

TEST_F(EngineTest, ClearingTheCallbackWaitsForADeliveryInProgress) {
  gInCallback = false;
  gCallbackDone = false;
  MondrelSetSignalEventCallback(&slowCallback);
  start(GetAppInfo);
  ASSERT_TRUE(velkor::test::waitUntil([] { return gInCallback.load(); }));
  MondrelSetSignalEventCallback(nullptr);
  // Read without waiting: the callback needs 150 ms, so the flag is set only if the clearing call
  // blocked until it had returned.
  EXPECT_TRUE(gCallbackDone);
}

TEST_F(EngineTest, CancelStopsTheFlowAndItsSignals) {
  loadCard();
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  EXPECT_EQ(cancel(), nlohmann::json({{"error", ""}}));
  EXPECT_EQ(resume({{"pin", kPin}})["error"], "no flow is running");
  expectNoSignal();
  // The PIN sent after the cancel never reached the card, so all three attempts remain.
  EXPECT_EQ(insertedCard()["pinRetries"], 3);
  // Cancelling with no flow running is no error.
  EXPECT_EQ(cancel(), nlohmann::json({{"error", ""}}));
}

TEST_F(EngineTest, StartingAnotherFlowReplacesTheRunningOne) {
  loadCard();
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  start(GetAppInfo);
  const auto result = next();
  EXPECT_EQ(result.type, "mondrel.flow-result");
  // This flow reports success as "ok", where the others in these tests leave the error empty.
  EXPECT_EQ(result.event["error"], "ok");
  EXPECT_EQ(resume({{"pin", kPin}})["error"], "no flow is running");
}

TEST_F(EngineTest, BadCallsAnswerWithAnErrorAndStartNothing) {
  // The second and third texts are valid JSON but not objects, and the last two cases have good
  // parameters with an unknown flow number.
  const struct {
    int flow;
    const char* params;
  } cases[] = {{Login, "not json"}, {Login, "[1,2]"}, {Login, "\"pin\""}, {99, "{}"}, {-1, "{}"}};
  for (const auto& c : cases) {
    const auto reply = nlohmann::json::parse(callStart(c.flow, c.params));
    EXPECT_FALSE(reply["error"].get<std::string>().empty()) << c.flow << " " << c.params;
  }
  expectNoSignal();
  EXPECT_FALSE(resume({{"pin", kPin}})["error"].get<std::string>().empty());
  std::string garbage = "{";
  char* reply = MondrelResumeFlow(garbage.data());
  EXPECT_NE(std::string(reply).find("not a JSON object"), std::string::npos);
  Free(reply);
}

TEST_F(EngineTest, MissingParametersCountAsNone) {
  EXPECT_EQ(nlohmann::json::parse(callStart(GetAppInfo, nullptr)), nlohmann::json({{"error", ""}}));
  EXPECT_EQ(next().event["error"], "ok");
  EXPECT_EQ(nlohmann::json::parse(callStart(GetAppInfo, "")), nlohmann::json({{"error", ""}}));
  EXPECT_EQ(next().event["error"], "ok");
}

TEST_F(EngineTest, ResumedParametersAddUpOverTheFlow) {
  loadCard();
  // Pairing first, PIN later: each resume adds to what the flow knows.
  start(ExportPublic, {{"bip44-path", "m/44'/60'/0'/0/0"}});
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  // Without a PIN the flow can only ask again, but the option is kept and shows its effect in the
  // final result.
  resume({{"export-master-address", true}});
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  resume({{"pin", kPin}});
  const auto result = next();
  EXPECT_EQ(result.event["error"], "");
  EXPECT_TRUE(result.event.contains("master-key-address"));
}

TEST_F(EngineTest, WaitIdleTimesOutOnlyWhileTheFlowIsBusy) {
  EXPECT_EQ(MondrelTestWaitIdle(1000), 1);
  loadCard();
  start(Login);
  // A flow that waits for the user's answer counts as idle, so this returns 1 although the login
  // is not finished.
  EXPECT_EQ(MondrelTestWaitIdle(5000), 1);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
}

}  // namespace
}  // namespace velkor::mondrel::test
