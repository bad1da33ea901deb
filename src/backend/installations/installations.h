#pragma once

#include <string>

#include "backend/rpc_core.h"

// Calls of the installations module: the profile's paired devices.
namespace velkor::backend::installations {

[[nodiscard]] RpcResponse getOurInstallations();
[[nodiscard]] RpcResponse setInstallationName(const std::string& installationId,
                                              const std::string& name);
// [preferred name, second text]; the devices service sends "" as the second.
[[nodiscard]] RpcResponse syncDevices(const std::string& preferredName,
                                      const std::string& image = "");
[[nodiscard]] RpcResponse sendPairInstallation();
[[nodiscard]] RpcResponse enableInstallation(const std::string& installationId);
[[nodiscard]] RpcResponse disableInstallation(const std::string& installationId);

}  // namespace velkor::backend::installations
