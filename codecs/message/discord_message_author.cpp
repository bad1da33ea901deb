/*
 * Reads the author of an imported Discord message through a key table, giving a default author
 * when the value is not an object.
 */
#include "codecs/message/discord_message_author.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::boolField;
using codecs::textField;

// "isBot" is set by JSON true alone: the string "true" and the number 1 both read as false.
constexpr codecs::LenientField<DiscordMessageAuthor> kFields[] = {
    {"id", textField<&DiscordMessageAuthor::id>},
    {"name", textField<&DiscordMessageAuthor::name>},
    {"nickname", textField<&DiscordMessageAuthor::nickname>},
    {"avatarUrl", textField<&DiscordMessageAuthor::avatarUrl>},
    {"localUrl", textField<&DiscordMessageAuthor::localUrl>},
    {"isBot", boolField<&DiscordMessageAuthor::isBot>},
};

}  // namespace

DiscordMessageAuthor toDiscordMessageAuthor(const nlohmann::ordered_json& value) {
  DiscordMessageAuthor author;
  codecs::readLenientFields<DiscordMessageAuthor>(value, kFields, author);
  return author;
}

}  // namespace velkor::message
