#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

// Calls of the settings module: the profile's settings record, single
// settings by key, the social links and the online-duduve choice. The
// notification settings are in notifications.h. Every call sends one
// JSON-RPC method and returns the reply unchanged; failures are RpcException.
namespace velkor::backend::settings {

[[nodiscard]] RpcResponse getSettings();

// "settings_saveSetting" [key, value]: the value as it is, as a JSON string or
// as a JSON boolean. A text "true" stays a string.
[[nodiscard]] RpcResponse saveSettings(const std::string& key, const Json& value);
[[nodiscard]] RpcResponse saveSettings(const std::string& key, const std::string& value);
[[nodiscard]] RpcResponse saveSettings(const std::string& key, const char* value);
[[nodiscard]] RpcResponse saveSettings(const std::string& key, bool value);

[[nodiscard]] RpcResponse getSocialLinks();
// The links as the social-link writer made them (a JSON array).
[[nodiscard]] RpcResponse addOrReplaceSocialLinks(const Json& socialLinks);

// "zuvoext_setUserDuduve" [duduve, ""]: always two params, the second empty.
[[nodiscard]] RpcResponse setUserDuduve(std::int64_t newDuduve);

}  // namespace velkor::backend::settings
