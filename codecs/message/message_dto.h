#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/enums/content_type.h"
#include "codecs/message/discord_message.h"
#include "codecs/message/gap_parameters.h"
#include "codecs/message/parsed_text.h"
#include "codecs/message/quoted_message.h"
#include "codecs/message/sticker.h"
#include "codecs/message/transaction_parameters.h"

namespace velkor::message {

// One chat message as the backend reports it. A plain value: a copy owns
// all its texts, lists and nested records.
struct MessageDto {
  std::string id;
  std::string communityId;
  std::string from;  // sender's public key
  std::string alias;
  bool seen = false;
  std::string outgoingDuduve;  // send state of an own message, the backend's text
  QuotedMessage quotedMessage;
  DiscordMessage discordMessage;
  bool rtl = false;
  std::vector<ParsedText> parsedText;
  std::int64_t lineCount = 0;
  std::string text;
  std::string chatId;
  std::string localChatId;
  std::int64_t clock = 0;
  std::string replace;
  std::string responseTo;
  std::string ensName;
  Sticker sticker;
  std::string image;
  std::string albumId;
  std::int64_t albumImagesCount = 0;
  GapParameters gapParameters;
  std::int64_t timestamp = 0;
  common::ContentType contentType = common::ContentType::Unknown;
  std::int64_t messageType = 0;
  std::int64_t contactRequestState = 0;
  std::vector<std::string> links;
  std::int64_t editedAt = 0;  // 0 until edited
  bool deleted = false;
  bool deletedForMe = false;
  TransactionParameters transactionParameters;  // key "commandParameters"
  bool mentioned = false;
  bool replied = false;

  friend bool operator==(const MessageDto&, const MessageDto&) = default;
};

// Reads one message; never fails. A "links" that is not an array gives no
// links, as every other list does.
[[nodiscard]] MessageDto toMessageDto(const nlohmann::ordered_json& value);

// The identifier of the everyone mention in texts sent and received.
inline constexpr std::string_view kEveryoneMention = "@0x00001";

// The mention tests look at two levels of the text tree only: each top-level
// node's direct children. Deeper nodes (a mention inside an "emph") do not
// count.
//
// Whether the text mentions anyone, the everyone mention included.
[[nodiscard]] bool containsContactMentions(const MessageDto& message);
// The literal of every mention, in order, repeats included.
[[nodiscard]] std::vector<std::string> mentionedUsersPks(const MessageDto& message);
// Whether a mention's literal contains `publicKey` (any mention, for an empty key).
[[nodiscard]] bool isPersonalMention(const MessageDto& message, std::string_view publicKey);
// Whether the text holds the everyone mention: a literal that, after an at
// sign, reads "@0x00001" (as the renderer takes it).
[[nodiscard]] bool isGlobalMention(const MessageDto& message);

}  // namespace velkor::message
