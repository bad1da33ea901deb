#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkor::transaction {

// Runs each watch task on a thread of its own, so that watches, which block
// until their transaction is mined, never hold the shared task pool's
// workers. `stop` drops every later answer and waits for the running watches
// (each ends by the backend's own deadline).
class TransactionWatcher {
 public:
  TransactionWatcher() = default;
  ~TransactionWatcher();
  TransactionWatcher(const TransactionWatcher&) = delete;
  TransactionWatcher& operator=(const TransactionWatcher&) = delete;

  // Runs the procedure with the argument text; it answers through `finish`.
  void start(void (*procedure)(const std::string&), std::string argText);
  void stop();

  // Watches that have not returned yet (tests and diagnostics).
  [[nodiscard]] std::size_t running();

 private:
  struct Watch {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void reapFinished();

  std::mutex mutex_;
  std::vector<Watch> watches_;
  std::shared_ptr<std::atomic<bool>> closed_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace velkor::transaction
