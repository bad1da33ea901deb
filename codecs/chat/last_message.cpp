/*
 * Reads the short message record that a chat carries for its line in the chat list. A field table
 * fills it, with parsedText built element by element through message::toParsedText.
 */
#include "codecs/chat/last_message.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

using codecs::intField;
using codecs::listField;
using codecs::textField;
using Json = nlohmann::ordered_json;

void readContentType(const Json& value, LastMessage& message) {
  message.contentType = common::toContentType(codecs::lenientInt(value));
}

// In the order the backend writes a message's members.
constexpr codecs::LenientField<LastMessage> kFields[] = {
    {"id", textField<&LastMessage::id>},
    {"from", textField<&LastMessage::from>},
    {"parsedText", listField<&LastMessage::parsedText, &message::toParsedText>},
    {"text", textField<&LastMessage::text>},
    {"timestamp", intField<&LastMessage::timestamp>},
    {"contentType", readContentType},
};

}  // namespace

// The chat codec uses this as the reader for "lastMessage", so it runs as part of each chat's own
// table.
LastMessage toLastMessage(const Json& value) {
  LastMessage message;
  codecs::readLenientFields<LastMessage>(value, kFields, message);
  return message;
}

}  // namespace velkor::chat
