// Changes to single messages on the user's behalf: reactions, pins, deletion,
// edits and resending, and fetching one message by id.
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app_service/common/mentions.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/service.h"
#include "backend/messages/messages.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"messages-service"};

// For exceptions caught by an operation: the failure kind is logged beside the text, which
// logCheck can't do because it has no exception to classify.
void logFailure(std::string_view procName, const std::exception& e) {
  kLog.error(
      "error: ",
      {{"procName", procName}, {"errName", accounts::failureKind(e)}, {"errDesription", e.what()}});
}

// For replies that did arrive but failed one of the operation's own checks. The callers return
// right after it, so no event follows.
void logCheck(std::string_view procName, std::string_view description) {
  kLog.error("error: ", {{"procName", procName}, {"errDesription", description}});
}

// The reply's result, which these operations need to be an object.
const Json& objectResult(const codecs::RpcResponse& response) {
  // Callers run this inside their try block, so the throw ends as one logged failure and skips the
  // event.
  if (!response.result || !response.result->is_object())
    throw std::runtime_error("the reply is not a JSON object");
  // The reference points into the response, so callers must keep the response in a local for as
  // long as they read the reply.
  return *response.result;
}

// Returns a pointer into the given value, valid only while that value lives unchanged. Null means
// no such key or not an object at all, so a caller may pass a reply of any kind. A key holding
// JSON null still gives a non-null pointer.
const Json* member(const Json& value, const char* key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

// Accepts null so that it can wrap member() directly; a missing member and a non-string one both
// read as empty text.
std::string textOf(const Json* value) {
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// The text of a reply's "error", whatever its kind.
std::string errorText(const Json& error) {
  return error.is_string() ? error.get<std::string>() : error.dump();
}

// Builds the one payload shape that both the added and the removed reaction events carry.
std::shared_ptr<ReactionArgs> reactionArgs(const std::string& chatId, const std::string& messageId,
                                           std::int64_t emojiId, const std::string& reactionId) {
  auto out = std::make_shared<ReactionArgs>();
  out->chatId = chatId;
  out->messageId = messageId;
  out->emojiId = emojiId;
  out->reactionId = reactionId;
  return out;
}

}  // namespace

// Waits for the backend's reply before raising the event, so listeners hear only of a reaction
// whose reply carried no error. Failures are logged and not reported to the caller.
void MessageService::addReaction(const std::string& chatId, const std::string& messageId,
                                 std::int64_t emojiId) {
  try {
    const auto response = backend::messages::addReaction(chatId, messageId, emojiId);
    const Json& reply = objectResult(response);
    // The presence of the key decides, not its content: even an "error" holding null ends the
    // operation here.
    if (const Json* error = member(reply, "error"); error != nullptr) {
      logCheck("addReaction", errorText(*error));
      return;
    }
    std::string reactionId;
    // The id of the new reaction is read from the first entry alone. If the list is missing or
    // empty, the event still goes out with an empty reaction id.
    if (const Json* reactions = member(reply, "emojiReactions");
        reactions != nullptr && reactions->is_array() && !reactions->empty()) {
      reactionId = toReactionDto(reactions->front()).id;
    }
    events_.emit(kEventMessageReactionAdded, reactionArgs(chatId, messageId, emojiId, reactionId));
  } catch (const std::exception& e) {
    logFailure("addReaction", e);
  }
}

// The backend needs only the reaction id. The chat, message and emoji ids are there to fill the
// event, so the caller must supply the ones that belong to that reaction.
void MessageService::removeReaction(const std::string& reactionId, const std::string& chatId,
                                    const std::string& messageId, std::int64_t emojiId) {
  try {
    const auto response = backend::messages::removeReaction(reactionId);
    const Json& reply = objectResult(response);
    if (const Json* error = member(reply, "error"); error != nullptr) {
      logCheck("removeReaction", errorText(*error));
      return;
    }
    events_.emit(kEventMessageReactionRemoved,
                 reactionArgs(chatId, messageId, emojiId, reactionId));
  } catch (const std::exception& e) {
    logFailure("removeReaction", e);
  }
}

// The request alone changes nothing locally: the count and the event follow only when the first
// notice in the reply agrees with what was asked.
void MessageService::pinUnpinMessage(const std::string& chatId, const std::string& messageId,
                                     bool pin) {
  try {
    const auto response = backend::messages::pinUnpinMessage(chatId, messageId, pin);
    // A reply without a result becomes JSON null, which member() answers with a null pointer, so
    // that case ends quietly at the check below. The copy must stay in scope, as pins and first
    // point into it.
    const Json reply = response.result.value_or(Json());
    const Json* pins = member(reply, "pinMessages");
    if (pins == nullptr || !pins->is_array() || pins->empty()) return;
    const Json& first = pins->front();
    auto out = std::make_shared<MessagePinnedArgs>();
    out->chatId = chatId;
    out->messageId = messageId;
    out->actionInitiatedBy = textOf(member(first, "from"));
    // A notice without "pinned" answers an unpin; one with it says which it was.
    const Json* pinned = member(first, "pinned");
    const bool nowPinned = pinned != nullptr && pinned->is_boolean() && pinned->get<bool>();
    // Traced: a pin request answered with "pinned": true counts one up. An unpin request answered
    // with false, or without the key, counts one down. A pin request answered with false matches
    // neither branch and leaves the count alone.
    if (pin && pinned != nullptr && nowPinned) {
      // The count moves before the event is emitted, so the change is already made when listeners
      // are told.
      movePinnedCount(chatId, 1);
      events_.emit(kEventMessagePinned, out);
    } else if (!pin && !nowPinned) {
      movePinnedCount(chatId, -1);
      events_.emit(kEventMessageUnpinned, out);
    }
  } catch (const std::exception& e) {
    logFailure("pinUnpinMessage", e);
  }
}

// The chats a reply brings (their newest message, their counts) reach the
// chat list as every other chat change does.
void MessageService::announceChatsOf(const codecs::RpcResponse& response) {
  // An absent, non-array or empty "chats" is normal here and is passed over without a log entry.
  // Otherwise the whole response is handed on, not just the list.
  const Json reply = response.result.value_or(Json());
  if (const Json* chats = member(reply, "chats");
      chats != nullptr && chats->is_array() && !chats->empty()) {
    chatService_.emitUpdate(response);
  }
}

// Announces the deletion from what the reply says was removed, not from the id that was passed in.
// Each failed check below logs its own reason and stops before the event.
void MessageService::deleteMessage(const std::string& messageId) {
  try {
    const auto response = backend::messages::deleteMessageAndSend(messageId);
    const Json reply = response.result.value_or(Json());
    const Json* removed = member(reply, "removedMessages");
    if (removed == nullptr || !removed->is_array()) {
      logCheck("deleteMessage", "no messages deleted or it's not an array");
      return;
    }
    // This check must come before front(), which is undefined on an empty array.
    if (removed->empty()) {
      logCheck("deleteMessage", "array has no message to delete");
      return;
    }
    const Json* chatId = member(removed->front(), "chatId");
    const Json* removedId = member(removed->front(), "messageId");
    // Only presence is checked. A member of another kind passes and is turned into empty text by
    // textOf.
    if (chatId == nullptr || removedId == nullptr) {
      logCheck("deleteMessage", "there is no set chat id or message id in response");
      return;
    }
    auto out = std::make_shared<MessageDeletedArgs>();
    // Both ids come from the first removed entry; further entries in the array raise no event of
    // their own.
    out->chatId = textOf(chatId);
    out->messageId = textOf(removedId);
    events_.emit(kEventMessageDeleted, out);
    // The chat update goes out after the deletion event, so listeners hear about the message first
    // and the chat's new state second.
    announceChatsOf(response);
  } catch (const std::exception& e) {
    logFailure("deleteMessage", e);
  }
}

// Mentions are turned into public keys for the backend, and the message it returns is turned back
// into display names before it is announced. The event carries that returned message, not the text
// the caller typed.
void MessageService::editMessage(const std::string& messageId, std::int64_t contentType,
                                 const std::string& msg) {
  try {
    // The contacts are read on each edit, before the request, because the replacement needs them
    // to match the names in the text.
    const auto contacts = contactService_.getContactsByGroup(contacts::ContactsGroup::AllKnown);
    const std::string text = common::replaceMentionsWithPubKeys(contacts, msg);
    const auto response = backend::messages::editMessage(messageId, contentType, text);
    std::vector<MessageDto> messages;
    const Json reply = response.result.value_or(Json());
    if (const Json* list = member(reply, "messages"); list != nullptr && list->is_array()) {
      for (const auto& element : *list) messages.push_back(toMessageDto(element));
    }
    if (messages.empty()) {
      logCheck("editMessage", "messages array is empty");
      return;
    }
    // A returned message alone doesn't prove the edit: an editedAt of 0 or below counts as not
    // edited, so nothing is announced.
    if (messages.front().editedAt <= 0) {
      logCheck("editMessage", "message is not edited");
      return;
    }
    // Works in place on the vector, so it has to run before the first message is copied into the
    // event; afterwards the copy would still hold public keys.
    bulkReplacePubKeysWithDisplayNames(messages);
    auto out = std::make_shared<MessageEditedArgs>();
    out->chatId = messages.front().chatId;
    out->message = messages.front();
    events_.emit(kEventMessageEdited, out);
    announceChatsOf(response);
  } catch (const std::exception& e) {
    logFailure("editMessage", e);
  }
}

// Reports through its return value: empty text means the call did not throw, otherwise the text is
// the failure kind, a colon and the exception's message.
std::string MessageService::resendChatMessage(const std::string& messageId) {
  try {
    (void)backend::messages::resendChatMessage(messageId);
    return "";
  } catch (const std::exception& e) {
    logFailure("resendChatMessage", e);
    return accounts::failureKind(e) + ": " + e.what();
  }
}

// The second member of the pair tells the outcome: it is empty when a message was found. Callers
// should test it before using the message.
std::pair<MessageDto, std::string> MessageService::fetchMessageByMessageId(
    const std::string& chatId, const std::string& messageId) {
  (void)chatId;
  MessageDto message;
  std::string error;
  try {
    const auto response = backend::messages::fetchMessageByMessageId(messageId);
    // A reply without a result is read as JSON null. A message without an id is then taken to mean
    // that none exists, which gives an error text but no log entry.
    message = toMessageDto(response.result.value_or(Json()));
    if (message.id.empty()) error = "message with id: " + messageId + " doesn't exist";
  } catch (const std::exception& e) {
    // When the call or the conversion throws, the assignment never happened, so the message
    // returned is still the default one.
    logFailure("fetchMessageByMessageId", e);
    error = e.what();
  }
  return {message, error};
}

}  // namespace velkor::message
