#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Chat calls: sending text, stickers and images, link previews, muting,
// clearing, deactivating and leaving chats, editing a chat and loading the
// channel groups. Group-chat membership is in group_chat.h and the in-chat
// transaction commands in chat_commands.h.
namespace velkor::backend::chat {

// [{"ID": chatId}].
[[nodiscard]] RpcResponse deactivateChat(const std::string& chatId);

// "zuvoext_sendChatMessages" with one param: an array of one message object
// per image, each repeating the text and the reply target; content type 7.
[[nodiscard]] RpcResponse sendImages(const std::string& chatId,
                                     const std::vector<std::string>& imagePaths,
                                     const std::string& message, const std::string& replyTo);

// One message object; "sticker" is always present, its "pack" the pack id
// read as a decimal integer (ordinary messages pass "" and "0"). A pack id
// that is not a decimal integer throws std::invalid_argument before sending.
[[nodiscard]] RpcResponse sendChatMessage(const std::string& chatId, const std::string& msg,
                                          const std::string& replyTo, std::int64_t contentType,
                                          const std::string& preferredUsername,
                                          const std::string& communityId,
                                          const std::string& stickerHash,
                                          const std::string& stickerPack);

[[nodiscard]] RpcResponse getLinkPreviewData(const std::string& link);
// [null, chatId, true].
[[nodiscard]] RpcResponse leaveGroupChat(const std::string& chatId);
[[nodiscard]] RpcResponse deleteMessagesByChatId(const std::string& chatId);
// [{"chatId", "mutedType"}].
[[nodiscard]] RpcResponse muteChat(const std::string& chatId, std::int64_t interval);
[[nodiscard]] RpcResponse unmuteChat(const std::string& chatId);
// [{"id": chatId}].
[[nodiscard]] RpcResponse clearChatHistory(const std::string& chatId);

// The image is the cropped-image JSON text chosen in QML
// ({"imagePath", "cropRect": {...}}); malformed text throws before sending.
[[nodiscard]] RpcResponse editChat(const std::string& communityId, const std::string& chatId,
                                   const std::string& name, const std::string& color,
                                   const std::string& imageJson);

[[nodiscard]] RpcResponse getChannelGroupById(const std::string& channelGroupId);
[[nodiscard]] RpcResponse getChannelGroups();

}  // namespace velkor::backend::chat
