#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/browser_section/bookmark/io_interface.h"

namespace velkor::bookmarks {
class BookmarksService;
}

namespace velkor::browser_section {

// The bookmarks module's road to the bookmarks service, and the synced
// changes from other devices; `dispose` drops the subscriptions so no event
// reaches a module that is gone.
class BookmarkController {
 public:
  BookmarkController(BookmarkInterface& delegate, core::EventEmitter& events,
                     bookmarks::BookmarksService& bookmarkService);

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::vector<bookmarks::BookmarkDto> getBookmarks();
  void storeBookmark(const std::string& url, const std::string& name);
  void deleteBookmark(const std::string& url);
  void updateBookmark(const std::string& oldUrl, const std::string& newUrl,
                      const std::string& newName);

 private:
  BookmarkInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  bookmarks::BookmarksService& bookmarkService_;
};

}  // namespace velkor::browser_section
