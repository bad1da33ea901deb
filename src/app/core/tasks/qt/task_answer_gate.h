#pragma once

#include <atomic>

namespace velkor::core {

// While a pool runs a task on a thread, the pool's "answers closed" flag is
// visible to `finish` on that thread, so that answers of tasks still running
// when the pool is torn down (after their receivers were deleted) are
// dropped instead of being queued to addresses that may have been reused.
class TaskAnswerGate {
 public:
  explicit TaskAnswerGate(const std::atomic<bool>* closed) noexcept;
  ~TaskAnswerGate();
  TaskAnswerGate(const TaskAnswerGate&) = delete;
  TaskAnswerGate& operator=(const TaskAnswerGate&) = delete;

  // Whether the task running on this thread may still answer.
  [[nodiscard]] static bool answersOpen() noexcept;

 private:
  const std::atomic<bool>* previous_;
};

}  // namespace velkor::core
