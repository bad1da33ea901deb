#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/service.h"
#include "support/test_paths.h"

// The flow service over the simulated reader and card: a fresh hardware file
// and pairings file per test, the library's signals routed to the service as
// the entry routes them, and every "mondrelResponse" recorded. At the end no
// log line may hold a PIN, PUK or seed phrase the test used.
namespace velkor::mondrel::test {

inline constexpr const char* kPin = "314159";
inline constexpr const char* kPuk = "271828182845";
inline constexpr const char* kPhrase =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";

struct Response {
  std::string flowType;
  MondrelEvent event;
};

class MondrelServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the service (SetUp makes one with `reRunDelayMs` 200).
  void createService(std::int64_t reRunDelayMs);
  void destroyService();

  // Waits until a response of this type (and result code, when given) has
  // come after the first `from` responses; answers its index or -1.
  int waitForResponse(const std::string& flowType, std::size_t from = 0,
                      const std::string* error = nullptr, int timeoutMs = 30000);
  // The library idle, every task (the re-run timers) ended and its answer
  // delivered, and what those start in turn, a few rounds deep.
  void settle();
  [[nodiscard]] std::size_t countOf(const std::string& flowType) const;

  velkor::test::TempDir dir_{"mondrel-service-test"};
  velkor::test::LogCapture logs_;
  core::EventEmitter events_;
  std::unique_ptr<core::ThreadPool> pool_;
  std::shared_ptr<MondrelService> service_;
  std::vector<Response> responses_;
  std::string pairingsFile_;
};

}  // namespace velkor::mondrel::test
