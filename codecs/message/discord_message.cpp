/*
 * Reads an imported Discord message by handing its key table to readLenientFields, which calls one
 * reader for each known member. The author and the attachments go on to their own record readers.
 */
#include "codecs/message/discord_message.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::textField;

constexpr codecs::LenientField<DiscordMessage> kFields[] = {
    {"id", textField<&DiscordMessage::id>},
    {"type", textField<&DiscordMessage::type>},
    {"timestamp", textField<&DiscordMessage::timestamp>},
    {"timestampEdited", textField<&DiscordMessage::timestampEdited>},
    {"content", textField<&DiscordMessage::content>},
    {"author", codecs::recordField<&DiscordMessage::author, &toDiscordMessageAuthor>},
    {"attachments", codecs::listField<&DiscordMessage::attachments, &toDiscordMessageAttachment>},
};

}  // namespace

// A missing key leaves its field empty, and an attachment element of the wrong kind still adds an
// entry with empty fields.
DiscordMessage toDiscordMessage(const nlohmann::ordered_json& value) {
  DiscordMessage message;
  codecs::readLenientFields<DiscordMessage>(value, kFields, message);
  return message;
}

}  // namespace velkor::message
