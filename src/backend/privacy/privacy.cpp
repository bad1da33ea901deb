#include "backend/privacy/privacy.h"

#include "backend/bindings/libvelkor.h"
#include "backend/call_forms.h"
#include "backend/library_call.h"
#include "backend/rpc_call.h"

namespace velkor::backend::privacy {

RpcResponse changeDatabaseHashedPassword(const std::string& keyUid,
                                         const std::string& currentHashedPassword,
                                         const std::string& newHashedPassword) {
  return libraryResponse(
      libvelkor::changeDatabasePassword(keyUid, currentHashedPassword, newHashedPassword));
}

RpcResponse changeDatabasePassword(const std::string& keyUid, const std::string& currentPassword,
                                   const std::string& newPassword) {
  const std::string currentHash = hashPassword(currentPassword);
  const std::string newHash = hashPassword(newPassword);
  return changeDatabaseHashedPassword(keyUid, currentHash, newHash);
}

RpcResponse getLinkPreviewWhitelist() { return rpc(prefix("getLinkPreviewWhitelist")); }

}  // namespace velkor::backend::privacy
