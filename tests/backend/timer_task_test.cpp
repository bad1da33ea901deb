/*
 * Checks that a timer argument survives encoding to text and back, and that timerTask, given that
 * text, blocks for the requested time and throws on text that is not JSON.
 */
#include "backend/timer_task.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::backend {
namespace {

TEST(TimerTask, ArgumentTravelsAsATaskArgumentText) {
  TimerTaskArg arg;
  arg.timeoutInMilliseconds = 1000;
  arg.slot = "onTimeout";
  const std::string text = core::encode(arg);
  // The whole text is compared, so field order, the $type tag and the zero values of vptr and tptr
  // are pinned.
  EXPECT_EQ(
      text,
      R"({"$type":"TimerTaskArg:ObjectType","timeoutInMilliseconds":1000,"vptr":0,"slot":"onTimeout","tptr":0})");
  const auto back = core::decode<TimerTaskArg>(text);
  // Fatal on null, because the next lines dereference back.
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->timeoutInMilliseconds, 1000);
  EXPECT_EQ(back->slot, "onTimeout");
}

TEST(TimerTask, WaitsTheTimeoutThenReturns) {
  TimerTaskArg arg;
  arg.timeoutInMilliseconds = 20;  // no receiver (vptr 0): the answer goes nowhere
  const auto start = std::chrono::steady_clock::now();
  timerTask(core::encode(arg));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  // A negative timeout must not throw; its elapsed time is not measured.
  arg.timeoutInMilliseconds = -5;
  EXPECT_NO_THROW(timerTask(core::encode(arg)));
}

TEST(TimerTask, MalformedArgumentFails) { EXPECT_ANY_THROW(timerTask("not json")); }

}  // namespace
}  // namespace velkor::backend
