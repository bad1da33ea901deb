#pragma once

#include <string>
#include <string_view>

namespace velkor::qml {

// Text-to-text URL helpers over Qt's URL parsing (tolerant mode); the
// answers are Qt's default text form of a URL. None of them fails: unusual
// input gives whatever Qt's parsing gives.

// An absolute local path becomes a file URL; a text without a scheme is
// completed as a web address.
[[nodiscard]] std::string url_fromUserInput(std::string_view text);
// The host, fully decoded; empty for a text without scheme and authority.
[[nodiscard]] std::string url_host(std::string_view url);
// The web origin ("https://example.org", "http://127.0.0.1:8080") of an http
// or https URL; empty for any other URL.
[[nodiscard]] std::string url_origin(std::string_view url);
// Sets the host (also when empty); sets the scheme when `newScheme` is not
// empty; puts `pathPrefix` directly in front of the path when it is not
// empty. Query and fragment stay.
[[nodiscard]] std::string url_replaceHostAndAddPath(std::string_view url, std::string_view newHost,
                                                    std::string_view newScheme = {},
                                                    std::string_view pathPrefix = {});
// The local path a file URL names; empty for any other URL.
[[nodiscard]] std::string url_toLocalFile(std::string_view url);
// The file URL of a local path.
[[nodiscard]] std::string url_fromLocalFile(std::string_view path);

}  // namespace velkor::qml
