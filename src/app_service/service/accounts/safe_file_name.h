#pragma once

#include <string>
#include <string_view>

namespace velkor::accounts {

// Text from outside (a profile name, a key uid) as one safe file-name
// component: plain names come back unchanged; "/", "\", "%", control
// characters and leading dots are written as %XX, so the result can never
// name a parent folder, a hidden file or a path of several parts. The empty
// text stays empty.
[[nodiscard]] std::string encodeFileNameComponent(std::string_view text);

}  // namespace velkor::accounts
