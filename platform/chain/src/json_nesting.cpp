#include "velkor_chain/json_nesting.h"

namespace velkor::chain {

namespace {

// Throws NestingTooDeep when the text's arrays and objects nest deeper than
// the limit, in one pass over it; brackets inside strings do not count. A
// text that is no JSON passes here and is refused by the parser.
void checkNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > kMaxJsonNesting) throw NestingTooDeep();
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
}

}  // namespace

nlohmann::ordered_json parseWithinNesting(std::string_view text) {
  // Checked first, then parsed without a callback: the parser's callback
  // form costs time that grows with the square of a container's entries.
  checkNesting(text);
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace velkor::chain
