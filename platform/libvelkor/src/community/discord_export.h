#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"

// Our own Discord export format: one JSON file per channel, e.g.
//   {"channel": {"id": "c1", "name": "general", "topic": "…",
//                "category": {"id": "k1", "name": "Text"}},
//    "messages": [{"id": "m1", "timestamp": 1700000000,
//                  "author": {"id": "u1", "name": "Alice"}, "content": "hi",
//                  "attachments": [{"fileName": "a.png"}]}]}
// Timestamps are seconds. A file is named by the exact text the app sent:
// a path, or a "file://" URL with percent escapes.
namespace velkor::standin::community::discord {

// Problem codes: below kFatal a warning, kFatal and above an error.
enum Code : int { kEmptyChannel = 1, kWarning = 2, kFatal = 3 };

struct Problem {
  int code = 0;
  std::string message;
};

struct Message {
  std::string id;
  std::int64_t timestamp = 0;  // seconds
  std::string author;
  std::string content;
  std::vector<std::string> attachments;  // file names
};

struct Channel {
  std::string file;  // the text that named the file
  std::string id;
  std::string name;
  std::string topic;
  std::string categoryId;
  std::string categoryName;
  std::vector<Message> messages;
  std::optional<Problem> problem;  // the worst found; messages are read only without an error
};

// The local path a file text names ("file://" removed, escapes decoded).
[[nodiscard]] std::string localPath(const std::string& fileText);

// Reads one export file; never throws.
[[nodiscard]] Channel readChannel(const std::string& fileText);

// The "community.discordCategoriesAndChannelsExtracted" event of the files,
// in order; a channel id met before is a warning of the later file.
[[nodiscard]] Json extract(const std::vector<std::string>& files);

}  // namespace velkor::standin::community::discord
