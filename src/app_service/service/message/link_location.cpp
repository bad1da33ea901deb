#include "app_service/service/message/link_location.h"

#include <cctype>

namespace velkor::message {

namespace {

// The cast matters: a negative char passed to isalpha is undefined behaviour.
bool isSchemeStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

}  // namespace

LinkLocation locateLink(std::string_view link) {
  const std::size_t colon = link.find(':');
  // An empty link has no colon, so link[0] is read only when it exists.
  if (colon == std::string_view::npos || colon == 0 || !isSchemeStart(link[0])) return {};
  for (std::size_t i = 1; i < colon; ++i)
    if (!isSchemeChar(link[i])) return {};
  std::string_view rest = link.substr(colon + 1);
  if (!rest.starts_with("//")) return {};
  rest.remove_prefix(2);
  const std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // The last '@' ends the user part, so "a@b@host" still gives "host".
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  std::string_view host = authority;
  // A bracketed IPv6 host holds colons of its own, so it ends at the bracket: "[::1]:80" gives
  // "[::1]".
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return {};
    host = host.substr(0, close + 1);
  } else if (const std::size_t port = host.find(':'); port != std::string_view::npos) {
    host = host.substr(0, port);
  }
  LinkLocation out;
  for (const char c : host)
    out.host.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (authorityEnd != std::string_view::npos) {
    const std::string_view tail = rest.substr(authorityEnd);
    // A tail that starts with '?' or '#' leaves the path empty.
    out.path = std::string(tail.substr(0, tail.find_first_of("?#")));
  }
  return out;
}

}  // namespace velkor::message
