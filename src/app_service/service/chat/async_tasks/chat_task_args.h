#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::chat {

inline constexpr std::string_view kChannelGroupsSlot = "onAsyncGetChannelGroupsResponse";

// Loads every channel group at start; answers the chat service's object.
struct AsyncGetChannelGroupsTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncGetChannelGroupsTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// On a worker: answers {"channelGroups": the backend's map of groups}, or
// {"error": the reason} when the backend call fails, so the service always
// hears back.
void asyncGetChannelGroupsTask(const std::string& argText);

}  // namespace velkor::chat
