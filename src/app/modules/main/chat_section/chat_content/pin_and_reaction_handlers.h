#pragma once

#include <string>

#include "app_service/service/message/message_events.h"

namespace velkor::chat_section {

// Pins and reactions of one chat, heard alike by the open chat (for its
// pinned list) and by its message list. `chatId` and `delegate` must outlive
// the handlers.
template <typename Emitter, typename Delegate>
void hearPinsAndReactions(Emitter& events, const std::string& chatId, Delegate& delegate) {
  events.on(message::kEventMessagePinned, [&chatId, &delegate](const auto& args) {
    if (args.chatId == chatId) delegate.onPinMessage(args.messageId, args.actionInitiatedBy);
  });
  events.on(message::kEventMessageUnpinned, [&chatId, &delegate](const auto& args) {
    if (args.chatId == chatId) delegate.onUnpinMessage(args.messageId);
  });
  events.on(message::kEventMessageReactionAdded, [&chatId, &delegate](const auto& args) {
    if (args.chatId == chatId) {
      delegate.onReactionAdded(args.messageId, args.emojiId, args.reactionId);
    }
  });
  events.on(message::kEventMessageReactionRemoved, [&chatId, &delegate](const auto& args) {
    if (args.chatId == chatId) {
      delegate.onReactionRemoved(args.messageId, args.emojiId, args.reactionId);
    }
  });
  events.on(message::kEventMessageReactionFromOthers, [&chatId, &delegate](const auto& args) {
    if (args.chatId == chatId) {
      delegate.toggleReactionFromOthers(args.messageId, args.emojiId, args.reactionId,
                                        args.reactionFrom);
    }
  });
}

}  // namespace velkor::chat_section
