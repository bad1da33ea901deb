#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// JSON texts from outside (a node's replies, an export's files) read within
// a nesting limit: copying, writing and comparing a document recurse once
// per level, and each level the parser builds costs memory, so a deeper text
// is refused while it is parsed, before its deeper levels are built.
namespace velkor::chain {

// As deep as a page's request may nest; no reply or export comes close.
inline constexpr int kMaxJsonNesting = 256;

class NestingTooDeep : public std::runtime_error {
 public:
  NestingTooDeep()
      : std::runtime_error("nests deeper than " + std::to_string(kMaxJsonNesting) + " levels") {}
};

// The document of `text`, or a discarded value when it is no JSON; throws
// NestingTooDeep when its arrays and objects nest deeper than the limit.
[[nodiscard]] nlohmann::ordered_json parseWithinNesting(std::string_view text);

}  // namespace velkor::chain
