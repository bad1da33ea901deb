#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

// The arguments of the message service's background tasks and the answer of
// the link-preview task. Each answers a slot of the service's own object.
namespace velkor::message {

inline constexpr std::string_view kLoadMoreMessagesSlot = "onAsyncLoadMoreMessagesForChat";
inline constexpr std::string_view kLoadPinnedMessagesSlot = "onAsyncLoadPinnedMessagesForChat";
inline constexpr std::string_view kFirstUnseenMessageIdSlot = "onGetFirstUnseenMessageIdFor";
inline constexpr std::string_view kMarkAllMessagesReadSlot = "onMarkAllMessagesRead";
inline constexpr std::string_view kMarkCertainMessagesReadSlot = "onMarkCertainMessagesRead";
inline constexpr std::string_view kSearchMessagesSlot = "onAsyncSearchMessages";
inline constexpr std::string_view kLinkPreviewDataSlot = "onAsyncGetLinkPreviewData";

// One page of a chat's messages or of its pinned messages, from the chat's
// cursor on.
struct AsyncFetchChatMessagesTaskArg : core::QObjectTaskArg {
  std::string chatId;
  std::string msgCursor;
  std::int64_t limit = 0;

  static constexpr std::string_view typeName = "AsyncFetchChatMessagesTaskArg";
  static constexpr auto fields() {
    using A = AsyncFetchChatMessagesTaskArg;
    return std::tuple{core::field("chatId", &A::chatId), core::field("msgCursor", &A::msgCursor),
                      core::field("limit", &A::limit)};
  }
};

// The first unseen message of a chat.
struct AsyncGetFirstUnseenMessageIdForTaskArg : core::QObjectTaskArg {
  std::string chatId;

  static constexpr std::string_view typeName = "AsyncGetFirstUnseenMessageIdForTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chatId", &AsyncGetFirstUnseenMessageIdForTaskArg::chatId)};
  }
};

// Marks every message of a chat read.
struct AsyncMarkAllMessagesReadTaskArg : core::QObjectTaskArg {
  std::string chatId;

  static constexpr std::string_view typeName = "AsyncMarkAllMessagesReadTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chatId", &AsyncMarkAllMessagesReadTaskArg::chatId)};
  }
};

// Marks the given messages of a chat seen. The key is "messagesIds", unlike
// the gap filler's "messageIds".
struct AsyncMarkCertainMessagesReadTaskArg : core::QObjectTaskArg {
  std::string chatId;
  std::vector<std::string> messagesIds;

  static constexpr std::string_view typeName = "AsyncMarkCertainMessagesReadTaskArg";
  static constexpr auto fields() {
    using A = AsyncMarkCertainMessagesReadTaskArg;
    return std::tuple{core::field("chatId", &A::chatId),
                      core::field("messagesIds", &A::messagesIds)};
  }
};

// What every message search carries.
struct MessageSearchTaskArg : core::QObjectTaskArg {
  std::string searchTerm;
  bool caseSensitive = false;

  static constexpr std::string_view typeName = "MessageSearchTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("searchTerm", &MessageSearchTaskArg::searchTerm),
                      core::field("caseSensitive", &MessageSearchTaskArg::caseSensitive)};
  }
};

// A search in the chats of the given communities and in the given chats. Its
// text puts the two lists before the search term.
struct AsyncSearchMessagesInChatsAndCommunitiesTaskArg : MessageSearchTaskArg {
  using FieldsBase = MessageSearchTaskArg;
  std::vector<std::string> communityIds;
  std::vector<std::string> chatIds;

  static constexpr std::string_view typeName = "AsyncSearchMessagesInChatsAndCommunitiesTaskArg";
  static constexpr auto fields() {
    using A = AsyncSearchMessagesInChatsAndCommunitiesTaskArg;
    return std::tuple{core::field("communityIds", &A::communityIds),
                      core::field("chatIds", &A::chatIds)};
  }
};

// Previews of a message's links (separated by single spaces).
// `whiteListedUrls` is the JSON text of an object from host to whether its
// links may be unfurled; `whiteListedImgExtensions` is separated by ",".
struct AsyncGetLinkPreviewDataTaskArg : core::QObjectTaskArg {
  std::string links;
  std::string uuid;
  std::string whiteListedUrls;
  std::string whiteListedImgExtensions;
  bool unfurlImages = false;

  static constexpr std::string_view typeName = "AsyncGetLinkPreviewDataTaskArg";
  static constexpr auto fields() {
    using A = AsyncGetLinkPreviewDataTaskArg;
    return std::tuple{core::field("links", &A::links), core::field("uuid", &A::uuid),
                      core::field("whiteListedUrls", &A::whiteListedUrls),
                      core::field("whiteListedImgExtensions", &A::whiteListedImgExtensions),
                      core::field("unfurlImages", &A::unfurlImages)};
  }
};

// The link-preview task's answer: {"previewData": {"links": [...]}, "uuid"}.
struct LinkPreviewResult {
  nlohmann::ordered_json previewData;
  std::string uuid;

  static constexpr auto fields() {
    return std::tuple{core::field("previewData", &LinkPreviewResult::previewData),
                      core::field("uuid", &LinkPreviewResult::uuid)};
  }
};

}  // namespace velkor::message
