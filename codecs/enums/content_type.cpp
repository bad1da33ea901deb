#include "codecs/enums/content_type.h"

#include <array>

namespace velkor::common {
namespace {

constexpr int kLowest = -3;
constexpr std::array<std::string_view, 19> kNames = {"NewMessagesMarker",
                                                     "FetchMoreMessagesButton",
                                                     "ChatIdentifier",
                                                     "Unknown",
                                                     "Message",
                                                     "Sticker",
                                                     "Velkor",
                                                     "Emoji",
                                                     "Transaction",
                                                     "SystemMessageGroup",
                                                     "Image",
                                                     "Audio",
                                                     "Community",
                                                     "Gap",
                                                     "ContactRequest",
                                                     "DiscordMessage",
                                                     "ContactIdentityVerification",
                                                     "SystemMessagePinnedMessage",
                                                     "SystemMessageMutualStateUpdate"};

}  // namespace

ContentType toContentType(std::int64_t value) {
  if (value < kLowest || value >= kLowest + static_cast<std::int64_t>(kNames.size())) {
    return ContentType::Unknown;
  }
  return static_cast<ContentType>(value);
}

std::string_view enumName(ContentType value) {
  const int index = static_cast<int>(value) - kLowest;
  if (index < 0 || index >= static_cast<int>(kNames.size())) {
    return {};
  }
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace velkor::common
