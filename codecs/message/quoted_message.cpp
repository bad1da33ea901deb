/*
 * Reads the quoted part of a reply from JSON, passing the text nodes to toParsedText and the
 * Discord part to toDiscordMessage.
 */
#include "codecs/message/quoted_message.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

// Needs its own reader because the value goes through two steps, first to an integer and then to
// the enumeration, which the plain field readers do not do.
void readContentType(const nlohmann::ordered_json& value, QuotedMessage& quoted) {
  quoted.contentType = common::toContentType(codecs::lenientInt(value));
}

constexpr codecs::LenientField<QuotedMessage> kFields[] = {
    {"from", codecs::textField<&QuotedMessage::from>},
    {"text", codecs::textField<&QuotedMessage::text>},
    {"parsedText", codecs::listField<&QuotedMessage::parsedText, &toParsedText>},
    {"contentType", readContentType},
    {"deleted", codecs::boolField<&QuotedMessage::deleted>},
    {"discordMessage", codecs::recordField<&QuotedMessage::discordMessage, &toDiscordMessage>},
};

}  // namespace

QuotedMessage toQuotedMessage(const nlohmann::ordered_json& value) {
  QuotedMessage quoted;
  codecs::readLenientFields<QuotedMessage>(value, kFields, quoted);
  return quoted;
}

}  // namespace velkor::message
