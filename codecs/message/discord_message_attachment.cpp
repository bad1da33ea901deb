/*
 * Reads one attachment of an imported Discord message through a table of text fields.
 */
#include "codecs/message/discord_message_attachment.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::textField;

// Keys are matched exactly, case included. A value that is no string, a number as "id" for
// instance, gives an empty text and is not converted.
constexpr codecs::LenientField<DiscordMessageAttachment> kFields[] = {
    {"id", textField<&DiscordMessageAttachment::id>},
    {"url", textField<&DiscordMessageAttachment::fileUrl>},
    {"fileName", textField<&DiscordMessageAttachment::fileName>},
    {"localUrl", textField<&DiscordMessageAttachment::localUrl>},
    {"contentType", textField<&DiscordMessageAttachment::contentType>},
};

}  // namespace

DiscordMessageAttachment toDiscordMessageAttachment(const nlohmann::ordered_json& value) {
  DiscordMessageAttachment attachment;
  codecs::readLenientFields<DiscordMessageAttachment>(value, kFields, attachment);
  return attachment;
}

}  // namespace velkor::message
