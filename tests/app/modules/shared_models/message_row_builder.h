/*
 * Turns a few named fields into a full message row, so a test states just the values it cares
 * about. A RowSpec is filled in and given to buildRow, which passes it to initItem with neutral
 * values for the rest; message() is the short way for rows where id and clock are enough.
 */
#pragma once

// Builds message rows for the tests with initItem's 43 arguments named.

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared_models/message_item.h"

namespace velkor::shared_models::test {

// By default a row is a plain message that has been seen and mentions nobody, so unseen or mention
// lookups find just the rows a test sets up for them.
struct RowSpec {
  std::string id;
  std::int64_t clock = 0;
  std::int64_t timestamp = 0;
  std::string senderId;
  std::string senderDisplayName;
  std::string senderIcon;
  std::string responseTo;
  std::string messageText;
  std::string unparsedText;
  ContentType contentType = ContentType::Message;
  bool seen = true;
  bool mentioned = false;
  bool messageContainsMentions = false;
  std::string quotedMessageFrom;
  ContentType quotedContentType = ContentType::Unknown;
  ContactDetails quotedAuthor;
  DiscordMessage discord;
  DiscordMessage quotedDiscord;
  std::string albumId;
  std::vector<std::string> albumImages;
  std::vector<std::string> albumIds;
  std::vector<std::string> links;
  std::string pinnedBy;
};

inline MessageModelItemPtr buildRow(const RowSpec& s) {
  // The arguments go by position, and many neighbours share a type, so two strings or two flags in
  // the wrong order would still compile.
  auto row = MessageModelItem::initItem(
      s.id, "community", s.responseTo, s.senderId, s.senderDisplayName, "", s.senderIcon, "", false,
      false, "", s.messageText, s.unparsedText, {}, "", s.messageContainsMentions, s.seen,
      s.timestamp, s.clock, s.contentType, 0, 0, "", 0, s.links,
      newEmptyTransactionParametersItem(), {}, TrustDuduve::Unknown, false, s.discord, "",
      s.mentioned, s.quotedMessageFrom, "", "", s.quotedContentType, false, s.quotedDiscord,
      s.quotedAuthor, s.albumId, s.albumImages, s.albumIds, 0);
  // The pinning user is set after the row is built, and an empty value leaves the row as initItem
  // made it.
  if (!s.pinnedBy.empty()) row->setPinnedBy(s.pinnedBy);
  return row;
}

inline MessageModelItemPtr message(std::string id, std::int64_t clock) {
  RowSpec spec;
  spec.id = std::move(id);
  spec.clock = clock;
  spec.timestamp = clock * 10;
  // Reads spec.id, not id, which was moved from above.
  spec.senderId = "sender-" + spec.id;
  return buildRow(spec);
}

}  // namespace velkor::shared_models::test
