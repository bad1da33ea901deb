/*
 * Carries a std::function across the flat C interface as an untyped context pointer, with two
 * captureless lambdas to run it and to free it. The closure lives on the heap because the call
 * returns before the task runs. An empty task is dropped here, since invoking it would throw
 * std::bad_function_call.
 */
#include "qml_bridge/logic/after_first_frame.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "qml_bridge/qb_first_frame.h"

namespace velkor::qml {

void afterFirstFrame(const QQmlApplicationEngine& engine, std::function<void()> task) {
  if (!task) return;
  auto* owned = new std::function<void()>(std::move(task));
  qb_qqmlapplicationengine_after_first_frame(
      engine.vptr(),
      [](void* context) {
        // Nothing may unwind through the bridge's frames.
        try {
          (*static_cast<std::function<void()>*>(context))();
        } catch (const std::exception& failure) {
          std::fprintf(stderr, "afterFirstFrame: the task failed: %s\n", failure.what());
        } catch (...) {
          std::fputs("afterFirstFrame: the task failed\n", stderr);
        }
      },
      [](void* context) { delete static_cast<std::function<void()>*>(context); }, owned);
}

}  // namespace velkor::qml
