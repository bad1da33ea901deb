#pragma once

#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"

namespace velkor::message {

struct MessageDeletedArgs;

inline constexpr core::Event<MessageDeletedArgs> kEventMessageDeleted{"messageDeleted"};

// The one payload of "messageDeleted", whichever service emits it.
struct MessageDeletedArgs : core::Args {
  std::string chatId;
  std::string messageId;
};

}  // namespace velkor::message
