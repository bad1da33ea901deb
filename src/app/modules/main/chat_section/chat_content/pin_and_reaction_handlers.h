#pragma once

#include <string>

#include "app/modules/main/chat_section/payload_handler.h"
#include "app_service/service/message/message_events.h"

namespace velkor::chat_section {

// Pins and reactions of one chat, heard alike by the open chat (for its
// pinned list) and by its message list. `chatId` and `delegate` must outlive
// the handlers.
template <typename Emitter, typename Delegate>
void hearPinsAndReactions(Emitter& events, const std::string& chatId, Delegate& delegate) {
  events.on(message::kEventMessagePinned,
            reading<message::MessagePinnedArgs>([&chatId, &delegate](const auto& args) {
              if (args.chatId == chatId)
                delegate.onPinMessage(args.messageId, args.actionInitiatedBy);
            }));
  events.on(message::kEventMessageUnpinned,
            reading<message::MessagePinnedArgs>([&chatId, &delegate](const auto& args) {
              if (args.chatId == chatId) delegate.onUnpinMessage(args.messageId);
            }));
  events.on(message::kEventMessageReactionAdded,
            reading<message::ReactionArgs>([&chatId, &delegate](const auto& args) {
              if (args.chatId == chatId) {
                delegate.onReactionAdded(args.messageId, args.emojiId, args.reactionId);
              }
            }));
  events.on(message::kEventMessageReactionRemoved,
            reading<message::ReactionArgs>([&chatId, &delegate](const auto& args) {
              if (args.chatId == chatId) {
                delegate.onReactionRemoved(args.messageId, args.emojiId, args.reactionId);
              }
            }));
  events.on(message::kEventMessageReactionFromOthers,
            reading<message::ReactionArgs>([&chatId, &delegate](const auto& args) {
              if (args.chatId == chatId) {
                delegate.toggleReactionFromOthers(args.messageId, args.emojiId, args.reactionId,
                                                  args.reactionFrom);
              }
            }));
}

}  // namespace velkor::chat_section
