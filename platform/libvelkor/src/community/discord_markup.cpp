#include "community/discord_markup.h"

#include <optional>

namespace velkor::standin::community::discord {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// The length of the run of characters from `at` that `ok` takes.
template <typename Ok>
std::size_t runOf(std::string_view text, std::size_t at, Ok ok) {
  std::size_t end = at;
  while (end < text.size() && ok(text[end])) ++end;
  return end - at;
}

std::string nameOf(const std::map<std::string, std::string>& names, const std::string& id,
                   const char* unknown) {
  const auto it = names.find(id);
  return it != names.end() ? it->second : unknown;
}

// One "<…>" of Discord's at the start of `text`: what it reads as and its length.
struct Read {
  std::string text;
  std::size_t length = 0;
};

class Reader {
 public:
  Reader(const std::vector<Person>& mentions, const Names& names)
      : mentions_(mentions), names_(names) {}

  [[nodiscard]] std::optional<Read> at(std::string_view text) const {
    if (text.starts_with("<@&")) return named(text, 3, '@', names_.roles, "deleted-role");
    if (text.starts_with("<@!")) return person(text, 3);
    if (text.starts_with("<@")) return person(text, 2);
    if (text.starts_with("<#")) return named(text, 2, '#', names_.channels, "deleted-channel");
    if (text.starts_with("<a:")) return emoji(text, 3);
    if (text.starts_with("<:")) return emoji(text, 2);
    return std::nullopt;
  }

 private:
  // The id of digits from `from` up to ">", and the length up to and with it.
  static std::optional<std::pair<std::string, std::size_t>> idAt(std::string_view text,
                                                                 std::size_t from) {
    const std::size_t digits = runOf(text, from, isDigit);
    if (digits == 0 || from + digits >= text.size() || text[from + digits] != '>')
      return std::nullopt;
    return std::pair{std::string(text.substr(from, digits)), from + digits + 1};
  }
  std::optional<Read> person(std::string_view text, std::size_t from) const {
    const auto id = idAt(text, from);
    if (!id) return std::nullopt;
    for (const Person& p : mentions_)
      if (p.id == id->first) return Read{"@" + p.name, id->second};
    return Read{"@" + nameOf(names_.people, id->first, "Unknown"), id->second};
  }
  static std::optional<Read> named(std::string_view text, std::size_t from, char mark,
                                   const std::map<std::string, std::string>& names,
                                   const char* unknown) {
    const auto id = idAt(text, from);
    if (!id) return std::nullopt;
    return Read{mark + nameOf(names, id->first, unknown), id->second};
  }
  static std::optional<Read> emoji(std::string_view text, std::size_t from) {
    const std::size_t name = runOf(text, from, isNameChar);
    if (name == 0 || from + name >= text.size() || text[from + name] != ':') return std::nullopt;
    const auto id = idAt(text, from + name + 1);
    if (!id) return std::nullopt;
    return Read{":" + std::string(text.substr(from, name)) + ":", id->second};
  }

  const std::vector<Person>& mentions_;
  const Names& names_;
};

// The length of code at the start of `text`, fence or span, kept as written; 0 when none.
std::size_t codeAt(std::string_view text) {
  if (text.starts_with("```")) {
    const auto end = text.find("```", 3);
    return end == std::string_view::npos ? text.size() : end + 3;
  }
  if (text.starts_with("`")) {
    const auto end = text.find('`', 1);
    return end == std::string_view::npos ? 1 : end + 1;
  }
  return 0;
}

// An embed's title in bold, where its own marks cannot undo that.
std::string boldTitle(const std::string& title) {
  const bool plain = title.find('*') != std::string::npos || title.front() == ' ' ||
                     title.back() == ' ' || title.find('\n') != std::string::npos;
  return plain ? title : "**" + title + "**";
}

void addLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  text += (text.empty() ? "" : "\n") + line;
}

}  // namespace

Names namesIn(const std::vector<Channel>& channels) {
  Names names;
  for (const Channel& c : channels) {
    names.channels.emplace(c.id, c.name);
    names.people.insert(c.people.begin(), c.people.end());
    names.roles.insert(c.roles.begin(), c.roles.end());
  }
  return names;
}

std::string readMarkup(std::string_view text, const std::vector<Person>& mentions,
                       const Names& names) {
  const Reader reader(mentions, names);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (const std::size_t code = codeAt(rest); code > 0) {
      out.append(rest.substr(0, code));
      i += code;
    } else if (const auto read = rest.front() == '<' ? reader.at(rest) : std::nullopt) {
      out += read->text;
      i += read->length;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

void readMarkup(std::vector<Channel>& channels) {
  const Names names = namesIn(channels);
  for (Channel& c : channels) {
    if (!c.fromChatExporter) continue;
    for (Message& m : c.messages) {
      m.shownContent = readMarkup(m.content, m.mentions, names);
      for (Embed& e : m.embeds) {
        e.description = readMarkup(e.description, m.mentions, names);
        for (auto& [name, value] : e.fields) value = readMarkup(value, m.mentions, names);
      }
    }
  }
}

std::string embedParagraph(const Embed& embed, const std::string& content) {
  std::string paragraph;
  addLine(paragraph, embed.author);
  if (!embed.title.empty()) addLine(paragraph, boldTitle(embed.title));
  if (content.find(embed.url) == std::string::npos) addLine(paragraph, embed.url);
  addLine(paragraph, embed.description);
  for (const auto& [name, value] : embed.fields)
    addLine(paragraph, name.empty() || value.empty() ? name + value : name + ": " + value);
  addLine(paragraph, embed.footer);
  return paragraph;
}

}  // namespace velkor::standin::community::discord
