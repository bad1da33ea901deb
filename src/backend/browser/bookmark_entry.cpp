/*
 * Turns a bookmark into the JSON object that the add and update calls send.
 */
#include "backend/browser/bookmark_entry.h"

#include "backend/call_forms.h"

namespace velkor::backend::browser {

Json toJson(const BookmarkEntry& bookmark) {
  // Defaults are written too: a bookmark with only a name and URL still sends "imageUrl" "",
  // "removed" false and "deletedAt" 0.
  return object({{"url", bookmark.url},
                 {"name", bookmark.name},
                 {"imageUrl", bookmark.imageUrl},
                 {"removed", bookmark.removed},
                 {"deletedAt", bookmark.deletedAt}});
}

}  // namespace velkor::backend::browser
