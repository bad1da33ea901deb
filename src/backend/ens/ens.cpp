#include "backend/ens/ens.h"

#include "backend/call_forms.h"
#include "backend/rpc_call.h"

namespace velkor::backend::ens {

RpcResponse getEnsUsernames() { return rpc("ens_getEnsUsernames"); }
RpcResponse add(std::int64_t chainId, const std::string& username) {
  return rpc("ens_add", chainId, username);
}
RpcResponse remove(std::int64_t chainId, const std::string& username) {
  return rpc("ens_remove", chainId, username);
}
RpcResponse getRegistrarAddress(std::int64_t chainId) {
  return rpc("ens_getRegistrarAddress", chainId);
}
RpcResponse resolver(std::int64_t chainId, const std::string& username) {
  return rpc("ens_resolver", chainId, username);
}
RpcResponse ownerOf(std::int64_t chainId, const std::string& username) {
  return rpc("ens_ownerOf", chainId, username);
}
RpcResponse publicKeyOf(std::int64_t chainId, const std::string& username) {
  return rpc("ens_publicKeyOf", chainId, username);
}
RpcResponse addressOf(std::int64_t chainId, const std::string& username) {
  return rpc("ens_addressOf", chainId, username);
}
RpcResponse expireAt(std::int64_t chainId, const std::string& username) {
  return rpc("ens_expireAt", chainId, username);
}
RpcResponse resourceURL(std::int64_t chainId, const std::string& username) {
  return rpc("ens_resourceURL", chainId, username);
}

RpcResponse registerEstimate(std::int64_t chainId, const Json& txData, const std::string& username,
                             const std::string& publicKey) {
  return rpc("ens_registerEstimate", chainId, txData, username, publicKey);
}
RpcResponse registerEns(std::int64_t chainId, const Json& txData, const std::string& password,
                        const std::string& username, const std::string& publicKey) {
  return rpc("ens_register", chainId, txData, hashPassword(password), username, publicKey);
}
RpcResponse releaseEstimate(std::int64_t chainId, const Json& txData, const std::string& username) {
  return rpc("ens_releaseEstimate", chainId, txData, username);
}
RpcResponse release(std::int64_t chainId, const Json& txData, const std::string& password,
                    const std::string& username) {
  return rpc("ens_release", chainId, txData, hashPassword(password), username);
}
RpcResponse setPubKeyEstimate(std::int64_t chainId, const Json& txData, const std::string& username,
                              const std::string& publicKey) {
  return rpc("ens_setPubKeyEstimate", chainId, txData, username, publicKey);
}
RpcResponse setPubKey(std::int64_t chainId, const Json& txData, const std::string& password,
                      const std::string& username, const std::string& publicKey) {
  return rpc("ens_setPubKey", chainId, txData, hashPassword(password), username, publicKey);
}

}  // namespace velkor::backend::ens
