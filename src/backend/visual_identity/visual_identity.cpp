/*
 * Passes a public key straight to the library's own functions instead of through callPrivateRPC,
 * so an error in the reply does not become an RpcException and callers must test `error` before
 * they use the result.
 */
#include "backend/visual_identity/visual_identity.h"

#include "backend/bindings/libvelkor.h"

namespace velkor::backend::visual_identity {

RpcResponse emojiHashOf(const std::string& publicKey) {
  return codecs::readRpcResponse(libvelkor::emojiHash(publicKey));
}

RpcResponse colorHashOf(const std::string& publicKey) {
  return codecs::readRpcResponse(libvelkor::colorHash(publicKey));
}

RpcResponse colorIdOf(const std::string& publicKey) {
  return codecs::readRpcResponse(libvelkor::colorID(publicKey));
}

}  // namespace velkor::backend::visual_identity
