/*
 * Flattens a chat's newest message into the single line of plain text its row shows.
 * lastMessageLine feeds the parsed blocks, or the raw text when there are none, to a LineWriter,
 * which walks the nodes depth first and joins their words with single spaces. It stops taking
 * input just past the byte limit. take() then trims the line and hands the text over, so it has to
 * be the last call.
 */
#include "app/modules/main/chat_section/last_message_line.h"

#include <cstddef>
#include <string_view>

#include "codecs/message/message_dto.h"
#include "qml_bridge/text/isolated_name.h"

namespace velkor::chat_section {

namespace {

// More than the widest row shows; the screen elides the rest.
constexpr std::size_t kMostBytes = 240;

class LineWriter {
 public:
  // `systemLine`: a line the chat writes itself names people as running
  // text does, without "@", and the user as "You" (or "you" past the start).
  LineWriter(const NameOf& nameOf, std::string_view myPubKey, bool systemLine)
      : nameOf_(nameOf), myPubKey_(myPubKey), systemLine_(systemLine) {}

  void node(const message::ParsedText& node) {
    if (full()) return;
    if (node.type == "mention" && systemLine_) {
      words(node.literal != myPubKey_ ? text::isolatedName(nameOf_(node.literal))
            : line_.empty()           ? "You"
                                      : "you");
    } else if (node.type == "mention") {
      const bool everyone = "@" + node.literal == message::kEveryoneMention;
      words("@" + (everyone ? std::string("everyone") : text::isolatedName(nameOf_(node.literal))));
    } else if (node.type == "velkor-tag") {
      words("#" + node.literal);
    } else if (node.type == "link") {
      words(node.destination.empty() ? node.literal : node.destination);
    } else if (node.children.empty()) {
      words(node.literal);
    } else {
      // A node with children is written through them alone; its own literal is not used.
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
        // The space is written only once a further character arrives, so gaps at either end vanish
        // and several in a row count as one.
        if (pendingGap_ && !line_.empty()) line_ += ' ';
        pendingGap_ = false;
        line_ += c;
      }
    }
  }

  void gap() { pendingGap_ = true; }

  [[nodiscard]] std::string take() {
    if (line_.size() > kMostBytes) {
      // line_[240] is the first byte to go, and it exists because the size is above 240. If it is
      // the second byte of a two-byte character, the loop stops at 239 and that character is
      // dropped whole.
      std::size_t end = kMostBytes;
      // Never inside a character: back to the start of the one cut.
      while (end > 0 && (static_cast<unsigned char>(line_[end]) & 0xC0) == 0x80) --end;
      line_.resize(end);
    }
    return std::move(line_);
  }

 private:
  // Turns true at 241 bytes, one more than is kept: take() needs the extra byte to tell whether
  // the cut falls inside a character.
  [[nodiscard]] bool full() const { return line_.size() > kMostBytes; }

  // A reference, like the view of the key below it, so both must outlive the writer.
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
  // Without the first test, an empty sender would match an empty key and count as the user.
  line.fromMe = !message.from.empty() && message.from == myPubKey;
  line.senderName = message.from.empty() ? std::string() : nameOf(message.from);
  return line;
}

}  // namespace velkor::chat_section
