#pragma once

#include <exception>
#include <string_view>

#include "logging/logger.h"

namespace velkor::qml::detail {

// Runs one entry from Qt into the logic: nothing the logic throws may unwind
// through Qt's frames. A failure is logged at ERROR under the topic that
// `topicOf()` answers (asked only then) with the slot (or model operation)
// name, and `onFailure` restores the default result.
template <class TopicOf, class Body, class OnFailure>
void guardedCall(TopicOf&& topicOf, std::string_view slot, Body&& body,
                 OnFailure&& onFailure) noexcept {
  try {
    body();
    return;
  } catch (const std::exception& error) {
    try {
      logging::Logger(topicOf()).error("slot failed", {{"slot", slot}, {"error", error.what()}});
    } catch (...) {
    }
  } catch (...) {
    try {
      logging::Logger(topicOf()).error("slot failed",
                                       {{"slot", slot}, {"error", "unknown exception"}});
    } catch (...) {
    }
  }
  try {
    onFailure();
  } catch (...) {
  }
}

}  // namespace velkor::qml::detail
