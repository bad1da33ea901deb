#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::common {

// The kind of a message. The negative values name rows of a message list
// rather than kinds of message.
enum class ContentType : int {
  NewMessagesMarker = -3,
  FetchMoreMessagesButton = -2,
  ChatIdentifier = -1,
  Unknown = 0,
  Message = 1,
  Sticker = 2,
  Velkor = 3,
  Emoji = 4,
  Transaction = 5,
  SystemMessageGroup = 6,
  Image = 7,
  Audio = 8,
  Community = 9,
  Gap = 10,
  ContactRequest = 11,
  DiscordMessage = 12,
  ContactIdentityVerification = 13,
  SystemMessagePinnedMessage = 14,
  SystemMessageMutualStateUpdate = 15,
};

// The value of a backend integer; anything outside -3..15 is Unknown.
[[nodiscard]] ContentType toContentType(std::int64_t value);

[[nodiscard]] std::string_view enumName(ContentType value);

}  // namespace velkor::common
