#pragma once

#include <QString>
#include <optional>

namespace Velkor {

// A folder for the user's local sockets that no other user can write into:
// $XDG_RUNTIME_DIR when it is ours and closed to others, otherwise a folder of
// our own in the temp folder (created user-only when missing). Nothing when
// neither can be trusted, e.g. another user holds the temp folder's name.
[[nodiscard]] std::optional<QString> privateSocketFolder();

// The folder of our own in the temp folder that privateSocketFolder falls
// back to.
[[nodiscard]] QString fallbackSocketFolder();

// Whether `path` is a real folder (not a link) owned by this user with no
// access for group or others.
[[nodiscard]] bool isPrivateFolder(const QString& path);

}  // namespace Velkor
