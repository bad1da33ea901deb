#include "backend/installations/installations.h"

#include "backend/call_forms.h"

namespace velkor::backend::installations {

RpcResponse getOurInstallations() { return messagingRpc("getOurInstallations"); }

RpcResponse setInstallationName(const std::string& installationId, const std::string& name) {
  return messagingRpc("setInstallationName", installationId, name);
}

RpcResponse syncDevices(const std::string& preferredName, const std::string& image) {
  return messagingRpc("syncDevices", preferredName, image);
}

RpcResponse sendPairInstallation() { return messagingRpc("sendPairInstallation"); }

RpcResponse enableInstallation(const std::string& installationId) {
  return messagingRpc("enableInstallation", installationId);
}

RpcResponse disableInstallation(const std::string& installationId) {
  return messagingRpc("disableInstallation", installationId);
}

}  // namespace velkor::backend::installations
