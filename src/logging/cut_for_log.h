#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor::logging {

// A link comes from outside and may be of any length; a log line shows its start.
inline constexpr std::size_t kMaxLoggedLinkText = 256;

// The text cut to at most `limit` bytes (on a UTF-8 character boundary), with
// a note of the full length when it was cut.
[[nodiscard]] std::string cutForLog(std::string_view text, std::size_t limit);

}  // namespace velkor::logging
