#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "community/discord_export.h"

// Discord's own markup in exported words, read as Discord showed it, in
// the markup the app speaks: a person, channel or role named by id becomes
// its name, a custom emoji its ":name:", a time ("<t:…>") a date in words
// (UTC), a masked link "text (url)", a "<url>" the bare url, a ">>>" quote a
// quote on every line, headers and "-#" lines plain lines, "__underline__"
// its words and a "||spoiler||" words marked as one. Bold, italics, strikes,
// code and "> " quotes stay as written (the app reads them), and so does
// anything inside code.
namespace velkor::standin::community::discord {

// What ids name across an import.
struct Names {
  std::map<std::string, std::string> people;
  std::map<std::string, std::string> roles;
  std::map<std::string, std::string> channels;
};

[[nodiscard]] Names namesIn(const std::vector<Channel>& channels);

// `text` read so; `mentions` are those the message names, which come
// before what `names` knows.
[[nodiscard]] std::string readMarkup(std::string_view text, const std::vector<Person>& mentions,
                                     const Names& names);

// Every message's shownContent, and its embeds' words, read so; a thread's
// notice names the thread where the import holds it.
void readMarkup(std::vector<Channel>& channels);

// A "<t:seconds>" or "<t:seconds:style>" time in words, in UTC, as Discord's
// styles show it (t, T, d, D, f, F; R, which counts from now, as f).
[[nodiscard]] std::string timeInWords(std::int64_t seconds, char style);

// An embed as a paragraph: its author, its title in bold, its link unless
// `content` shows it already, its description, a "name: value" line per
// field and its footer; a missing part leaves no line.
[[nodiscard]] std::string embedParagraph(const Embed& embed, const std::string& content);

}  // namespace velkor::standin::community::discord
