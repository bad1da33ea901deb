#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codecs/chat/chat_dto.h"
#include "codecs/message/parsed_text.h"

namespace velkor::message {

// What rendering a mention needs from outside: a compressed chat key in full
// form, and the name shown for a key (it may throw when nobody is known).
struct MentionLookup {
  std::function<std::string(const std::string& compressedKey)> decompress;
  std::function<std::string(const std::string& key)> displayName;
};

// A message's text tree as the HTML the screens show. Every text from the
// message or a peer is escaped; the renderer's own tags are p, blockquote,
// code, em, strong, del, br, a (href, class) and span.
[[nodiscard]] std::string renderMessageHtml(const std::vector<ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats,
                                            const MentionLookup& mentions);
[[nodiscard]] std::string renderInlineHtml(const ParsedText& node,
                                           const std::vector<chat::ChatDto>& communityChats,
                                           const MentionLookup& mentions);
// `preparedId` and `preparedName` are already escaped.
[[nodiscard]] std::string renderMentionHtml(const std::string& preparedId,
                                            const MentionLookup& mentions);
[[nodiscard]] std::string renderChannelTagHtml(const std::string& preparedName,
                                               const std::vector<chat::ChatDto>& communityChats);

}  // namespace velkor::message
