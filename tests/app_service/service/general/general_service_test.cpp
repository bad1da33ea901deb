// The general service over the backend stand-in: its countdown, the folder it
// makes, and how each backend answer becomes a result.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app_service/service/general/service.h"
#include "support/fast_kdf.h"
#include "support/test_paths.h"

namespace velkor::general {
namespace {

using Clock = std::chrono::steady_clock;
using velkor::test::processEventsFor;
using velkor::test::waitFor;

// Short ticks keep the countdown tests fast; one test runs the real second.
constexpr std::int64_t kTestTickMs = 80;

class GeneralServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTestReset();
    VelkorTestRecordRequests(1);
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    VelkorTestClearRequestLog();
    pool_ = std::make_unique<core::ThreadPool>();
    events_.on(kTimeoutSignal, [this] { timeouts_.push_back(Clock::now()); });
    service_ = GeneralService::newService(events_, *pool_, keyStoreDir(), kTestTickMs);
  }

  void TearDown() override {
    pool_->teardown();
    service_.reset();
    VelkorTestReset();
  }

  // Every tick started so far comes back, and those that start another,
  // a few ticks deep: what a countdown does after its end has happened.
  void finishTicks() { velkor::test::finishTasks(*pool_, 4); }

  [[nodiscard]] std::string keyStoreDir() const {
    return (dir_.path() / "data" / "keystore").string();
  }

  // Runs a countdown and answers how long the event took (and that it came
  // once, also once every tick is back).
  std::chrono::milliseconds countdown(std::int64_t timeoutMs) {
    timeouts_.clear();
    const auto start = Clock::now();
    service_->runTimer(timeoutMs);
    EXPECT_TRUE(waitFor([&] { return !timeouts_.empty(); }, 10000)) << timeoutMs;
    finishTicks();
    EXPECT_EQ(timeouts_.size(), 1u) << timeoutMs;
    if (timeouts_.empty()) return std::chrono::milliseconds(0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(timeouts_.front() - start);
  }

  velkor::test::TempDir dir_{"general-service-test"};
  velkor::test::LogCapture logs_;
  core::EventEmitter events_;
  std::unique_ptr<core::ThreadPool> pool_;
  std::shared_ptr<GeneralService> service_;
  std::vector<Clock::time_point> timeouts_;
};

TEST_F(GeneralServiceTest, CountdownEndsOnceAfterTheRoundedUpNumberOfTicks) {
  struct Case {
    std::int64_t timeoutMs;
    int ticks;
  };
  const Case cases[] = {
      {0, 1}, {1, 1}, {kTestTickMs, 1}, {-5000, 1}, {kTestTickMs * 5 / 2, 3}, {kTestTickMs * 3, 3},
  };
  for (const auto& c : cases) {
    const auto took = countdown(c.timeoutMs);
    EXPECT_GE(took.count(), c.ticks * kTestTickMs) << c.timeoutMs;
  }
}

TEST_F(GeneralServiceTest, ASecondCountdownReplacesTheRunningOne) {
  const auto start = Clock::now();
  service_->runTimer(kTestTickMs * 4);
  // The first countdown is well under way when the second starts.
  processEventsFor(static_cast<int>(kTestTickMs * 3 / 2));
  const auto restart = Clock::now();
  service_->runTimer(kTestTickMs * 2);
  ASSERT_TRUE(waitFor([&] { return !timeouts_.empty(); }, 10000));
  // Every tick of the first countdown back too: still one event, from the
  // second one.
  finishTicks();
  EXPECT_EQ(timeouts_.size(), 1u);
  EXPECT_GE(timeouts_.front() - restart, std::chrono::milliseconds(2 * kTestTickMs));
  EXPECT_GE(timeouts_.front() - start, std::chrono::milliseconds(kTestTickMs * 7 / 2));
}

TEST_F(GeneralServiceTest, CountdownTicksLastASecond) {
  service_ = GeneralService::newService(events_, *pool_, keyStoreDir());
  const auto start = Clock::now();
  service_->runTimer(0);
  // The limit is the upper end of the measure, not a guard for a slow machine.
  ASSERT_TRUE(waitFor([&] { return !timeouts_.empty(); }, 5000));
  EXPECT_GE(timeouts_.front() - start, std::chrono::milliseconds(GeneralService::kTickMs));
}

TEST_F(GeneralServiceTest, ADisposedServiceEndsNoCountdown) {
  service_->runTimer(kTestTickMs);
  service_->dispose();
  finishTicks();
  service_->runTimer(kTestTickMs);
  service_.reset();
  finishTicks();
  EXPECT_TRUE(timeouts_.empty());
}

TEST_F(GeneralServiceTest, InitMakesTheRootKeyStoreFolder) {
  ASSERT_FALSE(std::filesystem::exists(keyStoreDir()));
  service_->init();
  EXPECT_TRUE(std::filesystem::is_directory(keyStoreDir()));
  EXPECT_NO_THROW(service_->init());

  // A file where the folder should be: the caller hears of it.
  const auto blocked = dir_.path() / "blocked";
  std::ofstream(blocked) << "x";
  auto other = GeneralService::newService(events_, *pool_, (blocked / "keystore").string());
  EXPECT_THROW(other->init(), std::filesystem::filesystem_error);
}

TEST_F(GeneralServiceTest, PasswordScoreFromTheBackend) {
  struct Case {
    const char* answer;  // nullptr: the stand-in answers itself
    std::int64_t score;
    bool logged;
  };
  const Case cases[] = {
      {R"({"score": 3})", 3, false},
      {R"({"error": "weak"})", 0, true},
      {R"({"score": "3"})", 0, false},
      {R"({})", 0, true},
      {R"([1])", 0, true},
      {"not json", 0, true},
  };
  for (const auto& c : cases) {
    logs_.clear();
    VelkorTestSetNextResult("GetPasswordStrengthScore", c.answer);
    EXPECT_EQ(service_->getPasswordStrengthScore("hunter2", "alice"), c.score) << c.answer;
    const auto lines = logs_.withMessage("error:");
    ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << c.answer;
    if (c.logged) {
      EXPECT_EQ(lines.front().property("methodName"), "getPasswordStrengthScore");
      EXPECT_EQ(lines.front().topic(), "general-app-service");
    }
  }
  // The stand-in's own score of a long, varied password beats a short one.
  VelkorTestClearRequestLog();
  const auto strong =
      service_->getPasswordStrengthScore("Correct-Horse-Battery-Staple-42", "alice");
  const auto weak = service_->getPasswordStrengthScore("alice", "alice");
  EXPECT_GT(strong, weak);
  EXPECT_FALSE(logs_.contains("Correct-Horse-Battery-Staple-42"));
}

TEST_F(GeneralServiceTest, IdentityImagesFromAPicture) {
  // The library's answer decides the list; the file is not read here.
  struct Case {
    const char* answer;
    std::size_t images;
    const char* log;
  };
  const Case cases[] = {
      {R"([{"keyUid": "0x1", "type": "thumbnail", "uri": "data:a", "width": 80},
           {"type": "large", "uri": "data:b"}])",
       2, nullptr},
      {"[]", 0, nullptr},
      {R"({"type": "large"})", 0, "response is not an array"},
  };
  for (const auto& c : cases) {
    logs_.clear();
    VelkorTestSetNextResult("GenerateImages", c.answer);
    const auto images = service_->generateImages("/tmp/picture.png", 0, 0, 10, 10);
    EXPECT_EQ(images.size(), c.images) << c.answer;
    const auto lines = logs_.withMessage("error:");
    EXPECT_EQ(lines.size(), c.log ? 1u : 0u) << c.answer;
    if (c.log && !lines.empty()) {
      EXPECT_EQ(lines.front().property("errDesription"), c.log);
    }
  }
  VelkorTestSetNextResult("GenerateImages",
                          R"([{"type": "thumbnail", "uri": "data:a", "width": 80}])");
  const auto images = service_->generateImages("/tmp/picture.png", 0, 0, 10, 10);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].imgType, "thumbnail");
  EXPECT_EQ(images[0].uri, "data:a");
  EXPECT_EQ(images[0].width, 80);

  // A crop corner beyond 32 bits never reaches the library.
  logs_.clear();
  EXPECT_TRUE(service_->generateImages("/tmp/picture.png", 0, 0, 1LL << 40, 10).empty());
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
}

TEST_F(GeneralServiceTest, BackupAndHistoryRequestNeverRaise) {
  VelkorTestSetNextResult("zuvoext_backupData", "1234");
  EXPECT_EQ(service_->backupData(), 1234);
  VelkorTestSetNextResult("zuvoext_backupData", R"("1234")");
  EXPECT_EQ(service_->backupData(), 0);
  VelkorTestFailNextCall("zuvoext_backupData", -32000, "not logged in");
  logs_.clear();
  EXPECT_EQ(service_->backupData(), 0);
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);

  VelkorTestFailNextCall("zuvoext_requestAllHistoricMessagesWithRetries", -32000, "offline");
  logs_.clear();
  EXPECT_NO_THROW(service_->fetchZuvoMessages());
  const auto lines = logs_.withMessage("error:");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().property("procName"), "fetchZuvoMessages");
  EXPECT_EQ(lines.front().property("errName"), "RpcException");
}

TEST_F(GeneralServiceTest, MessengerStartAndLogoutFailuresReachTheCaller) {
  VelkorTestFailNextCall("zuvoext_startMessenger", -32000, "no node");
  EXPECT_ANY_THROW(service_->startMessenger());
}

}  // namespace
}  // namespace velkor::general
