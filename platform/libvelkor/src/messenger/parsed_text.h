#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json_util.h"

// The structure of a message text as the app renders it: blocks split at
// blank lines ("paragraph", "blockquote" for lines starting with ">",
// "codeblock" between ``` fences) and, inside paragraphs, inline nodes: plain
// text (empty type), "code", "strong", "emph", "strong-emph", "del", "link"
// (with "destination"), "mention" (literal without "@": "0x04…", "zQ3sh…" or
// "0x00001" for everyone) and "velkor-tag" (a "#channel", literal without "#").
namespace velkor::standin::messenger {

inline constexpr std::string_view kEveryoneMention = "0x00001";

struct ParsedText {
  Json nodes = Json::array();
  std::vector<std::string> links;
  std::int64_t lineCount = 0;
  // Literals of the mentions in paragraphs, in order.
  std::vector<std::string> mentions;
};

[[nodiscard]] ParsedText parseText(std::string_view text);

// A system line (who did what in a group, a notice of an imported channel):
// one paragraph of its mentions and, as written, everything else, so that a
// name holding "_", "*" or "`" shows as the person typed it.
[[nodiscard]] ParsedText parseSystemLine(std::string_view text);

// Whether the mentions name `chatKey` ("0x04…") or everyone.
[[nodiscard]] bool mentionsKey(const ParsedText& parsed, const std::string& chatKey);

}  // namespace velkor::standin::messenger
