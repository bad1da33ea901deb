/*
 * Builds the parameters of the chat requests, hands them to messagingRpc or rpc and returns the
 * response without looking into it. The functions share no state, so none of them relies on an
 * earlier call to another. sendChatMessage and editChat parse text first, and their exceptions
 * leave the function before a request is made.
 */
#include "backend/chat/chat.h"

#include <charconv>
#include <stdexcept>

#include "backend/call_forms.h"
#include "codecs/messaging/cropped_image.h"

namespace velkor::backend::chat {
namespace {

constexpr std::int64_t kImageContentType = 7;  // ContentType::Image

// The whole text as a decimal integer (an optional leading minus).
std::int64_t parseDecimal(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no leading spaces and takes no plus sign, so " 5" and "+5" are refused, and a
  // number beyond 64 bits sets error. For "12ab" it succeeds with 12 but stop points at "a", short
  // of end, so testing error alone would let the tail through.
  if (text.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("invalid integer: \"" + text + "\"");
  }
  return value;
}

}  // namespace

RpcResponse deactivateChat(const std::string& chatId) {
  return messagingRpc("deactivateChat", object({{"ID", chatId}}));
}

RpcResponse sendImages(const std::string& chatId, const std::vector<std::string>& imagePaths,
                       const std::string& message, const std::string& replyTo) {
  // Two paths give two messages that differ only in "imagePath". An empty path list still makes
  // the call, with an empty array.
  Json messages = Json::array();
  for (const std::string& path : imagePaths) {
    messages.push_back(object({{"chatId", chatId},
                               {"contentType", kImageContentType},
                               {"imagePath", path},
                               {"text", message},
                               {"responseTo", replyTo}}));
  }
  return messagingRpc("sendChatMessages", std::move(messages));
}

RpcResponse sendChatMessage(const std::string& chatId, const std::string& msg,
                            const std::string& replyTo, std::int64_t contentType,
                            const std::string& preferredUsername, const std::string& communityId,
                            const std::string& stickerHash, const std::string& stickerPack) {
  // Runs for every message, with or without a sticker, so an empty pack id throws even when only
  // text is sent.
  const std::int64_t pack = parseDecimal(stickerPack);
  return messagingRpc("sendChatMessage",
                      object({{"chatId", chatId},
                              {"text", msg},
                              {"responseTo", replyTo},
                              {"ensName", preferredUsername},
                              {"sticker", object({{"hash", stickerHash}, {"pack", pack}})},
                              {"contentType", contentType},
                              {"communityId", communityId}}));
}

RpcResponse getLinkPreviewData(const std::string& link) {
  return messagingRpc("getLinkPreviewData", link);
}

RpcResponse leaveGroupChat(const std::string& chatId) {
  // The null holds the first position; dropping it would move chatId out of the second.
  return messagingRpc("leaveGroupChat", nullptr, chatId, true);
}

RpcResponse deleteMessagesByChatId(const std::string& chatId) {
  return messagingRpc("deleteMessagesByChatID", chatId);
}

RpcResponse muteChat(const std::string& chatId, std::int64_t interval) {
  return messagingRpc("muteChatV2", object({{"chatId", chatId}, {"mutedType", interval}}));
}

// Takes the bare chat id, not an object as muteChat does.
RpcResponse unmuteChat(const std::string& chatId) { return messagingRpc("unmuteChat", chatId); }

RpcResponse clearChatHistory(const std::string& chatId) {
  // The key is lower-case "id" here, while deactivateChat spells it "ID".
  return messagingRpc("clearHistory", object({{"id", chatId}}));
}

RpcResponse editChat(const std::string& communityId, const std::string& chatId,
                     const std::string& name, const std::string& color,
                     const std::string& imageJson) {
  // The text is parsed and written out again, so the request carries a JSON object and not the
  // caller's string.
  const codecs::CroppedImage image = codecs::newCroppedImage(imageJson);
  return rpc("chat_editChat", communityId, chatId, name, color, codecs::toJson(image));
}

RpcResponse getChannelGroupById(const std::string& channelGroupId) {
  return rpc("chat_getChannelGroupByID", channelGroupId);
}

RpcResponse getChannelGroups() { return rpc("chat_getChannelGroups"); }

}  // namespace velkor::backend::chat
