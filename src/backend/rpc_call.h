#pragma once

#include <string_view>
#include <utility>

#include "backend/rpc_core.h"

// How a JSON-RPC wrapper is declared: one line per backend method, the
// parameters in order, each turned into its JSON form (texts as strings,
// integers as integers, flags as booleans, lists as arrays, JSON values as
// they are):
//
//   RpcResponse deleteAccount(const std::string& address) {
//     return rpc("accounts_deleteAccount", address);
//   }
//   RpcResponse setDisplayName(const std::string& name) {
//     return rpc(prefix("setDisplayName"), name);
//   }
//
// A method with quirks builds its own objects first and passes them as Json;
// a method with a chain id in the envelope calls callPrivateRPCWithChainId.
namespace velkor::backend {

// The positional "params" array of the given values.
template <typename... Args>
[[nodiscard]] Json params(Args&&... args) {
  Json array = Json::array();
  (array.push_back(Json(std::forward<Args>(args))), ...);
  return array;
}

// callPrivateRPC with the params array of the given values.
template <typename... Args>
[[nodiscard]] RpcResponse rpc(std::string_view method, Args&&... args) {
  return callPrivateRPC(method, params(std::forward<Args>(args)...));
}

}  // namespace velkor::backend
