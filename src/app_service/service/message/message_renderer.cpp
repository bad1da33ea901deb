/*
 * Turns a parsed message tree into HTML by appending strings. renderMessageHtml walks the blocks
 * and hands a paragraph's children to renderInlineHtml, which picks the tags by node type and
 * passes mentions and channel tags on to their own functions. Text is escaped once, before any tag
 * is put around it, so the helpers further down take prepared text and must not escape it again.
 * Contact names and decompressed keys come in through MentionLookup and are escaped where they are
 * inserted.
 */
#include "app_service/service/message/message_renderer.h"

#include <exception>
#include <string_view>

#include "codecs/conversion.h"
#include "codecs/message/message_dto.h"
#include "logging/logger.h"
#include "qml_bridge/logic/gui_utilities.h"

namespace velkor::message {

namespace {

const logging::Logger kLog{"messages-service"};

// Builds the result in a second string in one pass, so replacement text is never searched again.
// `from` must not be empty, or `start` would never advance. With pairs of spaces, three spaces
// become two non-breaking ones and one plain space.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(from, start);
    if (at == std::string::npos) break;
    out.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// The literal escaped, with line breaks as <br/> and each pair of spaces as
// two non-breaking ones.
std::string preparedText(const ParsedText& node) {
  // Escaping comes first; done later, it would also escape the <br/> and &nbsp; inserted below.
  std::string text = qml::escape_html(node.literal);
  // "\r\n" goes before "\n"; in the other order each Windows line break would leave a stray "\r"
  // behind.
  replaceAll(text, "\r\n", "<br/>");
  replaceAll(text, "\n", "<br/>");
  replaceAll(text, "  ", "&nbsp;&nbsp;");
  return text;
}

// Does no escaping: `text` must already be fit for HTML.
std::string wrapped(std::string_view open, const std::string& text, std::string_view close) {
  std::string out;
  out.reserve(open.size() + text.size() + close.size());
  out.append(open).append(text).append(close);
  return out;
}

}  // namespace

std::string renderMessageHtml(const std::vector<ParsedText>& parsedText,
                              const std::vector<chat::ChatDto>& communityChats,
                              const MentionLookup& mentions) {
  std::string out;
  // A block of another type adds nothing to the output.
  for (const auto& block : parsedText) {
    if (block.type == "paragraph") {
      out += "<p>";
      for (const auto& child : block.children)
        out += renderInlineHtml(child, communityChats, mentions);
      out += "</p>";
    } else if (block.type == "blockquote") {
      out += wrapped("<blockquote>", preparedText(block), "</blockquote>");
    } else if (block.type == "codeblock") {
      // Code blocks are only escaped, so their line breaks and runs of spaces stay as characters.
      out += wrapped("<code>", qml::escape_html(block.literal), "</code>");
    }
  }
  return out;
}

std::string renderInlineHtml(const ParsedText& node,
                             const std::vector<chat::ChatDto>& communityChats,
                             const MentionLookup& mentions) {
  const std::string text = preparedText(node);
  const std::string& type = node.type;
  if (type.empty()) return text;
  if (type == "emph") return wrapped("<em>", text, "</em>");
  if (type == "strong") return wrapped("<strong>", text, "</strong>");
  if (type == "strong-emph") return wrapped(" <strong><em>", text, "</em></strong> ");
  if (type == "del") return wrapped("<del>", text, "</del>");
  if (type == "code") return wrapped("<code>", text, "</code>");
  // A link shows its destination, not its literal, and gets no anchor here.
  if (type == "link") return qml::escape_html(node.destination);
  if (type == "mention") return renderMentionHtml(text, mentions);
  if (type == "velkor-tag") return renderChannelTagHtml(text, communityChats);
  // An unlisted type keeps its text, set off by spaces, so no words are lost.
  return wrapped(" ", text, " ");
}

std::string renderMentionHtml(const std::string& preparedId, const MentionLookup& mentions) {
  if (common::isSystemMention(preparedId)) {
    // The sum is compared before the choice is made: the id with "@" in front is tested against
    // the everyone mention. Any other system mention shows its id as it stands.
    const std::string name = "@" + preparedId == kEveryoneMention ? "@everyone" : preparedId;
    return wrapped("<a href=\"#\" class=\"mention\">", name, "</a>");
  }
  std::string id = preparedId;
  // A decompressed key comes from outside the text: it is escaped like the rest.
  if (common::isCompressedPubKey(id)) id = qml::escape_html(mentions.decompress(id));
  std::string name;
  try {
    // If the lookup throws, `name` stays empty and the anchor still carries the key, with a bare
    // "@" as its text.
    name = mentions.displayName(id);
  } catch (const std::exception& e) {
    kLog.warn("no contact for a mention", {{"error", e.what()}});
  }
  return "<a href=\"//" + id + "\" class=\"mention\">@" + qml::escape_html(name) + "</a>";
}

std::string renderChannelTagHtml(const std::string& preparedName,
                                 const std::vector<chat::ChatDto>& communityChats) {
  // The chats serve only to decide whether the name is known; the link carries the name, not a
  // chat id.
  for (const auto& chat : communityChats) {
    if (chat.name == preparedName) {
      return "<a href=\"#" + preparedName + "\" class=\"velkor-tag\">#" + preparedName + "</a>";
    }
  }
  return wrapped("<span>#", preparedName, "</span>");
}

}  // namespace velkor::message
