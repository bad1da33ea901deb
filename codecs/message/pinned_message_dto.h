#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "codecs/message/message_dto.h"

namespace velkor::message {

// One entry of a chat's pinned messages.
struct PinnedMessageDto {
  std::int64_t pinnedAt = 0;
  std::string pinnedBy;
  MessageDto message;

  friend bool operator==(const PinnedMessageDto&, const PinnedMessageDto&) = default;
};

[[nodiscard]] PinnedMessageDto toPinnedMessageDto(const nlohmann::ordered_json& value);

}  // namespace velkor::message
