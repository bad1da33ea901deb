#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace velkor::standin {

using Json = nlohmann::ordered_json;

// A refusal that travels back to the caller as the reply's error text. A
// chain node's own error keeps its data (a call's revert data) for a page.
class ApiError : public std::runtime_error {
 public:
  explicit ApiError(const std::string& message, int code = -32000, Json data = nullptr)
      : std::runtime_error(message), code_(code), data_(std::move(data)) {}
  [[nodiscard]] int code() const { return code_; }
  [[nodiscard]] const Json& data() const { return data_; }

 private:
  int code_;
  Json data_;
};

[[nodiscard]] inline std::string dump(const Json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
[[nodiscard]] inline std::string errorReply(std::string_view message) {
  return dump(Json{{"error", std::string(message)}});
}
[[nodiscard]] inline std::string okReply() { return dump(Json{{"error", ""}}); }

// Parses a caller's JSON argument; throws ApiError naming the argument.
[[nodiscard]] Json parseArgument(const char* text, std::string_view what);
[[nodiscard]] std::string textMember(const Json& obj, std::string_view key);
[[nodiscard]] std::int64_t intMember(const Json& obj, std::string_view key,
                                     std::int64_t fallback = 0);
[[nodiscard]] std::string requireText(const Json& obj, std::string_view key);

// Overwrites every text inside `value` (member values and keys' values at any
// depth) before it is dropped, for documents that held secrets; leaves null.
void wipeJson(Json& value);

}  // namespace velkor::standin
