// A page's web3 provider message on its road to the worker: the provider's
// reading of the request, the task text it becomes, and what the worker reads
// of that text. A request is either refused or reaches the worker whole: the
// task text passes the worker's depth check, names the task's own type and
// reads back to the same request (every number exact); its log form masks
// the password.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/common/json_depth.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "app_service/service/provider/async_tasks/post_message_task_arg.h"
#include "app_service/service/provider/page_request.h"
#include "quiet_logger.h"

namespace {

bool holdsPassword(const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() == "password" && it.value().is_string() && it.value() != "******" &&
          !it.value().get_ref<const std::string&>().empty()) {
        return true;
      }
      if (holdsPassword(it.value())) return true;
    }
  } else if (value.is_array()) {
    for (const auto& element : value) {
      if (holdsPassword(element)) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkor::fuzz::silenceLoggerOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  velkor::provider::PageRequest request = velkor::provider::readPageRequest(text);
  if (!request.refusal.empty()) {
    if (!request.message.is_null()) __builtin_trap();
    return 0;
  }
  velkor::provider::PostMessageTaskArg arg;
  arg.payloadMethod = "eth_sendTransaction";
  arg.requestType = "web3-send-async-read-only";
  arg.message = request.message;
  arg.requestId = 7;
  arg.vptr = 1;
  arg.slot = "postMessageResolved";
  arg.tptr = 2;
  const std::string taskText = velkor::core::encode(arg);
  // The worker drops a text nested past its limit without an answer.
  if (velkor::core::exceedsJsonNesting(taskText)) __builtin_trap();
  velkor::core::TaskHead head;
  try {
    head = velkor::core::readTaskHead(taskText);
  } catch (const velkor::codecs::SerializationError&) {
    __builtin_trap();
  }
  if (head.type != "PostMessageTaskArg:ObjectType" || head.tptr != 2) __builtin_trap();
  std::unique_ptr<velkor::provider::PostMessageTaskArg> read;
  try {
    read = velkor::core::decode<velkor::provider::PostMessageTaskArg>(taskText);
  } catch (const velkor::codecs::SerializationError&) {
    __builtin_trap();
  }
  if (!read || read->message != arg.message || read->requestId != 7 ||
      read->slot != "postMessageResolved") {
    __builtin_trap();
  }
  // The log form never shows a password of the request.
  const std::string masked = velkor::core::maskedTaskText(taskText);
  if (!masked.empty()) {
    const auto shown = nlohmann::ordered_json::parse(masked, nullptr, false);
    if (!shown.is_discarded() && holdsPassword(shown)) __builtin_trap();
  }
  return 0;
}
