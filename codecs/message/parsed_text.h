#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace velkor::message {

// One node of a message's text tree. The top level holds block nodes
// ("paragraph", "blockquote", "codeblock"), their children inline nodes (""
// for plain text, "emph", "strong", "mention", "link", ...). A "mention"
// node's `literal` holds the mentioned id.
struct ParsedText {
  std::string type;
  std::string literal;
  std::string destination;
  std::vector<ParsedText> children;

  friend bool operator==(const ParsedText&, const ParsedText&) = default;
};

// Reads a node and its subtree; a "children" that is not an array gives none.
[[nodiscard]] ParsedText toParsedText(const nlohmann::ordered_json& value);

}  // namespace velkor::message
