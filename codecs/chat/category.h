#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::chat {

// A category of community chats.
struct Category {
  std::string id;
  std::string name;
  std::int64_t position = 0;

  friend bool operator==(const Category&, const Category&) = default;
};

// `id` from "category_id" when the object has it (even empty), else from
// "id"; then "name" and "position".
[[nodiscard]] Category toCategory(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
