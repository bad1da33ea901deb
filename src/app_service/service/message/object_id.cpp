/*
 * Builds ids from three 32-bit parts, so ids made in the same second of one process still differ
 * by the counter.
 */
#include "app_service/service/message/object_id.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace velkor::message {

namespace {

std::uint32_t processRandom() {
  // A local static is initialised once, even when several threads make the first call together.
  static const std::uint32_t value = [] {
    std::random_device device;
    return static_cast<std::uint32_t>(device());
  }();
  return value;
}

std::atomic<std::uint32_t> gCounter{0};

}  // namespace

std::string newObjectId() {
  const auto seconds =
      static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
  // Relaxed order is enough: fetch_add hands each caller a distinct value until the counter wraps
  // after 2^32 ids, and no other data depends on it.
  return fmt::format("{:08x}{:08x}{:08x}", seconds, processRandom(),
                     gCounter.fetch_add(1, std::memory_order_relaxed));
}

}  // namespace velkor::message
