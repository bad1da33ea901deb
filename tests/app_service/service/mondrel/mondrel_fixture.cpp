/*
 * Runs a flow service against the simulated card, with the card's state file and the pairings file
 * in the test's own temporary directory. A signal goes from the library's callback to the service
 * held in signalTarget as a queued slot call, and the service's event then adds an entry to
 * responses_. That happens only while the event loop runs, so tests have to wait before they read.
 * Teardown stops the sources first: flow, callback, pool, then the service. The captured log is
 * searched last, when queued events have been drained.
 */
#include "app_service/service/mondrel/mondrel_fixture.h"

#include <libmondrel_testing.h>

#include <filesystem>

#include "backend/bindings/libmondrel.h"
#include "qml_bridge/logic/signal_handler.h"

namespace velkor::mondrel::test {
namespace {

// What the entry does: the library's callback thread posts each signal text to
// the service's slot while a target is set.
std::atomic<void*> signalTarget{nullptr};

// The callback is a plain function and cannot capture the service, hence the global target. It is
// loaded once, so the null check and the call use the same pointer.
void onLibrarySignal(const char* signal) {
  void* target = signalTarget.load();
  if (target != nullptr && signal != nullptr) {
    qml::signal_handler(target, signal, "receiveMondrelSignal");
  }
}

}  // namespace

void MondrelServiceTest::SetUp() {
  ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
  MondrelTestReset();
  pairingsFile_ = (dir_.path() / "data" / "mondrel" / "pairings.json").string();
  std::filesystem::create_directories(dir_.path() / "data" / "mondrel");
  pool_ = std::make_unique<core::ThreadPool>();
  events_.on(kMondrelResponse, [this](std::shared_ptr<const MondrelResponseArgs> response) {
    ASSERT_NE(response, nullptr);
    responses_.push_back({response->flowType, response->flowEvent});
  });
  libmondrel::setSignalEventCallback(&onLibrarySignal);
  createService(200);
}

void MondrelServiceTest::TearDown() {
  (void)libmondrel::mondrelCancelFlow();
  MondrelTestWaitIdle(2000);
  libmondrel::setSignalEventCallback(nullptr);
  signalTarget = nullptr;
  pool_->teardown();
  destroyService();
  velkor::test::drainEvents();
  MondrelTestUseStateFile(nullptr);
  for (const auto& line : logs_.lines()) {
    for (const char* secret : {kPin, kPuk, kPhrase}) {
      EXPECT_EQ(line.line.find(secret), std::string::npos) << "a secret was logged: " << line.line;
    }
  }
}

void MondrelServiceTest::createService(std::int64_t reRunDelayMs) {
  destroyService();
  service_ = MondrelService::newService(events_, *pool_, pairingsFile_, reRunDelayMs);
  signalTarget = service_->vptr();
  EXPECT_EQ(service_->init(), "");
}

void MondrelServiceTest::destroyService() {
  // Cleared before the service is released, so a signal arriving from here on finds no target and
  // is dropped.
  signalTarget = nullptr;
  service_.reset();
}

int MondrelServiceTest::waitForResponse(const std::string& flowType, std::size_t from,
                                        const std::string* error, int timeoutMs) {
  int found = -1;
  velkor::test::waitFor(
      [&] {
        for (std::size_t i = from; i < responses_.size(); ++i) {
          if (responses_[i].flowType == flowType &&
              (error == nullptr || responses_[i].event.error == *error)) {
            found = static_cast<int>(i);
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

void MondrelServiceTest::settle() {
  // One round is not enough: a task that ends may start a flow, whose signals only the next round
  // waits for.
  for (int round = 0; round < 3; ++round) {
    MondrelTestWaitIdle(2000);
    velkor::test::finishTasks(*pool_, 1);
  }
}

std::size_t MondrelServiceTest::countOf(const std::string& flowType) const {
  std::size_t count = 0;
  for (const auto& response : responses_) {
    if (response.flowType == flowType) ++count;
  }
  return count;
}

}  // namespace velkor::mondrel::test
