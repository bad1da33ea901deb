#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "backend/rpc_call.h"
#include "codecs/uint256.h"

// Small building blocks shared by the wrapper modules, on top of rpc() and
// params(): messaging method names, the password form, ordered parameter
// objects and the exact text forms of 256-bit quantities.
namespace velkor::backend {

// The name of a messaging JSON-RPC method: "zuvoext_" + name (or "zuvo_" + name
// without the extension flag).
[[nodiscard]] std::string prefix(std::string_view methodName, bool extension = true);

// The one password form sent to the backend: "0x" + 64 hex digits of the
// keccak-256 digest of the password's bytes (lower case unless told otherwise).
[[nodiscard]] std::string hashPassword(std::string_view password, bool lowerCase = true);

// rpc() of a messaging method: "zuvoext_" + shortName.
template <typename... Args>
[[nodiscard]] RpcResponse messagingRpc(std::string_view shortName, Args&&... args) {
  return callPrivateRPC(prefix(shortName), params(std::forward<Args>(args)...));
}

// A JSON object whose members keep the order they are listed in.
[[nodiscard]] Json object(std::initializer_list<std::pair<std::string_view, Json>> members);

// "0x" and the lower-case hexadecimal digits without leading zeros ("0x0"
// for zero): the quantity form of block numbers and amounts.
[[nodiscard]] std::string hexQuantity(const codecs::UInt256& value);

// Parses a JSON text handed in by a caller (tags, token criteria, requests);
// malformed text throws nlohmann's parse error before anything is sent.
[[nodiscard]] Json parseArgument(std::string_view text);

}  // namespace velkor::backend
