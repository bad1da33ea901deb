#pragma once

#include <string>
#include <string_view>

namespace velkor::message {

// The host (lower case) and path (as written) of a link. Only a link with a
// scheme and "//" has a host; anything else gives both empty.
struct LinkLocation {
  std::string host;
  std::string path;
};

[[nodiscard]] LinkLocation locateLink(std::string_view link);

}  // namespace velkor::message
