/*
 * Sends the bookmark calls; changes go through messagingRpc, so "addBookmark" is sent as
 * "zuvoext_addBookmark", while the list call gives its full name.
 */
#include "backend/browser/bookmarks.h"

#include "backend/call_forms.h"

namespace velkor::backend::browser {

RpcResponse getBookmarks() { return rpc("browsers_getBookmarks"); }

RpcResponse addBookmark(const BookmarkEntry& bookmark) {
  return messagingRpc("addBookmark", toJson(bookmark));
}

RpcResponse removeBookmark(const std::string& url) { return messagingRpc("removeBookmark", url); }

// The old URL goes separately because `bookmark.url` may already hold the new one.
RpcResponse updateBookmark(const std::string& oldUrl, const BookmarkEntry& bookmark) {
  return messagingRpc("updateBookmark", oldUrl, toJson(bookmark));
}

}  // namespace velkor::backend::browser
