/*
 * Gives each watch its own thread and keeps that thread together with a flag that says its work is
 * over. Finished threads are joined whenever a new watch starts or the running ones are counted,
 * and stop joins the rest. The mutex guards the list, while the closed flag is shared with the
 * threads themselves.
 */
#include "app_service/service/transaction/transaction_watcher.h"

#include <algorithm>
#include <exception>

#include "app/core/tasks/qt/task_answer_gate.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {
const logging::Logger kLog{"transaction-service"};
}  // namespace

TransactionWatcher::~TransactionWatcher() { stop(); }

void TransactionWatcher::start(void (*procedure)(const std::string&), std::string argText) {
  std::lock_guard lock(mutex_);
  // Checked under the same mutex that stop holds when it closes, so no watch can join the list
  // after stop has emptied it.
  if (closed_->load()) return;
  reapFinished();
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The thread holds its own shared pointers to both flags and never touches the watcher object.
  // An exception leaving the thread function would end the program, hence the catch-all.
  std::thread thread([procedure, text = std::move(argText), closed = closed_, done] {
    {
      const core::TaskAnswerGate gate(closed.get());
      try {
        procedure(text);
      } catch (const std::exception& e) {
        kLog.error("watch task failed", {{"errDescription", e.what()}});
      } catch (...) {
        kLog.error("watch task failed");
      }
    }
    // Set after the gate's scope has ended, as the thread's last step, so a join that follows it
    // waits only briefly.
    done->store(true);
  });
  watches_.push_back(Watch{std::move(thread), std::move(done)});
}

// The caller must hold the mutex. Joining comes before erasing because destroying a joinable
// std::thread terminates the program.
void TransactionWatcher::reapFinished() {
  for (auto& watch : watches_) {
    if (watch.done->load() && watch.thread.joinable()) watch.thread.join();
  }
  std::erase_if(watches_, [](const Watch& w) { return !w.thread.joinable(); });
}

std::size_t TransactionWatcher::running() {
  std::lock_guard lock(mutex_);
  reapFinished();
  return watches_.size();
}

void TransactionWatcher::stop() {
  std::vector<Watch> pending;
  {
    std::lock_guard lock(mutex_);
    closed_->store(true);
    // The threads are moved out so that the joins below run without the mutex. A second stop, such
    // as the destructor's, finds an empty list.
    pending = std::move(watches_);
    watches_.clear();
  }
  for (auto& watch : pending) {
    if (watch.thread.joinable()) watch.thread.join();
  }
}

}  // namespace velkor::transaction
