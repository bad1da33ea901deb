#include "codecs/rpc_response.h"

#include <utility>

#include "codecs/json_text_writer.h"

namespace velkor::codecs {

std::optional<RpcError> readRpcError(std::string_view text) {
  return decode<std::optional<RpcError>>(text);
}

nlohmann::ordered_json toJson(const RpcError& error) {
  nlohmann::ordered_json out(nlohmann::ordered_json::value_t::object);
  out["code"] = error.code;
  out["message"] = error.message;
  return out;
}

nlohmann::ordered_json toJson(const std::optional<RpcError>& error) {
  return error ? toJson(*error) : nlohmann::ordered_json(nullptr);
}

RpcResponse readRpcResponse(std::string_view text, ReaderOptions options) {
  return decode<RpcResponse>(text, options);
}

nlohmann::ordered_json readJsonValue(std::string_view text) {
  return decode<nlohmann::ordered_json>(text);
}

nlohmann::ordered_json toJson(const RpcResponse& response) {
  nlohmann::ordered_json out(nlohmann::ordered_json::value_t::object);
  out["jsonrpc"] = response.jsonrpc;
  out["result"] = response.result ? *response.result : nlohmann::ordered_json(nullptr);
  out["id"] = response.id;
  out["error"] = toJson(response.error);
  return out;
}

nlohmann::ordered_json toJson(RpcResponse&& response) {
  nlohmann::ordered_json out(nlohmann::ordered_json::value_t::object);
  out["jsonrpc"] = std::move(response.jsonrpc);
  out["result"] = response.result ? std::move(*response.result) : nlohmann::ordered_json(nullptr);
  out["id"] = response.id;
  out["error"] = toJson(response.error);
  return out;
}

std::string writeRpcResponse(const RpcResponse& response) {
  std::string out;
  out.append("{\"jsonrpc\":");
  appendJsonString(out, response.jsonrpc);
  out.append(",\"result\":");
  if (response.result) {
    appendJsonText(out, *response.result);
  } else {
    out.append("null");
  }
  out.append(",\"id\":");
  out.append(std::to_string(response.id));
  out.append(",\"error\":");
  appendJsonText(out, toJson(response.error));
  out.push_back('}');
  return out;
}

}  // namespace velkor::codecs
