#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "community/discord_export.h"

// Discord's own markup in exported words, read as Discord showed it: a
// person, channel or role named by id becomes its name, a custom emoji its
// ":name:". Spoilers, quotes and the rest of the markdown stay as written,
// and so does anything inside code.
namespace velkor::standin::community::discord {

// What ids name across an import.
struct Names {
  std::map<std::string, std::string> people;
  std::map<std::string, std::string> roles;
  std::map<std::string, std::string> channels;
};

[[nodiscard]] Names namesIn(const std::vector<Channel>& channels);

// `text` with "<@id>", "<@!id>", "<#id>", "<@&id>", "<:name:id>" and
// "<a:name:id>" read; `mentions` are those the message names, which
// come before what `names` knows.
[[nodiscard]] std::string readMarkup(std::string_view text, const std::vector<Person>& mentions,
                                     const Names& names);

// Every message's shownContent, and its embeds' words, read so.
void readMarkup(std::vector<Channel>& channels);

// An embed as a paragraph: its author, its title in bold, its link unless
// `content` shows it already, its description, a "name: value" line per
// field and its footer; a missing part leaves no line.
[[nodiscard]] std::string embedParagraph(const Embed& embed, const std::string& content);

}  // namespace velkor::standin::community::discord
