#pragma once

#include <string>
#include <string_view>

namespace velkor::global {

// Text from outside (a profile name, a chat key) as one safe file-name
// component: plain names unchanged; "/", "\", "%", control characters and
// leading dots written as %XX, so the result never names a parent folder, a
// hidden file or a path of several parts. The empty text stays empty.
[[nodiscard]] std::string encodeFileNameComponent(std::string_view text);

// The text a component was encoded from (every "%XX" decoded).
[[nodiscard]] std::string decodeFileNameComponent(std::string_view component);

}  // namespace velkor::global
