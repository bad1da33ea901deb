/*
 * Uses a worker thread as a one-shot timer: it decodes the argument, sleeps, then answers the
 * slot, holding its thread for the whole wait.
 */
#include "backend/timer_task.h"

#include <chrono>
#include <thread>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"

namespace velkor::backend {

void timerTask(const std::string& argText) {
  const auto arg = core::decode<TimerTaskArg>(argText);
  // Without a decoded argument there is no object or slot to answer, so the task ends without a
  // reply.
  if (arg == nullptr) {
    return;
  }
  if (arg->timeoutInMilliseconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(arg->timeoutInMilliseconds));
  }
  core::finish(*arg, std::string_view());
}

}  // namespace velkor::backend
