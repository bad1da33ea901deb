#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::mailservers {

// Asks the backend for a chat's older history; answers the history-node
// service's "mailserverSynced" slot.
struct RequestMoreMessagesTaskArg : core::QObjectTaskArg {
  std::string chatId;
  static constexpr std::string_view typeName = "RequestMoreMessagesTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chatId", &RequestMoreMessagesTaskArg::chatId)};
  }
};

// Asks the backend to fill message gaps of a chat; never answers.
struct FillGapsTaskArg : core::QObjectTaskArg {
  std::string chatId;
  std::vector<std::string> messageIds;
  static constexpr std::string_view typeName = "FillGapsTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chatId", &FillGapsTaskArg::chatId),
                      core::field("messageIds", &FillGapsTaskArg::messageIds)};
  }
};

// The task procedures; each takes the argument's JSON text (pool worker).
void requestMoreMessagesTask(const std::string& argText);
void fillGapsTask(const std::string& argText);

}  // namespace velkor::mailservers
