/*
 * Reads a chat message from JSON and answers questions about the mentions in its text. Reading
 * runs through one key table whose entries either convert a plain value or pass it to a nested
 * record's reader. The mention tests work later on the parsedText tree this filled, not on the raw
 * text, and share one walk that differs only in the callback given to it.
 */
#include "codecs/message/message_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::boolField;
using codecs::intField;
using codecs::listField;
using codecs::recordField;
using codecs::textField;
using Json = nlohmann::ordered_json;

// A value that is no integer is converted as number 0, whereas a missing key never gets here and
// leaves the field at Unknown.
void readContentType(const Json& value, MessageDto& message) {
  message.contentType = common::toContentType(codecs::lenientInt(value));
}

// The order of entries affects speed, not the result: the search for each member starts after the
// last match, so it is best kept close to the order in which members arrive.
constexpr codecs::LenientField<MessageDto> kFields[] = {
    {"id", textField<&MessageDto::id>},
    {"communityId", textField<&MessageDto::communityId>},
    {"from", textField<&MessageDto::from>},
    {"alias", textField<&MessageDto::alias>},
    {"seen", boolField<&MessageDto::seen>},
    {"outgoingDuduve", textField<&MessageDto::outgoingDuduve>},
    {"quotedMessage", recordField<&MessageDto::quotedMessage, &toQuotedMessage>},
    {"discordMessage", recordField<&MessageDto::discordMessage, &toDiscordMessage>},
    {"rtl", boolField<&MessageDto::rtl>},
    {"parsedText", listField<&MessageDto::parsedText, &toParsedText>},
    {"lineCount", intField<&MessageDto::lineCount>},
    {"text", textField<&MessageDto::text>},
    {"chatId", textField<&MessageDto::chatId>},
    {"localChatId", textField<&MessageDto::localChatId>},
    {"clock", intField<&MessageDto::clock>},
    {"replace", textField<&MessageDto::replace>},
    {"responseTo", textField<&MessageDto::responseTo>},
    {"ensName", textField<&MessageDto::ensName>},
    {"sticker", recordField<&MessageDto::sticker, &toSticker>},
    {"image", textField<&MessageDto::image>},
    {"albumId", textField<&MessageDto::albumId>},
    {"albumImagesCount", intField<&MessageDto::albumImagesCount>},
    {"gapParameters", recordField<&MessageDto::gapParameters, &toGapParameters>},
    {"timestamp", intField<&MessageDto::timestamp>},
    {"contentType", readContentType},
    {"messageType", intField<&MessageDto::messageType>},
    {"contactRequestState", intField<&MessageDto::contactRequestState>},
    {"links", codecs::textListField<&MessageDto::links>},
    {"editedAt", intField<&MessageDto::editedAt>},
    {"deleted", boolField<&MessageDto::deleted>},
    {"deletedForMe", boolField<&MessageDto::deletedForMe>},
    {"commandParameters",
     recordField<&MessageDto::transactionParameters, &toTransactionParameters>},
    {"mentioned", boolField<&MessageDto::mentioned>},
    {"replied", boolField<&MessageDto::replied>},
};

// Calls `found` with each mention node of the two levels, in order, until it
// returns true; whether one did.
template <class Found>
bool anyMention(const MessageDto& message, Found&& found) {
  // Only the children are tested, so a mention standing at the top level is passed over.
  for (const ParsedText& block : message.parsedText) {
    for (const ParsedText& node : block.children) {
      // The type is checked first, so callbacks see mention nodes only.
      if (node.type == "mention" && found(node)) return true;
    }
  }
  return false;
}

// As the renderer reads it: the at sign followed by the literal is the
// everyone mention.
bool isEveryone(std::string_view literal) {
  // The literal carries no at sign of its own: "0x00001" has 7 characters, 7 + 1 equals the 8 of
  // "@0x00001", and the rest matches. The literal "@0x00001" does not.
  return literal.size() + 1 == kEveryoneMention.size() && kEveryoneMention.substr(1) == literal;
}

}  // namespace

MessageDto toMessageDto(const Json& value) {
  MessageDto message;
  codecs::readLenientFields<MessageDto>(value, kFields, message);
  return message;
}

bool containsContactMentions(const MessageDto& message) {
  // Accepting the first mention ends the walk at once.
  return anyMention(message, [](const ParsedText&) { return true; });
}

std::vector<std::string> mentionedUsersPks(const MessageDto& message) {
  std::vector<std::string> keys;
  anyMention(message, [&](const ParsedText& node) {
    keys.push_back(node.literal);
    // Returning false keeps the walk going to the last mention; the walk's own result is therefore
    // always false and is ignored.
    return false;
  });
  return keys;
}

bool isPersonalMention(const MessageDto& message, std::string_view publicKey) {
  return anyMention(message, [&](const ParsedText& node) {
    // A substring test, so a key with text around it in the literal matches, and so does a mere
    // part of a key. Callers should pass the whole key.
    return node.literal.find(publicKey) != std::string::npos;
  });
}

bool isGlobalMention(const MessageDto& message) {
  return anyMention(message, [](const ParsedText& node) { return isEveryone(node.literal); });
}

}  // namespace velkor::message
