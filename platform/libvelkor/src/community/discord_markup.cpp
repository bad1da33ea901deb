/*
 * Turns the Discord markup of exported messages into readable text in two passes. readLines goes
 * first and settles quotes and headings line by line; readInline then walks its result, copying
 * code as written, handing each "<" to a Reader and trying links, underlines and spoilers
 * elsewhere. What a tag becomes goes straight to the output and is not read again, so markup
 * inside a name stays as it is. The pass over whole channels gathers names from all of them first,
 * so a message can name what only another channel knows. Malformed markup is no error: it stays as
 * written.
 */
#include "community/discord_markup.h"

#include <optional>

namespace velkor::standin::community::discord {

namespace {

// Compares plain ASCII ranges, so no locale matters and the bytes of a multi-byte character never
// count as digits.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

bool isHttpUrl(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         url.find_first_of(" \t\n") == std::string_view::npos && url.find("://") + 3 < url.size();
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
    if (text.starts_with("<t:")) return time(text);
    if (text.starts_with("<https://") || text.starts_with("<http://")) return bareUrl(text);
    // "<@&" and "<@!" must be tested before "<@", which would take the "&" or "!" for the start of
    // the id and give the tag up as unreadable.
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
    // "<@!123>" read from 3 has three digits and ">" at 6, which gives the id "123" and the length
    // 7. The size is checked before the character after the digits is looked at, as the text may
    // end there.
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
  // "<t:seconds>" or "<t:seconds:style>"; at most twelve digits of seconds.
  static std::optional<Read> time(std::string_view text) {
    const std::size_t digits = runOf(text, 3, isDigit);
    // Twelve digits fit 64 bits with room to spare, so stoll below cannot throw. The last test
    // makes sure that there is a character at `end` to look at.
    if (digits == 0 || digits > 12 || 3 + digits >= text.size()) return std::nullopt;
    const std::int64_t seconds = std::stoll(std::string(text.substr(3, digits)));
    std::size_t end = 3 + digits;
    char style = 'f';
    if (text[end] == ':') {
      // Both the style letter and a character after it must exist, since the check for ">" below
      // reads that one. In "<t:0:R>" `end` goes from 4 to 6, and the length is 7.
      if (end + 2 >= text.size() ||
          std::string_view("tTdDfFR").find(text[end + 1]) == std::string_view::npos)
        return std::nullopt;
      style = text[end + 1];
      end += 2;
    }
    if (text[end] != '>') return std::nullopt;
    return Read{timeInWords(seconds, style), end + 1};
  }
  // "<https://…>", which only kept Discord from previewing the link.
  static std::optional<Read> bareUrl(std::string_view text) {
    // Blanks and line breaks stop the search too, so a "<" before an address in running text is
    // not paired with a ">" further on.
    const std::size_t end = text.find_first_of("> \n\t");
    if (end == std::string_view::npos || text[end] != '>' || !isHttpUrl(text.substr(1, end - 1)))
      return std::nullopt;
    return Read{std::string(text.substr(1, end - 1)), end + 1};
  }
  static std::optional<Read> emoji(std::string_view text, std::size_t from) {
    const std::size_t name = runOf(text, from, isNameChar);
    // "<:wave:42>" read from 2 has a name of four and its ":" at 6; the id then starts at 7 and
    // the length is 10. The id is only checked and measured, the result being ":wave:".
    if (name == 0 || from + name >= text.size() || text[from + name] != ':') return std::nullopt;
    const auto id = idAt(text, from + name + 1);
    if (!id) return std::nullopt;
    return Read{":" + std::string(text.substr(from, name)) + ":", id->second};
  }

  // Both are references, so the mentions and names must outlive the Reader.
  const std::vector<Person>& mentions_;
  const Names& names_;
};

// The length of code at the start of `text`, fence or span, kept as written; 0 when none.
std::size_t codeAt(std::string_view text) {
  // Tested before the single backtick, which a fence starts with as well. A fence that never
  // closes runs to the end of the text, while a lone backtick counts as one plain character and
  // what follows it is still read.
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
  // front() and back() need a title that is not empty; embedParagraph checks that before it calls.
  const bool plain = title.find('*') != std::string::npos || title.front() == ' ' ||
                     title.back() == ' ' || title.find('\n') != std::string::npos;
  return plain ? title : "**" + title + "**";
}

void addLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  // The break goes before a line, not after it, so the paragraph has none at its start or end.
  text += (text.empty() ? "" : "\n") + line;
}

// Headers ("# ", "## ", "### ") and small print ("-# ") without their marks.
std::string_view withoutHeading(std::string_view line) {
  // Each mark ends in a space, so "#tag" is no heading. One mark at most comes off.
  for (std::string_view mark : {"### ", "## ", "# ", "-# "})
    if (line.starts_with(mark)) return line.substr(mark.size());
  return line;
}

// The lines as the app shows them: outside code fences, a ">>> " quotes the
// line and every one after it, and headings lose their marks (in a quote
// too).
std::string readLines(std::string_view text) {
  std::string out;
  bool inFence = false;
  bool quoting = false;
  std::size_t start = 0;
  // With "<=" the empty line after a closing line break gets its turn too, and an empty text makes
  // one round. The output so keeps as many line breaks as the input.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    std::string shown;
    if (inFence) {
      shown = std::string(line);
    } else {
      if (!quoting && (line.starts_with(">>> ") || line == ">>>")) {
        quoting = true;
        // ">>> " loses four characters, a bare ">>>" its three. Once set, `quoting` stays on to
        // the end of the text.
        line = line.substr(line.size() > 3 ? 4 : 3);
      }
      std::string_view body = line;
      std::string prefix = quoting ? "> " : "";
      if (!quoting && body.starts_with("> ")) {
        prefix = "> ";
        body = body.substr(2);
      }
      shown = prefix + std::string(withoutHeading(body));
    }
    // The state changes only after the line was shown: the line opening a fence is still read as a
    // normal one, the line closing it is kept as written. A line that holds both flips it twice
    // and leaves it as it was.
    for (std::size_t at = line.find("```"); at != std::string_view::npos;
         at = line.find("```", at + 3))
      inFence = !inFence;
    out += shown;
    if (end < text.size()) out.push_back('\n');
    start = end + 1;
  }
  return out;
}

// The end of the run that closes with `mark` after `from`; npos when none
// closes it or nothing is between.
std::size_t closing(std::string_view text, std::size_t from, std::string_view mark) {
  const std::size_t end = text.find(mark, from);
  // Nothing between the marks counts as not closed, so "||||" is no spoiler and stays as written.
  return end == from ? std::string_view::npos : end;
}

}  // namespace

std::string timeInWords(std::int64_t seconds, char style) {
  static const char* kMonths[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
  // Day 0, 1 January 1970, was a Thursday, so the list starts there for days % 7.
  static const char* kDays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                "Monday",   "Tuesday", "Wednesday"};
  // Both divisions round towards zero, which suits seconds from zero up; the tags read above hold
  // digits only, so theirs are never negative. 90061 is day 1 and 3661 seconds into it, 01:01:01.
  const std::int64_t days = seconds / 86400;
  const std::int64_t inDay = seconds % 86400;
  // The civil date of a day count (Howard Hinnant's days_from_civil, reversed).
  const std::int64_t z = days + 719468;
  // Years here begin in March, which puts a leap day last. For seconds 0, z is 719468, era 4, doe
  // 135080, yoe 369, doy 306 and mp 10. That gives day 1 and month 1, and as January and February
  // belong to the next civil year, 369 + 1600 + 1 = 1970.
  const std::int64_t era = z / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  const auto twoDigits = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::string clock = twoDigits(inDay / 3600) + ":" + twoDigits(inDay / 60 % 60);
  const std::string date =
      std::to_string(day) + " " + kMonths[month - 1] + " " + std::to_string(year);
  switch (style) {
    case 't':
      return clock + " UTC";
    case 'T':
      return clock + ":" + twoDigits(inDay % 60) + " UTC";
    case 'd':
    case 'D':
      return date;
    case 'F':
      return std::string(kDays[days % 7]) + ", " + date + ", " + clock + " UTC";
    default:
      return date + ", " + clock + " UTC";
  }
}

Names namesIn(const std::vector<Channel>& channels) {
  Names names;
  for (const Channel& c : channels) {
    // emplace and insert keep what is there, so for an id met twice the name from the earlier
    // channel stands.
    names.channels.emplace(c.id, c.name);
    names.people.insert(c.people.begin(), c.people.end());
    names.roles.insert(c.roles.begin(), c.roles.end());
  }
  return names;
}

namespace {

std::string readInline(std::string_view text, const Reader& reader);

// A run of Discord's own inline markup at the start of `rest`: a masked link,
// an underline or a spoiler, read with what it holds.
std::optional<Read> markedRun(std::string_view rest, const Reader& reader) {
  if (rest.starts_with("||")) {
    const std::size_t end = closing(rest, 2, "||");
    if (end == std::string_view::npos) return std::nullopt;
    return Read{"[spoiler: " + readInline(rest.substr(2, end - 2), reader) + "]", end + 2};
  }
  if (rest.starts_with("__")) {
    const std::size_t end = closing(rest, 2, "__");
    // Unlike a spoiler, an underline may not cross a line break.
    if (end == std::string_view::npos ||
        rest.substr(2, end - 2).find('\n') != std::string_view::npos)
      return std::nullopt;
    return Read{readInline(rest.substr(2, end - 2), reader), end + 2};
  }
  if (rest.starts_with("[")) {
    const std::size_t close = rest.find("](");
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    const std::string_view label = rest.substr(1, close - 1);
    // Brackets in the label would mean that this "[" is not the one belonging to the "](" found;
    // it is then copied, and a later "[" gets its own try.
    if (label.find_first_of("[]\n") != std::string_view::npos) return std::nullopt;
    std::size_t from = close + 2;
    const bool angled = from < rest.size() && rest[from] == '<';
    const std::size_t end = rest.find(angled ? ">)" : ")", from);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view url =
        rest.substr(from + (angled ? 1 : 0), end - from - (angled ? 1 : 0));
    if (!isHttpUrl(url)) return std::nullopt;
    const std::string shown = readInline(label, reader);
    const std::size_t length = end + (angled ? 2 : 1);
    // A label that is the address itself would only show it twice.
    if (shown == url) return Read{std::string(url), length};
    return Read{shown + " (" + std::string(url) + ")", length};
  }
  return std::nullopt;
}

std::string readInline(std::string_view text, const Reader& reader) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    // Code comes first, so nothing inside it is taken for markup. Each branch moves `i` on by at
    // least one, which ends the loop.
    if (const std::size_t code = codeAt(rest); code > 0) {
      out.append(rest.substr(0, code));
      i += code;
    } else if (const auto read = rest.front() == '<' ? reader.at(rest) : markedRun(rest, reader)) {
      out += read->text;
      i += read->length;
    } else {
      // Only this one character is given up; the next one is tried afresh.
      out.push_back(text[i++]);
    }
  }
  return out;
}

}  // namespace

std::string readMarkup(std::string_view text, const std::vector<Person>& mentions,
                       const Names& names) {
  const Reader reader(mentions, names);
  return readInline(readLines(text), reader);
}

void readMarkup(std::vector<Channel>& channels) {
  // Gathered from all channels before any message is read, threads included.
  const Names names = namesIn(channels);
  std::map<std::string, std::string> threads;  // by id, each its own name
  for (const Channel& c : channels)
    if (c.isThread()) threads.emplace(c.id, c.ownName.empty() ? c.name : c.ownName);
  for (Channel& c : channels) {
    if (!c.fromChatExporter) continue;
    for (Message& m : c.messages) {
      // A notice that already ends in the thread's name is kept; the one written below ends so
      // too.
      if (const auto thread = threads.find(m.thread);
          thread != threads.end() && !m.notice.ends_with(": " + thread->second)) {
        // The last choice is a temporary, so the whole expression makes a new string, which the
        // const reference keeps alive.
        const std::string& who = !m.author.nickname.empty() ? m.author.nickname
                                 : !m.author.name.empty()   ? m.author.name
                                                            : std::string("Someone");
        m.notice = who + " started a thread: " + thread->second;
      }
      m.shownContent = readMarkup(m.content, m.mentions, names);
      for (Embed& e : m.embeds) {
        // Embeds are overwritten, while a message's content stays beside its shownContent. A
        // second call would therefore read words in embeds that were read already.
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
  // An empty url is found at 0 in any content, so it adds no line.
  if (content.find(embed.url) == std::string::npos) addLine(paragraph, embed.url);
  addLine(paragraph, embed.description);
  // With one of the two missing, name + value is just the other, without a stray ": "; with both
  // missing it is empty and addLine drops it.
  for (const auto& [name, value] : embed.fields)
    addLine(paragraph, name.empty() || value.empty() ? name + value : name + ": " + value);
  addLine(paragraph, embed.footer);
  return paragraph;
}

}  // namespace velkor::standin::community::discord
