#include "app/modules/main/chat_section/last_message_line.h"

#include <cstddef>
#include <string_view>

#include "codecs/message/message_dto.h"

namespace velkor::chat_section {

namespace {

// More than the widest row shows; the screen elides the rest.
constexpr std::size_t kMostBytes = 240;

// The code point that starts at `at` (advanced past it); a broken sequence
// reads as its first byte.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
  if (at + length > text.size()) {
    ++at;
    return lead;
  }
  char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(at + i) & 0x3F);
  at += length;
  return point;
}

bool isBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool isRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFE) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF);
}

// A person's name as the screens set one in running text (Utils.isolatedName):
// without direction controls, and in an isolate when it had some or runs
// right to left, so that it cannot reorder the words around it.
std::string isolatedName(std::string_view name) {
  std::string kept;
  bool isolate = false;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t start = at;
    const char32_t c = nextCodePoint(name, at);
    if (isBidiControl(c)) {
      isolate = true;
      continue;
    }
    isolate = isolate || isRightToLeft(c);
    kept.append(name.substr(start, at - start));
  }
  return isolate && !kept.empty() ? "\u2068" + kept + "\u2069" : kept;
}

class LineWriter {
 public:
  // `systemLine`: a line the chat writes itself names people as running
  // text does, without "@", and the user as "You" (or "you" past the start).
  LineWriter(const NameOf& nameOf, std::string_view myPubKey, bool systemLine)
      : nameOf_(nameOf), myPubKey_(myPubKey), systemLine_(systemLine) {}

  void node(const message::ParsedText& node) {
    if (full()) return;
    if (node.type == "mention" && systemLine_) {
      words(node.literal != myPubKey_ ? isolatedName(nameOf_(node.literal))
            : line_.empty()           ? "You"
                                      : "you");
    } else if (node.type == "mention") {
      const bool everyone = "@" + node.literal == message::kEveryoneMention;
      words("@" + (everyone ? std::string("everyone") : isolatedName(nameOf_(node.literal))));
    } else if (node.type == "velkor-tag") {
      words("#" + node.literal);
    } else if (node.type == "link") {
      words(node.destination.empty() ? node.literal : node.destination);
    } else if (node.children.empty()) {
      words(node.literal);
    } else {
      for (const message::ParsedText& child : node.children) this->node(child);
    }
  }

  void block(const message::ParsedText& block) {
    gap();
    node(block);
  }

  // Runs of white space, line breaks included, become one space.
  void words(std::string_view text) {
    for (const char c : text) {
      if (full()) return;
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        gap();
      } else {
        if (pendingGap_ && !line_.empty()) line_ += ' ';
        pendingGap_ = false;
        line_ += c;
      }
    }
  }

  void gap() { pendingGap_ = true; }

  [[nodiscard]] std::string take() {
    if (line_.size() > kMostBytes) {
      std::size_t end = kMostBytes;
      // Never inside a character: back to the start of the one cut.
      while (end > 0 && (static_cast<unsigned char>(line_[end]) & 0xC0) == 0x80) --end;
      line_.resize(end);
    }
    return std::move(line_);
  }

 private:
  [[nodiscard]] bool full() const { return line_.size() > kMostBytes; }

  const NameOf& nameOf_;
  std::string_view myPubKey_;
  bool systemLine_;
  std::string line_;
  bool pendingGap_ = false;
};

}  // namespace

ChatSectionItem::LastMessageLine lastMessageLine(const chat::LastMessage& message,
                                                 std::string_view myPubKey, const NameOf& nameOf) {
  ChatSectionItem::LastMessageLine line;
  if (message.id.empty()) return line;
  LineWriter writer(nameOf, myPubKey,
                    message.contentType == common::ContentType::SystemMessageGroup);
  if (message.parsedText.empty()) {
    writer.words(message.text);
  } else {
    for (const message::ParsedText& block : message.parsedText) writer.block(block);
  }
  line.text = writer.take();
  line.contentType = message.contentType;
  line.fromMe = !message.from.empty() && message.from == myPubKey;
  line.senderName = message.from.empty() ? std::string() : nameOf(message.from);
  return line;
}

}  // namespace velkor::chat_section
