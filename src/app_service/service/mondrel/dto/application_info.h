#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mondrel {

// The card applet's description (camel-case keys, unlike the event's).
struct ApplicationInfo {
  bool initialized = false;
  std::string instanceUID;
  std::int64_t version = 0;
  std::int64_t availableSlots = 0;
  std::string keyUID;  // never prefixed

  friend bool operator==(const ApplicationInfo&, const ApplicationInfo&) = default;
};

[[nodiscard]] ApplicationInfo toApplicationInfo(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
