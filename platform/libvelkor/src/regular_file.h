#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velkor::standin {

// The whole content of a regular file no larger than `maxBytes`. Opened
// non-blocking, so a named pipe put in its place cannot stall the reader;
// with `followLinks` false a link is refused too. On failure `why` (when
// given) says in words what was wrong.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes,
                                           bool followLinks, std::string* why = nullptr);

}  // namespace velkor::standin
