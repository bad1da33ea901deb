#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json_util.h"

// The message types DiscordChatExporter writes (its "type"): what a person
// wrote, and the notices Discord writes itself (a member joined, a pin, a
// call), which the exporter gives as the author's message with words of
// its own ("Joined the server.") for content.
namespace velkor::standin::community::discord {

enum class Kind {
  kMessage,    // written by its author
  kReply,      // written by its author, answering the message its reference names
  kPinNotice,  // "pinned a message": the pin is the pinned message's own
  kNotice,     // a notice told in words here
  kUnknown,    // a notice of a type not known here
};

[[nodiscard]] Kind kindOf(std::string_view type);

// The words of a notice (kNotice) about `who`, from the exported message's
// type, content, mentions and call end; `start` is the message's time in
// seconds.
[[nodiscard]] std::string noticeWords(std::string_view type, const Json& message,
                                      const std::string& who, std::int64_t start);

// The name a person shows in a server: the nickname, else the user name.
[[nodiscard]] std::string shownName(const Json& user);

}  // namespace velkor::standin::community::discord
