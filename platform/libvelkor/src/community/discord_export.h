#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"

// Discord exports, one JSON file per channel, in either of two shapes:
// - DiscordChatExporter's, which a person has:
//     {"guild": {...}, "channel": {"id", "type", "categoryId", "category",
//      "name", "topic"}, "messages": [{"id", "type", "timestamp",
//      "timestampEdited", "isPinned", "content", "author": {"id", "name",
//      "nickname", "avatarUrl"}, "attachments": [{"id", "url", "fileName"}],
//      "stickers", "embeds", "reactions", "mentions", "reference"}]}
//   with ISO 8601 times; its messages become imported Discord messages and
//   its server notices lines in words.
// - our own small one, which the older tests write:
//     {"channel": {"id": "c1", "name": "general", "topic": "…",
//                  "category": {"id": "k1", "name": "Text"}},
//      "messages": [{"id": "m1", "timestamp": 1700000000,
//                    "author": {"id": "u1", "name": "Alice"}, "content": "hi",
//                    "attachments": [{"fileName": "a.png"}]}]}
//   with times in seconds; its messages become "author: text" lines.
// A file is named by the exact text the app sent: a path, or a "file://" URL
// with percent escapes.
namespace velkor::standin::community::discord {

// Problem codes: below kFatal a warning, kFatal and above an error.
enum Code : int { kEmptyChannel = 1, kWarning = 2, kFatal = 3 };

struct Problem {
  int code = 0;
  std::string message;
};

struct Author {
  std::string id;
  std::string name;
  std::string nickname;
  std::string avatarUrl;
  std::string localUrl;  // a file:// URL of a copy beside the export, or ""
};

struct Attachment {
  std::string id;
  std::string url;
  std::string fileName;
  std::string localUrl;     // a file:// URL of a copy beside the export, or ""
  std::string contentType;  // from the file name's suffix, "" when unknown
};

struct Embed {
  std::string title;
  std::string description;
};

struct Message {
  std::string id;
  std::string type;
  std::int64_t timestamp = 0;        // seconds
  std::int64_t editedTimestamp = 0;  // seconds; 0 when never edited
  bool pinned = false;
  Author author;
  std::string content;
  std::vector<Attachment> attachments;
  std::vector<std::string> stickers;  // their names
  std::vector<Embed> embeds;          // those with a title or a description
  std::string notice;                 // the words of a server notice; "" for a written message
  bool reply = false;  // a reply, to the message of id `replyTo` ("" when it names none)
  std::string replyTo;
  // Set by the import: the stored message's id, and the stored id of the
  // message it answers ("" when that was not imported).
  std::string storedId;
  std::string responseTo;
};

// What reading an export left out, told in the import's summary.
struct LeftOut {
  std::int64_t pinNotices = 0;  // their pins are the pinned messages' own
  std::int64_t emptyMessages = 0;
  std::int64_t reactions = 0;  // the reactions' counts: who gave them has no profile here
  std::int64_t cutTexts = 0;   // texts longer than a message may be, cut to its cap
  std::map<std::string, std::int64_t> unknownTypes;  // notices by type
};

struct Channel {
  std::string file;  // the text that named the file
  std::string id;
  std::string name;
  std::string topic;
  std::string categoryId;
  std::string categoryName;
  std::vector<Message> messages;
  LeftOut leftOut;
  std::optional<Problem> problem;  // the worst found; messages are read only without an error
  bool fromChatExporter = false;
};

// The local path a file text names ("file://" removed, escapes decoded).
[[nodiscard]] std::string localPath(const std::string& fileText);

// Raises a problem on the channel unless a worse one is there already.
void worse(Channel& c, int code, const std::string& message);

// Reads one export file; never throws.
[[nodiscard]] Channel readChannel(const std::string& fileText);

// One channel per channel id: files of the same channel (an export split by
// date range or into parts) join the first of them, which keeps its name,
// topic and category; their messages go together in time order, a message
// two files hold is kept once, and what each left out adds up.
[[nodiscard]] std::vector<Channel> joinChannels(std::vector<Channel> files);

// The "community.discordCategoriesAndChannelsExtracted" event of the files,
// in order; a channel id met before is a warning of the later file.
[[nodiscard]] Json extract(const std::vector<std::string>& files);

}  // namespace velkor::standin::community::discord
