#pragma once

#include <exception>
#include <string_view>

namespace velkor::qml::detail {

// Logs one failed entry at ERROR under `topic`; never throws.
void logFailedCall(std::string_view topic, std::string_view slot, const char* error) noexcept;

// Out of the callbacks' way: asks for the topic only on failure.
template <class TopicOf>
void reportFailedCall(TopicOf& topicOf, std::string_view slot, const char* error) noexcept {
  try {
    logFailedCall(topicOf(), slot, error);
  } catch (...) {
  }
}

// Called from a handler: logs the exception being handled. Kept out of the
// callbacks, whose one handler then has little to keep alive.
template <class TopicOf>
[[gnu::cold, gnu::noinline]] void reportHandledFailure(TopicOf& topicOf,
                                                       std::string_view slot) noexcept {
  try {
    throw;
  } catch (const std::exception& failure) {
    reportFailedCall(topicOf, slot, failure.what());
  } catch (...) {
    reportFailedCall(topicOf, slot, "unknown exception");
  }
}

// Runs one entry from Qt into the logic: nothing the logic throws may unwind
// through Qt's frames. A failure is logged at ERROR under the topic that
// `topicOf()` answers (asked only then) with the slot (or model operation)
// name, and `onFailure` restores the default result. Small enough to inline
// into every callback: model data() runs it once per cell.
template <class TopicOf, class Body, class OnFailure>
void guardedCall(TopicOf&& topicOf, std::string_view slot, Body&& body,
                 OnFailure&& onFailure) noexcept {
  try {
    body();
    return;
  } catch (...) {
    reportHandledFailure(topicOf, slot);
  }
  try {
    onFailure();
  } catch (...) {
  }
}

}  // namespace velkor::qml::detail
