/*
 * Connects the bookmarks service with the bookmark module's delegate in both directions. Requests
 * go to the service and, if they succeed, are reported to the delegate straight away; changes
 * announced as events reach the same delegate methods once init() has subscribed.
 */
#include "app/modules/main/browser_section/bookmark/controller.h"

#include "app_service/service/bookmarks/service.h"

namespace velkor::browser_section {

BookmarkController::BookmarkController(BookmarkInterface& delegate, core::EventEmitter& events,
                                       bookmarks::BookmarksService& bookmarkService)
    : delegate_(delegate), events_(events), bookmarkService_(bookmarkService) {}

void BookmarkController::init() {
  // The handlers capture this, so the controller and its delegate must be alive whenever an event
  // fires.
  events_.on(bookmarks::kEventBookmarkRemoved, [this](const bookmarks::BookmarkRemovedArgs& value) {
    delegate_.onBookmarkDeleted(value.url);
  });
  events_.on(bookmarks::kEventBookmarkAdded, [this](const bookmarks::BookmarkArgs& value) {
    const bookmarks::BookmarkDto& b = value.bookmark;
    delegate_.onBoomarkStored(b.url, b.name, b.imageUrl);
  });
  events_.on(bookmarks::kEventBookmarkUpdated, [this](const bookmarks::BookmarkArgs& value) {
    const bookmarks::BookmarkDto& b = value.bookmark;
    // The event carries a single record, so its url is passed as both the old and the new one.
    delegate_.onBookmarkUpdated(b.url, b.url, b.name, b.imageUrl);
  });
}

std::vector<bookmarks::BookmarkDto> BookmarkController::getBookmarks() {
  return bookmarkService_.getBookmarks();
}

void BookmarkController::storeBookmark(const std::string& url, const std::string& name) {
  const bookmarks::BookmarkResult result = bookmarkService_.storeBookmark(url, name);
  // Only the image url is taken from the result, and it is read only after ok(). A failed store
  // leaves the delegate uninformed.
  if (result.ok()) delegate_.onBoomarkStored(url, name, result.bookmark().imageUrl);
}

void BookmarkController::deleteBookmark(const std::string& url) {
  if (bookmarkService_.deleteBookmark(url)) delegate_.onBookmarkDeleted(url);
}

void BookmarkController::updateBookmark(const std::string& oldUrl, const std::string& newUrl,
                                        const std::string& newName) {
  const bookmarks::BookmarkResult result = bookmarkService_.updateBookmark(oldUrl, newUrl, newName);
  if (result.ok()) {
    // Both urls are passed because an update may change the url, which is the bookmark's identity.
    delegate_.onBookmarkUpdated(oldUrl, newUrl, newName, result.bookmark().imageUrl);
  }
}

}  // namespace velkor::browser_section
