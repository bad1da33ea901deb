#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::community_tokens {

// The failure text of a task answer: empty only when "error" is the empty
// text. A missing, null or non-text "error" is a failure naming what came.
[[nodiscard]] inline std::string answerError(const nlohmann::ordered_json& answer) {
  if (!answer.is_object()) return "the answer is no object: " + answer.dump();
  const auto it = answer.find("error");
  if (it == answer.end()) return "the answer carries no \"error\"";
  if (!it->is_string()) return "the answer's \"error\" is no text: " + it->dump();
  return it->get<std::string>();
}

}  // namespace velkor::community_tokens
