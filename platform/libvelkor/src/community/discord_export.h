#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_util.h"

// Discord exports, one JSON file per channel, in either of two shapes:
// - DiscordChatExporter's, which a person has:
//     {"guild": {...}, "channel": {"id", "type", "categoryId", "category",
//      "name", "topic"}, "messages": [{"id", "type", "timestamp",
//      "timestampEdited", "isPinned", "content", "author": {"id", "name",
//      "nickname", "avatarUrl", "roles"}, "attachments": [{"id", "url",
//      "fileName"}], "stickers", "embeds", "reactions", "mentions",
//      "reference"}]}
//   with ISO 8601 times; its messages become imported Discord messages and
//   its server notices lines in words. A channel may come in several files
//   (the exporter's parts, or one file per date range), and a thread names
//   its parent channel where a channel names its category.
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

// Someone as the server shows them: the nickname, else the user name.
struct Person {
  std::string id;
  std::string name;
};

struct Author {
  std::string id;
  std::string name;
  std::string nickname;
  std::string avatarUrl;
  std::string localUrl;  // a file:// URL of a copy beside the export, or ""
  bool bot = false;
};

struct Attachment {
  std::string id;
  std::string url;
  std::string fileName;
  std::string localUrl;     // a file:// URL of a copy beside the export, or ""
  std::string contentType;  // from the file name's suffix, "" when unknown
};

// A sticker, and its picture where the export holds one.
struct Sticker {
  std::string name;
  Attachment picture;
};

struct Embed {
  std::string title;
  std::string url;
  std::string description;
  std::vector<std::pair<std::string, std::string>> fields;  // name, value
  std::string author;                                       // its name
  std::string footer;                                       // its text
};

struct Message {
  std::string id;
  std::string type;
  std::int64_t timestamp = 0;        // seconds
  std::int64_t editedTimestamp = 0;  // seconds; 0 when never edited
  bool pinned = false;
  Author author;
  std::string content;
  // The content with Discord's markup read as it showed it; set by the import.
  std::string shownContent;
  std::vector<Person> mentions;  // those the content names by id
  std::vector<Attachment> attachments;
  std::vector<Sticker> stickers;
  std::vector<Embed> embeds;  // those with anything to show
  // The pictures the server showed with the words: its custom emoji and its
  // embeds' images, where the export holds them.
  std::vector<Attachment> pictures;
  std::string notice;  // the words of a server notice; "" for a written message
  // A thread's notice: the thread it started, by its channel id.
  std::string thread;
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

// The server an export comes from.
struct Guild {
  std::string id;
  std::string name;
  std::string iconUrl;
  std::string localIconUrl;  // a file:// URL of the icon's copy beside the export, or ""
};

struct Channel {
  std::string file;                // the text that named the file
  std::vector<std::string> files;  // every file of the channel, `file` first
  std::string id;
  std::string type;
  std::string name;
  // The name the export gives it: a thread keeps its own here once `name`
  // says its parent's too.
  std::string ownName;
  std::string topic;
  // A thread's: its parent channel's id and name until its place is found.
  std::string categoryId;
  std::string categoryName;
  Guild guild;
  std::map<std::string, std::string> roles;   // id to name, from the authors
  std::map<std::string, std::string> people;  // id to shown name: authors and those named
  std::vector<Message> messages;
  LeftOut leftOut;  // of the messages without an id; with the others' once joined
  // What each message with an id left out, until the files are joined: a
  // message several files hold counts once.
  std::map<std::string, LeftOut> leftOutById;
  std::optional<Problem> problem;  // the worst found; messages are read only without an error
  bool fromChatExporter = false;

  [[nodiscard]] bool isThread() const;
};

// The local path a file text names ("file://" removed, escapes decoded).
[[nodiscard]] std::string localPath(const std::string& fileText);

// Files what one message left out: under its id, or with the channel's
// messages without one.
void countLeftOut(Channel& c, const std::string& messageId, const LeftOut& counts);

// Raises a problem on the channel unless a worse one is there already.
void worse(Channel& c, int code, const std::string& message);

// Reads one export file; never throws.
[[nodiscard]] Channel readChannel(const std::string& fileText);

// One channel per channel id: files of the same channel (an export split by
// date range or into parts) join the first of them, which keeps its name,
// topic and category; their messages go together in time order, sorted
// once, a message several files hold is kept once (the copy edited last),
// and what each left out (a message several files hold counted once) and
// the names each knows add up. Files with an error are left out. Then each thread takes
// its place: under its parent's category, named after the parent and
// itself ("showcase › lamp build log").
[[nodiscard]] std::vector<Channel> joinChannels(std::vector<Channel> files);

// The problem of each file to tell, with the file's text, in order: an empty
// file of a channel whose other files hold messages has none.
[[nodiscard]] std::vector<std::pair<std::string, Problem>> fileProblems(
    const std::vector<Channel>& files);

// The "community.discordCategoriesAndChannelsExtracted" event of the files:
// each channel once, naming every file it came in, in order, and the
// server of the first.
[[nodiscard]] Json extract(const std::vector<std::string>& files);

}  // namespace velkor::standin::community::discord
