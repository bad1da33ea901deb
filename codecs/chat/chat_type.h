#pragma once

#include <cstdint>

namespace velkor::chat {

// The kind of a chat, read from and stored as its backend number. There is
// no 5: a chat read with 5 keeps that number, which names no kind.
enum class ChatType : int {
  Unknown = 0,
  OneToOne = 1,
  Public = 2,
  PrivateGroupChat = 3,
  Profile = 4,
  CommunityChat = 6,
};

// The kind of a backend number; std::out_of_range outside 0..6.
[[nodiscard]] ChatType toChatType(std::int64_t number);

}  // namespace velkor::chat
