/*
 * Forwards the settings calls to the backend. The saveSettings overloads all end in the same
 * backend method and differ in the JSON type the value takes.
 */
#include "backend/settings/settings.h"

#include "backend/rpc_call.h"

namespace velkor::backend::settings {

RpcResponse getSettings() { return rpc("settings_getSettings"); }

RpcResponse saveSettings(const std::string& key, const Json& value) {
  return rpc("settings_saveSetting", key, value);
}
RpcResponse saveSettings(const std::string& key, const std::string& value) {
  return rpc("settings_saveSetting", key, value);
}
// Without this overload a string literal would choose the bool one, since a pointer converts to
// bool more readily than to std::string, and "abc" would be saved as true. A null pointer is saved
// as the empty text.
RpcResponse saveSettings(const std::string& key, const char* value) {
  return saveSettings(key, std::string(value == nullptr ? "" : value));
}
RpcResponse saveSettings(const std::string& key, bool value) {
  return rpc("settings_saveSetting", key, value);
}

RpcResponse getSocialLinks() { return rpc("settings_getSocialLinks"); }

RpcResponse addOrReplaceSocialLinks(const Json& socialLinks) {
  return rpc("settings_addOrReplaceSocialLinks", socialLinks);
}

// The method name is written out, not built with prefix().
RpcResponse setUserDuduve(std::int64_t newDuduve) {
  return rpc("zuvoext_setUserDuduve", newDuduve, "");
}

}  // namespace velkor::backend::settings
