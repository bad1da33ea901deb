#pragma once

#include <string>

#include "backend/browser/bookmark_entry.h"
#include "backend/rpc_core.h"

// Bookmark calls of the browser module. The list comes from the "browsers_"
// domain; the three changes are messaging methods.
namespace velkor::backend::browser {

[[nodiscard]] RpcResponse getBookmarks();
[[nodiscard]] RpcResponse addBookmark(const BookmarkEntry& bookmark);
[[nodiscard]] RpcResponse removeBookmark(const std::string& url);
// [old URL, bookmark], also when the URL did not change.
[[nodiscard]] RpcResponse updateBookmark(const std::string& oldUrl, const BookmarkEntry& bookmark);

}  // namespace velkor::backend::browser
