#pragma once

#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"

namespace velkor::message {

inline constexpr std::string_view kEventMessageDeleted = "messageDeleted";

// The one payload of "messageDeleted", whichever service emits it.
struct MessageDeletedArgs : core::Args {
  std::string chatId;
  std::string messageId;
};

}  // namespace velkor::message
