#include "backend/rpc_core.h"

#include "backend/bindings/libvelkor.h"
#include "backend/database_block.h"
#include "logging/logger.h"

namespace velkor::backend {
namespace {

const logging::Logger logger{"rpc"};

std::string messageOf(const std::exception& e, std::string_view fallback) {
  const std::string text = e.what();
  return text.empty() ? std::string(fallback) : text;
}

std::string replyErrorText(std::string_view method, const RpcError& error) {
  std::string text = "\nvelkor-backend error [methodName:";
  text += method;
  text += ", code:";
  text += std::to_string(error.code);
  text += ", message:";
  text += error.message;
  text += " ]\n";
  return text;
}

// Every failure of a call ends here: one ERROR line, then RpcException.
[[noreturn]] void fail(const std::string& method, const std::string& message,
                       std::optional<std::int64_t> code = std::nullopt) {
  logger.error("error doing rpc request", {{"methodName", method}, {"exception", message}});
  throw RpcException(message, method, code);
}

}  // namespace

RpcResponse callPrivateRPC(std::string_view method, const Json& params) {
  Json request = Json::object();
  request["jsonrpc"] = "2.0";
  request["method"] = method;
  request["params"] = params;
  return makePrivateRpcCall(method, request);
}

RpcResponse callPrivateRPCWithChainId(std::string_view method, std::int64_t chainId,
                                      const Json& params) {
  Json request = Json::object();
  request["jsonrpc"] = "2.0";
  request["method"] = method;
  request["chainId"] = chainId;
  request["params"] = params;
  return makePrivateRpcCall(method, request);
}

RpcResponse makePrivateRpcCall(std::string_view method, const Json& request) {
  const std::string methodName(method);
  if (databaseBlockedForMigration()) {
    logger.debug("DB blocked due to profile migration, unable to proceed with the rpc call",
                 {{"rpc_method", methodName}});
    throw RpcException("db closed due to profile migration", methodName);
  }
  std::string reply;
  try {
    logger.debug("NewBE_callPrivateRPC", {{"rpc_method", methodName}});
    reply = libvelkor::callPrivateRPC(request.dump());
  } catch (const std::exception& e) {
    fail(methodName, messageOf(e, "the backend call failed"));
  } catch (...) {
    fail(methodName, "the backend call failed with an unknown error");
  }
  return decodePrivateRpcReply(methodName, reply);
}

RpcResponse decodePrivateRpcReply(std::string_view method, const std::string& reply) {
  const std::string methodName(method);
  RpcResponse response;
  try {
    response = codecs::readRpcResponse(reply);
  } catch (const std::exception& e) {
    fail(methodName, messageOf(e, "the backend reply could not be read"));
  } catch (...) {
    fail(methodName, "the backend reply could not be read");
  }
  if (response.error) {
    const std::string text = replyErrorText(methodName, *response.error);
    logger.error("rpc response error", {{"err", text}});
    fail(methodName, text, response.error->code);
  }
  return response;
}

std::string callPrivateRPCRaw(const std::string& request) {
  return libvelkor::callPrivateRPC(request);
}

void migrateKeyStoreDir(const std::string& accountJson, const std::string& password,
                        const std::string& currentDir, const std::string& newDir) {
  try {
    // The answer carries nothing the caller needs.
    (void)libvelkor::migrateKeyStoreDir(accountJson, password, currentDir, newDir);
  } catch (const std::exception& e) {
    const std::string text = messageOf(e, "migrating the key store failed");
    logger.error("error migrating keystore dir", {{"account", accountJson}, {"exception", text}});
    throw RpcException(text);
  }
}

std::string reasonOf(const std::exception& e) { return reasonOf(std::string(e.what())); }

std::string reasonOf(const std::string& text) {
  constexpr std::string_view kMessage = ", message:";
  constexpr std::string_view kEnd = " ]\n";
  const auto at = text.find(kMessage);
  if (at == std::string::npos || !text.ends_with(kEnd)) return text;
  const auto start = at + kMessage.size();
  return text.substr(start, text.size() - kEnd.size() - start);
}

std::string toText(const RpcError& error) {
  std::string text = "RpcError(\n    code: ";
  text += std::to_string(error.code);
  text += ",\n    message: ";
  text += error.message;
  text += ",\n    ]";
  return text;
}

}  // namespace velkor::backend
