#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::devices {

// Argument of the receiving side of local pairing. The connection string
// carries the transfer's one-time secret (masked in logged task texts).
struct AsyncInputConnectionStringArg : core::QObjectTaskArg {
  std::string connectionString;
  std::string configJSON;

  static constexpr std::string_view typeName = "AsyncInputConnectionStringArg";
  static constexpr auto fields() {
    using A = AsyncInputConnectionStringArg;
    return std::tuple{core::field("connectionString", &A::connectionString),
                      core::field("configJSON", &A::configJSON)};
  }
};

// Task procedure (pool worker): receives the profile, holding the worker for
// the whole transfer, and answers the library's text ({"error": ...}).
void inputConnectionStringTask(const std::string& argText);

}  // namespace velkor::devices
