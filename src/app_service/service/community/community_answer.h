#pragma once

#include <string>

#include "app_service/service/community/community_log.h"

namespace velkor::community {

// The failure text of a task answer: empty only when "error" is the empty
// text. A missing, null or non-text "error" is a failure naming what came back.
inline std::string answerError(const Json& answer) {
  if (answer.is_object()) {
    const auto it = answer.find("error");
    if (it != answer.end() && it->is_string()) return it->get<std::string>();
  }
  return "no error text in the answer: " + answer.dump();
}

}  // namespace velkor::community
