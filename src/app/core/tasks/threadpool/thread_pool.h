#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/threadpool/task_registry.h"

namespace velkor::core {

// The process's background task pool (oneTBB, work-stealing) with
// max(1, processors - 1) background workers. A service starts a task on the
// GUI thread with an argument record and the procedure that runs it; only the
// argument's JSON text crosses to the worker, and the answer comes back as a
// queued slot call made by the procedure through `finish`. Owned by the core
// foundation; `teardown` (also run by the destructor) runs or waits for every
// queued and running task, then stops the workers.
class ThreadPool {
 public:
  ThreadPool();
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Queues one task and returns at once. Sets `tptr` to the procedure's id and
  // registers the procedure for the argument's "$type". The argument text is
  // written by `encode(arg)`: the generic writer for records that list their
  // `fields()`, or an `encode` overload of the argument's own namespace.
  template <typename T>
  requires std::derived_from<T, QObjectTaskArg> && requires(const T& a) {
    { T::typeName } -> std::convertible_to<std::string_view>;
    { encode(a) } -> std::convertible_to<std::string>;
  }
  void start(T arg, TaskProcedure procedure) {
    static const std::string typeText = std::string(T::typeName) + ":ObjectType";
    arg.tptr = TaskRegistry::add(typeText, procedure);
    startText(encode(arg));
  }

  // Queues a ready argument text (its "$type" and "tptr" must name a
  // registered procedure, or the worker logs it as unknown).
  void startText(std::string argText);

  void teardown();

  // Runs or waits for every queued and running task, as teardown does, and
  // keeps the pool: once it returns, the answer of each task started before
  // (and of those they started) is queued for its receiver. For a caller
  // that must know every started task has ended (the tests); a task must not
  // wait for the calling thread meanwhile.
  void waitUntilIdle();

  [[nodiscard]] int workerCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The worker entry of one task: reads the text's "$type" and "tptr" with the
// pull reader, finds the procedure they name in the registry and runs it.
// Every failure ends the task with an ERROR line under "task-threadpool" and
// no answer; secrets are masked in every logged text. The pool overwrites the
// text once this returned.
void runTask(const std::string& argText);

}  // namespace velkor::core
