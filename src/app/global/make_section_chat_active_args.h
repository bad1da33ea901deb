#pragma once

#include "app/core/notifications/notification_args.h"

namespace velkor::global {

// Payload of "makeSectionChatActive" (section, chat, message): one record for
// every emitter and listener, defined by the notifications manager that was
// its first sender.
using core::kMakeSectionChatActive;
using core::MakeSectionChatActiveArgs;

}  // namespace velkor::global
