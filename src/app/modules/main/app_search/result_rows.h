#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/modules/main/app_search/result_item.h"
#include "app/modules/main/app_search/search_services.h"
#include "codecs/message/message_dto.h"

namespace velkor::app_search {

inline constexpr const char* kSectionChats = "Chats";
inline constexpr const char* kSectionCommunities = "Communities";
inline constexpr const char* kSectionChannels = "Channels";
inline constexpr const char* kSectionMessages = "Messages";

// Where a result row leads; empty when every part is empty.
struct ResultItemDetails {
  std::string sectionId;
  std::string channelId;
  std::string messageId;

  [[nodiscard]] bool isEmpty() const {
    return sectionId.empty() && channelId.empty() && messageId.empty();
  }
};

// Stores where the row `itemId` leads.
using AddResultItemDetails = std::function<void(const std::string& itemId, ResultItemDetails&&)>;

// Unicode lower case of UTF-8 text; text that is not UTF-8 is returned as is.
[[nodiscard]] std::string toLowerUnicode(const std::string& text);

// The rows of one outcome: matching groups, then matching chats, then the
// found messages of content type Message, in outcome order. A sender's name,
// picture, colour hash and colour id are asked once per key.
[[nodiscard]] std::vector<ResultItem> buildResultRows(
    SearchServices& services, const std::string& searchTerm, const std::string& searchLocation,
    const std::string& searchSubLocation, const std::vector<message::MessageDto>& messages,
    const AddResultItemDetails& addDetails);

}  // namespace velkor::app_search
