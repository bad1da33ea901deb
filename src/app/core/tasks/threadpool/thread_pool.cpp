#include "app/core/tasks/threadpool/thread_pool.h"

#include <sys/syscall.h>
#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "app/core/common/json_depth.h"
#include "app/core/tasks/common/secret_text.h"
#include "app/core/tasks/qt/task_answer_gate.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "logging/logger.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"task-threadpool"};

int backgroundWorkers() {
  const int processors = tbb::info::default_concurrency();
  return std::max(1, processors - 1);
}

std::int64_t osThreadId() { return static_cast<std::int64_t>(::syscall(SYS_gettid)); }

// One queued task. Its text may carry a secret (the password of a request to
// join a community), so it is overwritten once the procedure returned.
struct QueuedTask {
  mutable std::string text;
  std::shared_ptr<std::atomic<bool>> closed;

  void operator()() const {
    struct Wipe {
      std::string& text;
      ~Wipe() { wipeText(text); }
    } wipe{text};
    const TaskAnswerGate gate(closed.get());
    runTask(text);
  }
};

}  // namespace

// The workers start with the first task (or a look at their count): making
// the scheduler's arena takes milliseconds, and the app's start runs no task
// before its first screen.
struct ThreadPool::Impl {
  void ensureStarted() {
    std::call_once(startOnce, [this] {
      workers = backgroundWorkers();
      // The arena keeps one slot for the GUI thread (used only while tearing
      // down); make sure the scheduler has enough worker threads for the rest,
      // also on a single-processor machine.
      const auto wanted = static_cast<std::size_t>(workers) + 1;
      if (tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism) <
          wanted) {
        control.emplace(tbb::global_control::max_allowed_parallelism, wanted);
      }
      arena.initialize(workers + 1, 1);
      started.store(true);
    });
  }

  std::once_flag startOnce;
  std::atomic<bool> started{false};
  int workers = 0;
  std::optional<tbb::global_control> control;
  tbb::task_arena arena;
  tbb::task_group group;
  std::atomic<bool> tornDown{false};
  // Set when teardown begins: the objects that receive answers are gone by
  // then (the services are deleted first), so later answers are dropped.
  std::shared_ptr<std::atomic<bool>> answersClosed = std::make_shared<std::atomic<bool>>(false);
};

ThreadPool::ThreadPool() : impl_(std::make_unique<Impl>()) {}

ThreadPool::~ThreadPool() { teardown(); }

int ThreadPool::workerCount() const {
  impl_->ensureStarted();
  return impl_->workers;
}

void ThreadPool::startText(std::string argText) {
  if (impl_->tornDown.load()) {
    kLog.error("[threadpool] task started after teardown, dropped");
    return;
  }
  impl_->ensureStarted();
  impl_->arena.enqueue(impl_->group.defer(QueuedTask{std::move(argText), impl_->answersClosed}));
}

void ThreadPool::teardown() {
  if (impl_->tornDown.exchange(true)) {
    return;
  }
  impl_->answersClosed->store(true);
  if (!impl_->started.load()) return;
  // The calling thread joins the arena and helps run what is still queued;
  // nothing is dropped and running tasks are not interrupted.
  impl_->arena.execute([this] { impl_->group.wait(); });
  impl_->arena.terminate();
}

void ThreadPool::waitUntilIdle() {
  if (!impl_->started.load() || impl_->tornDown.load()) return;
  impl_->arena.execute([this] { impl_->group.wait(); });
}

void runTask(const std::string& argText) {
  if (exceedsJsonNesting(argText)) {
    kLog.error("[threadpool task thread] parsing task arg",
               {{"error", "task text nests too deeply"}});
    return;
  }
  TaskHead head;
  try {
    head = readTaskHead(argText);
  } catch (const codecs::SerializationError& e) {
    // The reader's texts give kind and position only, never the text itself,
    // which may hold a secret.
    kLog.error("[threadpool task thread] parsing task arg", {{"error", e.what()}});
    return;
  }

  if (logging::isEnabled(logging::LogLevel::Debug)) {
    kLog.debug("[threadpool task thread] initiating task", {{"messageType", head.type},
                                                            {"threadid", osThreadId()},
                                                            {"task", maskedTaskText(argText)}});
  }

  const std::optional<TaskProcedure> procedure = TaskRegistry::find(head.type, head.tptr);
  if (!procedure) {
    kLog.error("[threadpool task thread] unknown message", {{"message", maskedTaskText(argText)}});
    return;
  }

  try {
    (*procedure)(argText);
  } catch (const std::exception& e) {
    kLog.error("[threadpool task thread] exception", {{"error", e.what()}});
  } catch (...) {
    kLog.error("[threadpool task thread] exception", {{"error", "unknown error"}});
  }
}

}  // namespace velkor::core
