#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::provider {

// One dapp request on its way to the backend's provider. The request travels
// as a JSON value (not as a text) so that the task pool's log masking reaches
// the password inside it; `requestId` ties the answer to its request.
struct PostMessageTaskArg : core::QObjectTaskArg {
  std::string payloadMethod;
  std::string requestType;
  nlohmann::ordered_json message;
  std::int64_t requestId = 0;
  static constexpr std::string_view typeName = "PostMessageTaskArg";
  static constexpr auto fields() {
    using P = PostMessageTaskArg;
    return std::tuple{core::field("payloadMethod", &P::payloadMethod),
                      core::field("requestType", &P::requestType),
                      core::field("message", &P::message), core::field("requestId", &P::requestId)};
  }
};

// The task procedure (pool worker): always answers, with the backend's result
// or with a JSON-RPC error object in "result" when the request failed.
void postMessageTask(const std::string& argText);

}  // namespace velkor::provider
