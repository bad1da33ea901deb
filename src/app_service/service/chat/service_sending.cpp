// Sending text and images, reading send replies, one-to-one chats.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app_service/common/mentions.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/service.h"
#include "backend/chat/chat.h"
#include "backend/chat/group_chat.h"
#include "constants/process_values.h"
#include "logging/logger.h"
#include "qml_bridge/logic/gui_utilities.h"

namespace velkor::chat {

namespace {

using Json = nlohmann::ordered_json;

// Shared by every function here; the anonymous namespace keeps it private to this file.
const logging::Logger kLog{"chat-service"};

// The array under `key` of a reply's result; none when the key is missing or
// the result no object. Throws for a value that is there but not an array.
const Json* replyArray(const Json& result, const char* key) {
  // A reply without a result reaches this as JSON null, which is no object, so it counts as having
  // no array.
  if (!result.is_object()) return nullptr;
  const auto it = result.find(key);
  if (it == result.end()) return nullptr;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
  // The pointer leads into `result` itself, so it may be used only while that value lives.
  return &*it;
}

// Reads the text as a JSON array of strings, such as ["a","b"]. Text that does not parse, another
// kind of value or a single element that is no string throws, so the caller gets the whole list or
// nothing.
std::vector<std::string> imageList(const std::string& text) {
  const Json list = Json::parse(text);
  if (!list.is_array()) throw std::runtime_error("the images are not a JSON array");
  std::vector<std::string> images;
  for (const auto& element : list) {
    if (!element.is_string()) throw std::runtime_error("the images are not a list of texts");
    images.push_back(element.get<std::string>());
  }
  return images;
}

// Resized images hold what the user picked: none may stay behind.
void removeFiles(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    // With an error code the removal reports a failure instead of throwing, so one stubborn file
    // does not keep the later ones on disk. A file that is already gone sets no error.
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
      kLog.warn("could not remove a resized image", {{"path", file}, {"msg", error.message()}});
  }
}

}  // namespace

// Replaces mentions with public keys, sends the text and lets processMessageUpdateAfterSend
// announce the result. Nothing is returned and no std::exception leaves: a failure is told by the
// sending-failed event and the log.
void ChatService::sendChatMessage(const std::string& chatId, const std::string& msg,
                                  const std::string& replyTo, std::int64_t contentType,
                                  const std::string& ensName, const std::string& communityId) {
  // Tells a failure before or during the backend call from one while the reply is handled. Only
  // the first kind may raise the failed event in the catch block.
  bool sent = false;
  try {
    const auto contacts = contactService_.getContactsByGroup(contacts::ContactsGroup::AllKnown);
    const std::string text = common::replaceMentionsWithPubKeys(contacts, msg);
    const auto response = backend::chat::sendChatMessage(chatId, text, replyTo, contentType,
                                                         ensName, communityId, "", "0");
    // From here on the backend has taken the message, so an exception from parsing or from a
    // listener is logged without reporting the message as unsent.
    sent = true;
    const auto [chats, messages] = processMessageUpdateAfterSend(response);
    // A reply lacking either chats or messages made processMessageUpdateAfterSend stop before any
    // success event, so the failure is announced here instead.
    if (chats.empty() || messages.empty()) emitChatArgs(kEventMessageSendingFailed, chatId);
  } catch (const std::exception& e) {
    kLog.error("Error sending message", {{"msg", e.what()}});
    // The message list must learn that the message never left.
    if (!sent) {
      // Emitting runs inside its own try because an exception thrown in a catch block would
      // otherwise leave the method.
      try {
        emitChatArgs(kEventMessageSendingFailed, chatId);
      } catch (const std::exception& inner) {
        kLog.error("Error sending message", {{"msg", inner.what()}});
      }
    }
  }
}

// Resizes each image into the temporary folder, sends the files in one call and deletes them
// again. Returns an empty text on success and a readable message on failure.
std::string ChatService::sendImages(const std::string& chatId,
                                    const std::string& imagePathsAndDataJson,
                                    const std::string& msg, const std::string& replyTo) {
  // Declared outside the try so that files written before a later image throws are still known to
  // the cleanup.
  std::vector<std::string> files;
  std::string result;
  try {
    const std::string folder = constants::dataPaths().tmpDir;
    for (const std::string& image : imageList(imagePathsAndDataJson)) {
      // An empty name means no file was made for this image; it is left out and the rest are still
      // sent. With three images and one empty name, two files go to the backend.
      std::string file = qml::image_resizer(image, kMaxImageSide, folder);
      if (!file.empty()) files.push_back(std::move(file));
    }
    if (files.empty()) throw std::runtime_error("no image could be read");
    const auto response = backend::chat::sendImages(chatId, files, msg, replyTo);
    (void)processMessageUpdateAfterSend(response);
  } catch (const std::exception& e) {
    kLog.error("Error sending images", {{"msg", e.what()}});
    result = std::string("Error sending images: ") + e.what();
  }
  // Runs after success and after a caught failure alike, and only once the backend call has
  // returned, since that call is given these paths.
  removeFiles(files);
  return result;
}

// Turns a reply into its chats and messages and stores each readable chat in the service on the
// way. Missing arrays give empty lists.
ChatsAndMessages ChatService::parseChatResponse(const RpcResponse& response) {
  ChatsAndMessages parsed;
  // A missing result becomes JSON null. The conditional yields a temporary in both cases, and
  // binding it to the reference keeps it alive for the pointers taken from it below.
  const Json& result = response.result ? *response.result : Json();
  // Both arrays are looked up before any element is read, so a mistyped one throws while no chat
  // has been stored yet.
  const Json* messages = replyArray(result, "messages");
  const Json* chats = replyArray(result, "chats");
  if (messages != nullptr) {
    // Messages have no skip of their own: an exception from reading one ends the parse, and this
    // loop comes first, so no chat has been stored by then.
    for (const auto& element : *messages) parsed.second.push_back(message::toMessageDto(element));
  }
  if (chats != nullptr) {
    for (const auto& element : *chats) {
      // One chat that cannot be read must not cost the rest of the reply.
      ChatDto chat;
      try {
        chat = toChatDto(element);
      } catch (const std::exception& e) {
        kLog.warn("skipping a chat that cannot be read", {{"error", e.what()}});
        continue;
      }
      // Stored before the move on the next line, which leaves `chat` without its content.
      updateOrAddChat(chat);
      parsed.first.push_back(std::move(chat));
    }
  }
  return parsed;
}

// Parses the reply and raises the events for it: created chats first, then sent messages, so a
// listener hears of a chat before the message in it. The parsed pair is returned even when
// incomplete, because sendChatMessage checks it again.
ChatsAndMessages ChatService::processMessageUpdateAfterSend(const RpcResponse& response) {
  ChatsAndMessages parsed = parseChatResponse(response);
  const auto& [chats, messages] = parsed;
  if (chats.empty() || messages.empty()) {
    kLog.error("no chats or messages in the parsed response");
    return parsed;
  }
  for (const ChatDto& chat : chats) {
    // Inactive chats are not announced as created, but a message below may still be matched to
    // one.
    if (!chat.active) continue;
    auto args = std::make_shared<ChatCreatedArgs>();
    args->chat = chat;
    events_.emit(kEventChatCreated, args);
  }
  for (const auto& message : messages) {
    const auto chat = std::find_if(chats.begin(), chats.end(),
                                   [&](const ChatDto& c) { return c.id == message.chatId; });
    // The success event carries the chat as well as the message, so a message whose chat is not in
    // this same reply raises none.
    if (chat == chats.end()) continue;
    auto args = std::make_shared<MessageSendingSuccessArgs>();
    args->chat = *chat;
    args->message = message;
    events_.emit(kEventMessageSendingSuccess, args);
  }
  return parsed;
}

// Returns the chat and whether the call succeeded. Any std::exception is logged and ends in an
// empty chat with false.
std::pair<ChatDto, bool> ChatService::createOneToOneChat(const std::string& communityId,
                                                         const std::string& chatId,
                                                         const std::string& ensName) {
  std::pair<ChatDto, bool> result{ChatDto{}, false};
  try {
    // For a chat already held, the backend is still called but its reply is ignored; the stored
    // chat is returned and no created event is raised.
    if (hasChannel(chatId)) {
      (void)backend::chat::createOneToOneChat(communityId, chatId, ensName);
      return {getChatById(chatId), true};
    }
    result =
        createChatFromResponse(backend::chat::createOneToOneChat(communityId, chatId, ensName));
    if (result.second) {
      auto args = std::make_shared<ChatCreatedArgs>();
      args->chat = result.first;
      events_.emit(kEventChatCreated, args);
    }
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
  return result;
}

// Only raises an event with the chat id and name; the switching or creating is left to whoever
// listens.
void ChatService::switchToOrCreateOneToOneChat(const std::string& chatId,
                                               const std::string& ensName) {
  try {
    auto args = std::make_shared<CreateOneToOneChatArgs>();
    args->chatId = chatId;
    args->ensName = ensName;
    events_.emit(kEventSwitchToOrCreateOneToOneChat, args);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

}  // namespace velkor::chat
