#pragma once

#include <string>

#include "backend/rpc_core.h"

// The visual identity of a public key (emoji hash, colour hash, colour id),
// computed by the library. The reply is read as a JSON-RPC reply; a reply that
// does not fit throws the reader's error (codecs::SerializationError). Errors
// inside the reply are left in `error` for the caller.
namespace velkor::backend::visual_identity {

[[nodiscard]] RpcResponse emojiHashOf(const std::string& publicKey);
[[nodiscard]] RpcResponse colorHashOf(const std::string& publicKey);
[[nodiscard]] RpcResponse colorIdOf(const std::string& publicKey);

}  // namespace velkor::backend::visual_identity
