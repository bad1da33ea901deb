#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

namespace velkor::backend::browser {

// One bookmark as the bookmark calls send it. The bookmark service fills only
// the name and the URL; the rest keeps its defaults.
struct BookmarkEntry {
  std::string name;
  std::string url;
  std::string imageUrl;
  bool removed = false;
  std::int64_t deletedAt = 0;

  friend bool operator==(const BookmarkEntry&, const BookmarkEntry&) = default;
};

// {"url", "name", "imageUrl", "removed", "deletedAt"}: the URL first, unlike
// the field order.
[[nodiscard]] Json toJson(const BookmarkEntry& bookmark);

}  // namespace velkor::backend::browser
