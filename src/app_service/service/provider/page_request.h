#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace velkor::provider {

// A page's request text as the provider takes it: the parsed request, or the
// reason it is refused (empty when it was read).
struct PageRequest {
  nlohmann::ordered_json message;
  std::string_view refusal;
};

// Reads a request text from a page. Its depth is checked before anything
// recurses into it (the parser here, the task's writer and reader later on a
// worker); the task text wraps the request in one more object, so the request
// may nest one level less than any task text.
[[nodiscard]] PageRequest readPageRequest(std::string_view text);

}  // namespace velkor::provider
