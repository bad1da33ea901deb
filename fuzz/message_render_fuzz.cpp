// Message text as the screens get it: the backend's parsing into the text
// tree (mentions, links, markdown), the tree read into records, and the
// message service's renderer writing HTML. Checks: every tag in the output is
// one of the renderer's own (p, blockquote, code, em, strong, del, br, a with
// href and class, span), attribute values carry no quote or angle bracket,
// and no angle bracket stands outside a tag - whatever the text, the names
// of mentioned people or the names of channels hold.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/message/message_renderer.h"
#include "messenger/parsed_text.h"
#include "qml_bridge/logic/gui_utilities.h"

// The bridge escapes with Qt's toHtmlEscaped on the text up to its first NUL.
namespace velkor::qml {
std::string escape_html(std::string_view text) {
  return QString::fromUtf8(std::string(text).c_str()).toHtmlEscaped().toUtf8().toStdString();
}
}  // namespace velkor::qml

namespace {

bool isAllowedTag(std::string_view tag) {
  // `tag` is what stands between '<' and '>'.
  static constexpr std::string_view kPlain[] = {
      "p",      "/p",      "blockquote", "/blockquote", "code", "/code", "em",   "/em",
      "strong", "/strong", "del",        "/del",        "br/",  "/a",    "span", "/span"};
  for (const auto plain : kPlain) {
    if (tag == plain) return true;
  }
  if (!tag.starts_with("a href=\"")) return false;
  std::string_view rest = tag.substr(8);
  const std::size_t hrefEnd = rest.find('"');
  if (hrefEnd == std::string_view::npos) return false;
  rest.remove_prefix(hrefEnd + 1);
  return rest == " class=\"mention\"" || rest == " class=\"velkor-tag\"";
}

void checkHtml(const std::string& html) {
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '>') __builtin_trap();  // a bracket outside any tag
    if (c != '<') {
      ++i;
      continue;
    }
    const std::size_t close = html.find('>', i + 1);
    if (close == std::string::npos) __builtin_trap();
    const std::string_view tag(html.data() + i + 1, close - i - 1);
    if (tag.find('<') != std::string_view::npos || !isAllowedTag(tag)) __builtin_trap();
    i = close + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = velkor::standin::messenger::parseText(text);
  std::vector<velkor::message::ParsedText> blocks;
  if (parsed.nodes.is_array()) {
    for (const auto& node : parsed.nodes) blocks.push_back(velkor::message::toParsedText(node));
  }
  // Names from peers: a contact's display name and channel names carry markup
  // of their own; one channel is named by the text itself.
  std::vector<velkor::chat::ChatDto> chats(2);
  chats[0].name = "general";
  chats[1].name = std::string(text.substr(0, 32));
  const velkor::message::MentionLookup mentions{
      [](const std::string& key) { return "0x04<b>\"" + key + "\"</b>"; },
      [text](const std::string& key) {
        if (key.size() % 3 == 0) throw std::runtime_error("no contact");
        return "<script>x</script>\"'&" + std::string(text.substr(0, 16));
      }};
  checkHtml(velkor::message::renderMessageHtml(blocks, chats, mentions));
  return 0;
}
