/*
 * Removes from an INI text the lines whose values Qt would decode with its binary stream reader.
 * readIniLine cuts the text into logical lines, unescapedElements decodes each value into its list
 * elements, and isStreamed tests how each element begins. The finder returns byte ranges, which
 * the remover cuts out, repeating until a search finds none. The file function wraps both and must
 * run before Qt opens the file. Line splitting and unescaping have to follow Qt's rules, or a
 * value could be read differently here than there.
 */
#include "app/global/settings_file_guard.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "logging/logger.h"

namespace velkor::global {

namespace {

const logging::Logger kLog{"velkor-app"};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The characters at which readIniLine has to decide something; it runs over all others without
// looking closer.
bool isSpecial(char c) {
  return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line as Qt's INI reader splits the text: a line may continue
// after a backslash or inside quotes; ';' at the start of a line opens a
// comment, elsewhere (outside quotes) it ends the line.
struct IniLine {
  std::size_t start = 0;
  std::size_t length = 0;
  std::ptrdiff_t equals = -1;
};

// Reads the line at pos and leaves pos at its end; false means no line is left. For "a=1\nb=2" the
// first call gives start 0, length 3, equals 1 and pos 3, and the next call skips the newline. All
// positions index the whole text, not the line.
bool readIniLine(std::string_view data, std::size_t& pos, IniLine& line) {
  const std::size_t size = data.size();
  bool inQuotes = false;
  line.equals = -1;
  line.start = pos;
  while (line.start < size && isSpace(data[line.start])) ++line.start;
  std::size_t i = line.start;
  while (i < size) {
    char ch = data[i];
    bool atEnd = false;
    while (!isSpecial(ch)) {
      if (++i == size) {
        atEnd = true;
        break;
      }
      ch = data[i];
    }
    if (atEnd) break;
    ++i;
    if (ch == '=') {
      // Only the first "=" outside quotes separates key from value; later ones belong to the
      // value.
      if (!inQuotes && line.equals == -1) line.equals = static_cast<std::ptrdiff_t>(i - 1);
    } else if (ch == '\n' || ch == '\r') {
      if (i == line.start + 1) {
        ++line.start;
      } else if (!inQuotes) {
        // Steps back so that pos rests on the line end, which the next call skips as leading
        // space. Inside quotes a line end is ordinary content, so an unclosed quote runs on to the
        // end of the text.
        --i;
        break;
      }
    } else if (ch == '\\') {
      if (i < size) {
        // The escaped character is consumed unseen, so an escaped quote does not toggle inQuotes
        // and an escaped line end continues the line. CR LF counts as one line end.
        const char escaped = data[i++];
        if (i < size) {
          const char next = data[i];
          if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
        }
      }
    } else if (ch == '"') {
      inQuotes = !inQuotes;
    } else {  // ';'
      if (i == line.start + 1) {
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < size && isSpace(data[i])) ++i;
        // The comment is left behind and the same call goes on with the line after it: ";x\na=1"
        // yields a line starting at 3.
        line.start = i;
      } else if (!inQuotes) {
        // Leaves pos on the ";" so that the next call meets it at the start of a line and skips it
        // as a comment.
        --i;
        break;
      }
    }
  }
  pos = i;
  line.length = i - line.start;
  return line.length > 0;
}

using Text = std::u16string;

// The first `limit` characters stay even if they are spaces, which protects spaces that were
// escaped or quoted.
void chopTrailingSpaces(Text& text, std::size_t limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value's elements after Qt's unescaping: quotes, backslash escapes
// (named, hex and octal ones; a code beyond 16 bits keeps its low 16 bits),
// and commas outside quotes, which make the value a list.
std::vector<Text> unescapedElements(std::string_view str, std::size_t from, std::size_t to) {
  static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                         {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                         {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  std::vector<Text> elements;
  Text current;
  bool inQuoted = false;
  bool currentQuoted = false;
  std::size_t i = from;
  const auto skipSpaces = [&] {
    while (i < to && (str[i] == ' ' || str[i] == '\t')) ++i;
  };
  skipSpaces();
  // Length of the part of current that trimming must not touch. With `a\x20` followed by plain
  // spaces it is 2, so the escaped space stays and the plain ones go.
  std::size_t chopLimit = 0;
  while (i < to) {
    const char ch = str[i];
    if (ch == '\\') {
      ++i;
      if (i >= to) break;
      const char code = str[i++];
      bool named = false;
      for (const auto& escape : kEscapes) {
        if (code == escape[0]) {
          current.push_back(static_cast<char16_t>(static_cast<unsigned char>(escape[1])));
          named = true;
          break;
        }
      }
      if (named) {
        chopLimit = current.size();
        continue;
      }
      if (code == 'x' && i < to && hexValue(str[i]) >= 0) {
        std::uint32_t value = 0;
        // Takes as many hex digits as follow, not just two. `\x40Variant(` stops at "V" and gives
        // "@Variant(", which a search of the raw text would miss. Excess high bits fall away:
        // `\x10040` also gives 0x40.
        while (i < to && hexValue(str[i]) >= 0) {
          value = (value << 4) + static_cast<std::uint32_t>(hexValue(str[i]));
          ++i;
        }
        current.push_back(static_cast<char16_t>(value & 0xFFFFu));
      } else if (code >= '0' && code <= '7') {
        std::uint32_t value = static_cast<std::uint32_t>(code - '0');
        while (i < to && str[i] >= '0' && str[i] <= '7') {
          value = (value << 3) + static_cast<std::uint32_t>(str[i] - '0');
          ++i;
        }
        current.push_back(static_cast<char16_t>(value & 0xFFFFu));
      } else if (code == '\n' || code == '\r') {
        // A continued line adds no character to the value. Any other unknown escape code vanishes
        // together with its backslash.
        if (i < to && (str[i] == '\n' || str[i] == '\r') && str[i] != code) ++i;
      }
      chopLimit = current.size();
    } else if (ch == '"') {
      ++i;
      currentQuoted = true;
      inQuoted = !inQuoted;
      if (!inQuoted) {
        skipSpaces();
        chopLimit = current.size();
      }
    } else if (ch == ',' && !inQuoted) {
      if (!currentQuoted) chopTrailingSpaces(current, chopLimit);
      elements.push_back(std::move(current));
      // A moved-from string has unspecified content, so it is cleared before the next element is
      // collected.
      current.clear();
      currentQuoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
    } else {
      // Starts one past i because a comma inside quotes also arrives here and must be taken as
      // text.
      std::size_t j = i + 1;
      while (j < to && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
      for (std::size_t k = i; k < j; ++k) {
        // Bytes are widened one by one without decoding UTF-8, which is enough for comparing with
        // ASCII prefixes.
        current.push_back(static_cast<char16_t>(static_cast<unsigned char>(str[k])));
      }
      i = j;
    }
  }
  if (!currentQuoted) chopTrailingSpaces(current, chopLimit);
  elements.push_back(std::move(current));
  return elements;
}

bool startsWith(const Text& text, std::u16string_view prefix) {
  return std::u16string_view(text).substr(0, prefix.size()) == prefix;
}

// Decoded with the binary stream reader: "@Variant(" and "@DateTime(" (Qt
// also wants a closing ')'; any such start is dropped).
bool isStreamed(const Text& element) {
  return startsWith(element, u"@Variant(") || startsWith(element, u"@DateTime(");
}

}  // namespace

std::vector<StreamedSettingsValue> findStreamedSettingsValues(std::string_view text) {
  std::vector<StreamedSettingsValue> found;
  // A UTF-8 byte order mark would otherwise count as the start of the first line and hide a "["
  // there.
  std::size_t pos = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  IniLine line;
  while (readIniLine(text, pos, line)) {
    if (text[line.start] == '[' || line.equals < 0) continue;
    const auto valueStart = static_cast<std::size_t>(line.equals) + 1;
    for (const Text& element : unescapedElements(text, valueStart, line.start + line.length)) {
      if (isStreamed(element)) {
        found.push_back({line.start, line.start + line.length});
        // One entry per line, however many elements match, keeps the ranges ascending and apart,
        // as the cutting loop needs.
        break;
      }
    }
  }
  return found;
}

std::string withoutStreamedSettingsValues(std::string_view text) {
  std::string out(text);
  // Taking a line out may join what stood around it into a new line; look
  // again until nothing is found (each round takes at least one byte out).
  while (true) {
    const auto found = findStreamedSettingsValues(out);
    if (found.empty()) return out;
    std::string kept;
    kept.reserve(out.size());
    std::size_t from = 0;
    for (const auto& value : found) {
      // Copies the gap before each range. In "a=1\nb=@Variant()\nc=2" the range is 4 to 16,
      // leaving "a=1\n\nc=2"; the line end itself stays.
      kept.append(out, from, value.begin - from);
      from = value.end;
    }
    kept.append(out, from, std::string::npos);
    out = std::move(kept);
  }
}

std::size_t dropStreamedSettingsValues(const std::string& filePath) {
  // Binary mode keeps CR LF pairs and byte positions exactly as they are on disk.
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return 0;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  const std::size_t count = findStreamedSettingsValues(text).size();
  // With nothing to drop, the file is not rewritten.
  if (count == 0) return 0;
  kLog.warn("settings file holds values the app never writes; dropped them",
            {{"file", filePath}, {"count", count}});
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out << withoutStreamedSettingsValues(text);
  return count;
}

}  // namespace velkor::global
