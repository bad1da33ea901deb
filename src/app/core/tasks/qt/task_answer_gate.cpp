/*
 * Tracks, per thread, the closed flag of the innermost live gate; each gate restores its
 * predecessor when destroyed.
 */
#include "app/core/tasks/qt/task_answer_gate.h"

namespace velkor::core {

namespace {

thread_local const std::atomic<bool>* tCurrentGate = nullptr;

}  // namespace

TaskAnswerGate::TaskAnswerGate(const std::atomic<bool>* closed) noexcept : previous_(tCurrentGate) {
  tCurrentGate = closed;
}

TaskAnswerGate::~TaskAnswerGate() { tCurrentGate = previous_; }

bool TaskAnswerGate::answersOpen() noexcept {
  // A thread without a gate counts as open.
  return tCurrentGate == nullptr || !tCurrentGate->load();
}

}  // namespace velkor::core
