#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::chat {

// A chat whose history was cleared on another device.
struct ClearedHistoryDto {
  std::string chatId;
  std::int64_t clearedAt = 0;

  friend bool operator==(const ClearedHistoryDto&, const ClearedHistoryDto&) = default;
};

// "chatId" and "clearedAt"; never fails.
[[nodiscard]] ClearedHistoryDto toClearedHistoryDto(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
