#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "backend/rpc_exception.h"
#include "codecs/rpc_error.h"
#include "codecs/rpc_response.h"

// The JSON-RPC road to the backend: every backend method reached through the
// library's CallPrivateRPC goes through here. Calls block the calling thread
// and keep no state, so they run on the GUI thread and on pool workers alike.
namespace velkor::backend {

using Json = nlohmann::ordered_json;
using RpcResponse = codecs::RpcResponse;
using RpcError = codecs::RpcError;

// Sends {"jsonrpc":"2.0","method":<method>,"params":<params>} and returns the
// decoded reply, whose error is then always absent. Every failure (blocked
// database, library, unreadable reply, an error in the reply) is logged under
// "rpc" and thrown as RpcException.
[[nodiscard]] RpcResponse callPrivateRPC(std::string_view method,
                                         const Json& params = Json::array());

// The same with "chainId" between "method" and "params"; only the two raw
// chain queries use it.
[[nodiscard]] RpcResponse callPrivateRPCWithChainId(std::string_view method, std::int64_t chainId,
                                                    const Json& params);

// Sends a built request; the method name only serves the log lines and errors.
[[nodiscard]] RpcResponse makePrivateRpcCall(std::string_view method, const Json& request);

// Steps after the library answered: decodes the reply strictly (only
// "jsonrpc", "result", "id", "error"); an unreadable reply or an error in it
// is logged and thrown as RpcException.
[[nodiscard]] RpcResponse decodePrivateRpcReply(std::string_view method, const std::string& reply);

// Hands a request text to the library unchanged and returns the reply text
// unchanged: no database-block test, no logging, no decoding (node console).
[[nodiscard]] std::string callPrivateRPCRaw(const std::string& request);

// Moves the key files of an account to a new folder. The library's answer is
// ignored; a failure of the call is logged and thrown as RpcException.
void migrateKeyStoreDir(const std::string& accountJson, const std::string& password,
                        const std::string& currentDir, const std::string& newDir);

// The backend's own words for a failure, to show a person: the message of
// an error in the reply, else the failure's text.
[[nodiscard]] std::string reasonOf(const std::string& failure);
[[nodiscard]] std::string reasonOf(const std::exception& e);

// The text form of an error for log lines and error texts:
// "RpcError(\n    code: <code>,\n    message: <message>,\n    ]".
[[nodiscard]] std::string toText(const RpcError& error);

}  // namespace velkor::backend
