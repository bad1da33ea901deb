/*
 * Writes one error record with the slot and the error text, and swallows whatever logging throws,
 * because leaving a noexcept function by exception ends the process.
 */
#include "call_guard.h"

#include "logging/logger.h"

namespace velkor::qml::detail {

void logFailedCall(std::string_view topic, std::string_view slot, const char* error) noexcept {
  try {
    logging::Logger(topic).error("slot failed", {{"slot", slot}, {"error", error}});
  } catch (...) {
  }
}

}  // namespace velkor::qml::detail
