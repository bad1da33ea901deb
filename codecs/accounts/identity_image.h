#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::accounts {

// One profile image (a "thumbnail" or a "large" picture) as the backend
// reports it. A plain value.
struct IdentityImage {
  std::string keyUid;
  std::string imgType;  // JSON "type"
  std::string uri;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t fileSize = 0;
  std::int64_t resizeTarget = 0;

  friend bool operator==(const IdentityImage&, const IdentityImage&) = default;
};

// Lenient: a missing or mistyped member leaves the field's default.
[[nodiscard]] IdentityImage toImage(const nlohmann::ordered_json& value);

}  // namespace velkor::accounts
