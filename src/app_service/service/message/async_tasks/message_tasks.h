#pragma once

#include <string>
#include <string_view>

// The task procedures of the message service. Each runs on a worker, reads
// its argument text and answers the slot the argument names.
namespace velkor::message {

// The cursor value that fetches nothing.
inline constexpr std::string_view kIgnoreCursor = "ignore";

// {"chatId", "messages", "messagesCursor", "reactions"}; a failed backend
// call answers {"chatId", "error"} so the chat can ask again.
void asyncFetchChatMessagesTask(const std::string& argText);
// {"chatId", "pinnedMessages", "pinnedMessagesCursor"}, or {"chatId", "error"}.
void asyncFetchPinnedChatMessagesTask(const std::string& argText);

void asyncMarkAllMessagesReadTask(const std::string& argText);
void asyncMarkCertainMessagesReadTask(const std::string& argText);
void asyncGetFirstUnseenMessageIdForTask(const std::string& argText);

// {"communityIds", "chatIds", "searchTerm", "messages"}, or the same with
// "error" in place of "messages".
void asyncSearchMessagesTask(const std::string& argText);

void asyncGetLinkPreviewDataTask(const std::string& argText);

}  // namespace velkor::message
