/*
 * Turns message text into a tree of JSON nodes plus a line count and the lists of mentions and
 * links found on the way. parseText cuts the text into lines, groups them into paragraphs, fenced
 * code and quotes, and hands each paragraph or quote to a fresh InlineParser, which scans it once
 * from left to right and writes into the shared ParsedText. parseSystemLine skips the block step
 * and looks for mentions alone. mentionsKey then reads the collected mentions to tell whether a
 * given chat key is addressed.
 */
#include "messenger/parsed_text.h"

#include <algorithm>

#include "identity.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/chat_key.h"

namespace velkor::standin::messenger {

namespace {

// ASCII only, whatever the locale: a byte of a multi-byte UTF-8 character is never alphanumeric,
// so a mark right after an accented letter still counts as being at a word start.
bool isAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isBase58(char c) { return isAlnum(c) && c != '0' && c != 'O' && c != 'I' && c != 'l'; }
bool isTagChar(char c) { return isAlnum(c) || c == '-' || c == '_'; }

// Inline nodes of one paragraph.
class InlineParser {
 public:
  // Keeps a view of the text and a reference to `out`, so both must outlive run().
  InlineParser(std::string_view text, ParsedText& out, bool mentionsOnly = false)
      : s_(text), out_(out), mentionsOnly_(mentionsOnly) {}

  // The first matcher that accepts wins, so order matters: "***" is tried before "**", or
  // "***a***" would become strong text starting with a stray star. A matcher that returns true
  // must have moved i_ forward, and one that returns false must have changed nothing, since the
  // character then goes to plain_. Call it once per parser, as the nodes are moved out.
  Json run() {
    while (i_ < s_.size()) {
      if (mentionsOnly_ ? mention()
                        : code() || delimited("***", "strong-emph") || delimited("**", "strong") ||
                              delimited("~~", "del") || emph('*') || emph('_') || link() ||
                              mention() || tag()) {
        continue;
      }
      plain_.push_back(s_[i_++]);
    }
    flush();
    return std::move(nodes_);
  }

 private:
  [[nodiscard]] bool wordStart() const { return i_ == 0 || !isAlnum(s_[i_ - 1]); }

  // Closes the run of plain text collected so far. It has to happen before another node is
  // appended, or the text would land behind it; an empty run makes no node.
  void flush() {
    if (plain_.empty()) return;
    nodes_.push_back({{"type", ""}, {"literal", plain_}});
    plain_.clear();
  }
  void add(const char* type, std::string literal) {
    flush();
    nodes_.push_back({{"type", type}, {"literal", std::move(literal)}});
  }

  bool code() {
    if (s_[i_] != '`') return false;
    const auto end = s_.find('`', i_ + 1);
    if (end == std::string_view::npos || end == i_ + 1) return false;
    add("code", std::string(s_.substr(i_ + 1, end - i_ - 1)));
    i_ = end + 1;
    return true;
  }

  // The text between the marks is stored raw and not parsed again, so a mention inside bold text
  // adds nothing to the mentions list. Empty content, or a space just inside either mark, leaves
  // the marks as plain text.
  bool delimited(std::string_view mark, const char* type) {
    if (s_.substr(i_, mark.size()) != mark) return false;
    const std::size_t from = i_ + mark.size();
    const auto end = s_.find(mark, from);
    if (end == std::string_view::npos || end == from || isSpace(s_[from]) || isSpace(s_[end - 1]))
      return false;
    add(type, std::string(s_.substr(from, end - from)));
    i_ = end + mark.size();
    return true;
  }

  bool emph(char mark) {
    if (s_[i_] != mark || !wordStart()) return false;
    const std::size_t from = i_ + 1;
    const auto end = s_.find(mark, from);
    if (end == std::string_view::npos || end == from || isSpace(s_[from]) || isSpace(s_[end - 1]))
      return false;
    // Only the first closing mark is considered. In "_a_b_" it is followed by "b", so the whole
    // stays plain; wordStart likewise protects names such as snake_case.
    if (end + 1 < s_.size() && isAlnum(s_[end + 1])) return false;
    add("emph", std::string(s_.substr(from, end - from)));
    i_ = end + 1;
    return true;
  }

  bool link() {
    if (!wordStart()) return false;
    const auto rest = s_.substr(i_);
    if (!rest.starts_with("https://") && !rest.starts_with("http://")) return false;
    std::size_t end = i_;
    while (end < s_.size() && !isSpace(s_[end])) ++end;
    while (end > i_ && std::string_view(".,;:!?)\"'").find(s_[end - 1]) != std::string_view::npos)
      --end;
    const std::string url(s_.substr(i_, end - i_));
    if (url.find("://") + 3 >= url.size()) return false;
    flush();
    nodes_.push_back({{"type", "link"}, {"literal", url}, {"destination", url}});
    // Links are listed once each in order of first appearance, while every occurrence still gets
    // its own node.
    if (std::find(out_.links.begin(), out_.links.end(), url) == out_.links.end())
      out_.links.push_back(url);
    i_ = end;
    return true;
  }

  // Accepts three forms after the "@", tried in turn while n is 0: a full hex key, the everyone
  // mention and a compressed key. The literal is stored without the "@".
  bool mention() {
    if (s_[i_] != '@' || !wordStart()) return false;
    const auto rest = s_.substr(i_ + 1);
    std::size_t n = 0;
    // 132 characters are "0x" plus 130 hex digits, the 65 bytes of an uncompressed key. The first
    // two skip the hex test because "x" would fail it. A shorter or longer run is no mention.
    if (rest.starts_with("0x04")) {
      while (n < rest.size() && n < 132 && (n < 2 || isHex(rest[n]))) ++n;
      if (n != 132 || (rest.size() > n && isAlnum(rest[n]))) n = 0;
    }
    if (n == 0 && rest.starts_with(kEveryoneMention) &&
        (rest.size() == kEveryoneMention.size() || !isAlnum(rest[kEveryoneMention.size()]))) {
      n = kEveryoneMention.size();
    }
    if (n == 0 && rest.starts_with("z")) {
      std::size_t k = 1;
      while (k < rest.size() && isBase58(rest[k])) ++k;
      if (keys::isCompressedChatKey(rest.substr(0, k))) n = k;
    }
    if (n == 0) return false;
    std::string literal(rest.substr(0, n));
    out_.mentions.push_back(literal);
    add("mention", std::move(literal));
    i_ += 1 + n;
    return true;
  }

  bool tag() {
    // Stricter than wordStart: only the start of the text or white space may come before, so "(#a"
    // holds no tag.
    if (s_[i_] != '#' || (i_ > 0 && !isSpace(s_[i_ - 1]))) return false;
    std::size_t end = i_ + 1;
    while (end < s_.size() && isTagChar(s_[end])) ++end;
    if (end == i_ + 1) return false;
    add("velkor-tag", std::string(s_.substr(i_ + 1, end - i_ - 1)));
    i_ = end;
    return true;
  }

  std::string_view s_;
  ParsedText& out_;
  bool mentionsOnly_;
  std::size_t i_ = 0;
  std::string plain_;
  Json nodes_ = Json::array();
};

// The views point into `text`. A trailing newline yields a last empty line, so "a\n" counts as two
// lines; the `<=` in the loop is what produces it.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}
bool isBlank(std::string_view s) { return trimLeft(s).empty(); }

std::string join(const std::vector<std::string_view>& lines) {
  std::string out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) out.push_back('\n');
    out.append(lines[k]);
  }
  return out;
}

}  // namespace

ParsedText parseText(std::string_view text) {
  ParsedText out;
  if (text.empty()) return out;
  const auto lines = splitLines(text);
  out.lineCount = static_cast<std::int64_t>(lines.size());
  std::vector<std::string_view> paragraph;
  // Must run before any other block is added, to keep nodes in text order. The joined string is a
  // temporary that lives until the whole push_back expression ends, long enough for the parser's
  // view of it.
  const auto endParagraph = [&] {
    if (paragraph.empty()) return;
    out.nodes.push_back(
        {{"type", "paragraph"}, {"children", InlineParser(join(paragraph), out).run()}});
    paragraph.clear();
  };
  for (std::size_t k = 0; k < lines.size();) {
    const auto line = lines[k];
    if (trimLeft(line).starts_with("```")) {
      endParagraph();
      std::vector<std::string_view> body;
      ++k;
      while (k < lines.size() && !trimLeft(lines[k]).starts_with("```")) body.push_back(lines[k++]);
      // Steps over the closing fence; without one, the code block runs to the end of the text.
      if (k < lines.size()) ++k;
      out.nodes.push_back({{"type", "codeblock"}, {"literal", join(body)}});
      continue;
    }
    if (line.starts_with(">")) {
      endParagraph();
      std::vector<std::string_view> quoted;
      while (k < lines.size() && lines[k].starts_with(">")) {
        auto q = lines[k++].substr(1);
        if (q.starts_with(" ")) q.remove_prefix(1);
        quoted.push_back(q);
      }
      // Mentions inside a quote are the quoted person's, not this message's.
      ParsedText scratch;
      // Named because the parser below only views it. Links found in the quote go to `scratch` too
      // and are dropped with it.
      const std::string literal = join(quoted);
      out.nodes.push_back(
          {{"type", "blockquote"},
           {"literal", literal},
           {"children", Json::array({{{"type", "paragraph"},
                                      {"children", InlineParser(literal, scratch).run()}}})}});
      continue;
    }
    if (isBlank(line)) {
      endParagraph();
    } else {
      paragraph.push_back(line);
    }
    ++k;
  }
  endParagraph();
  return out;
}

// Line breaks stay inside the single paragraph, and the links list remains empty.
ParsedText parseSystemLine(std::string_view text) {
  ParsedText out;
  if (text.empty()) return out;
  out.lineCount = static_cast<std::int64_t>(splitLines(text).size());
  out.nodes.push_back({{"type", "paragraph"}, {"children", InlineParser(text, out, true).run()}});
  return out;
}

// Hex and compressed mentions are both parsed and rewritten as "0x…" before comparing, so
// `chatKey` must be in the form toHex0x gives. The everyone mention matches any key; a literal
// that does not parse is passed over.
bool mentionsKey(const ParsedText& parsed, const std::string& chatKey) {
  for (const auto& literal : parsed.mentions) {
    if (literal == kEveryoneMention) return true;
    const auto key = identity::parsePublicKey(literal);
    if (key && keys::toHex0x(*key) == chatKey) return true;
  }
  return false;
}

}  // namespace velkor::standin::messenger
