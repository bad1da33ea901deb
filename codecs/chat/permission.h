#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace velkor::chat {

// Access settings of a chat or a channel group.
struct Permission {
  std::int64_t access = 0;
  bool ensOnly = false;

  friend bool operator==(const Permission&, const Permission&) = default;
};

// "access" and "ens_only"; a value that is not an object gives the defaults.
[[nodiscard]] Permission toPermission(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
