#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace velkor::message {

// The clock values that bound a gap in a chat's history.
struct GapParameters {
  std::int64_t from = 0;
  std::int64_t to = 0;

  friend bool operator==(const GapParameters&, const GapParameters&) = default;
};

// Both 0 when the value is not an object.
[[nodiscard]] GapParameters toGapParameters(const nlohmann::ordered_json& value);

}  // namespace velkor::message
