#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::devices {

// Argument of the loading of this profile's installations.
struct AsyncLoadDevicesTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncLoadDevicesTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// Task procedure (pool worker): answers the backend's reply as an
// RpcResponse text; when the call fails, a reply whose error holds the
// failure, so that the service can report it.
void loadDevicesTask(const std::string& argText);

}  // namespace velkor::devices
