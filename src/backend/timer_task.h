#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::backend {

// Argument of the timer task through which the general, smart-card and
// accounts services wait on a worker thread: the object and slot to answer
// and how long to wait. One definition serves all three services.
struct TimerTaskArg : core::QObjectTaskArg {
  std::int64_t timeoutInMilliseconds = 0;

  static constexpr std::string_view typeName = "TimerTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("timeoutInMilliseconds", &TimerTaskArg::timeoutInMilliseconds)};
  }
};

// Task procedure: decodes its TimerTaskArg, sleeps the timeout (a negative one
// as zero) and answers the slot with the empty text.
void timerTask(const std::string& argText);

}  // namespace velkor::backend
