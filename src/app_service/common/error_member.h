#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the "error" member by which a backend reply or a task's answer
// reports its outcome: success only when the member is present and holds
// the empty text. A missing member, null, a value that is no text or a
// reply that is no object is a failure whose text names what came.
namespace velkor::common {

struct ErrorMember {
  bool present = false;  // the reply is an object holding "error"
  bool ok = false;       // ... and that member is the empty text
  // The member's text when it is one; `missingText` when there is no member;
  // a text naming what was received when the member is no text.
  std::string error;
};

[[nodiscard]] ErrorMember readErrorMember(const nlohmann::ordered_json* reply,
                                          std::string_view missingText);
[[nodiscard]] ErrorMember readErrorMember(const std::optional<nlohmann::ordered_json>& reply,
                                          std::string_view missingText);

// The usual text of a reply without "error".
inline constexpr std::string_view kResponseWithoutError = "response doesn't contain \"error\"";

// A short, compact text of a received value for failure texts ("nothing"
// for none).
[[nodiscard]] std::string receivedText(const nlohmann::ordered_json* value);
[[nodiscard]] std::string receivedText(const std::optional<nlohmann::ordered_json>& value);

// The failure text of a task's answer: empty only when "error" is the empty
// text, else that text or one naming what came.
[[nodiscard]] std::string answerError(const nlohmann::ordered_json& answer);

}  // namespace velkor::common
