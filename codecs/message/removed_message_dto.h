#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// A message removed on another device or by its sender.
struct RemovedMessageDto {
  std::string chatId;
  std::string messageId;

  friend bool operator==(const RemovedMessageDto&, const RemovedMessageDto&) = default;
};

[[nodiscard]] RemovedMessageDto toRemovedMessageDto(const nlohmann::ordered_json& value);

}  // namespace velkor::message
