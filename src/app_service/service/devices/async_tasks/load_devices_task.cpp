/*
 * Asks the backend for this profile's installations and sends the reply, or an error reply, to the
 * service as text.
 */
#include "app_service/service/devices/async_tasks/load_devices_task.h"

#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "backend/installations/installations.h"
#include "backend/rpc_exception.h"
#include "codecs/rpc_response.h"

namespace velkor::devices {

void loadDevicesTask(const std::string& argText) {
  const auto arg = core::decode<AsyncLoadDevicesTaskArg>(argText);
  if (arg == nullptr) return;
  codecs::RpcResponse response;
  try {
    // The RPC handler stands before the general one to keep the backend's error code; failures
    // without a code get 0.
    response = backend::installations::getOurInstallations();
  } catch (const backend::RpcException& e) {
    response = {};
    response.error = codecs::RpcError{e.code().value_or(0), e.what()};
  } catch (const std::exception& e) {
    response = {};
    response.error = codecs::RpcError{0, e.what()};
  }
  core::finish(*arg, codecs::writeRpcResponse(response));
}

}  // namespace velkor::devices
