#include "app_service/service/bookmarks/service.h"

#include <exception>

#include "app/core/signals/carriers/bookmarks_carrier.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "backend/browser/bookmarks.h"
#include "logging/logger.h"

namespace velkor::bookmarks {

namespace {

const logging::Logger kLog{"bookmarks-service"};

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\v\r\n\f") == std::string::npos;
}

backend::browser::BookmarkEntry entryOf(const std::string& url, const std::string& name) {
  backend::browser::BookmarkEntry entry;
  entry.url = url;
  entry.name = name;
  return entry;
}

}  // namespace

BookmarksService::BookmarksService(core::EventEmitter& events) : events_(events) {}

BookmarksService::~BookmarksService() {
  if (subscription_) events_.disconnect(*subscription_);
}

void BookmarksService::init() {
  if (subscription_) return;
  subscription_ = events_.onWithUUID(
      core::signalEvent<BookmarksCarrier>(core::SignalType::MessagesNew),
      [this](const BookmarksCarrier& carrier) { handleMessagesNew(carrier.bookmarks); });
}

void BookmarksService::fetchBookmarks() {
  try {
    const Json result = backend::browser::getBookmarks().result.value_or(Json());
    std::vector<BookmarkDto> read;
    if (result.is_array()) {
      for (const auto& element : result) read.push_back(toBookmarkDto(element));
    }
    for (auto& bookmark : read) {
      if (!bookmark.removed) bookmarks_[bookmark.url] = std::move(bookmark);
    }
    bookmarksFetched_ = true;
  } catch (const std::exception& e) {
    kLog.error("error fetching bookmarks: ", {{"msg", e.what()}});
  }
}

std::vector<BookmarkDto> BookmarksService::getBookmarks() {
  if (!bookmarksFetched_) fetchBookmarks();
  std::vector<BookmarkDto> out;
  out.reserve(bookmarks_.size());
  for (const auto& [url, bookmark] : bookmarks_) out.push_back(bookmark);
  return out;
}

BookmarkResult BookmarksService::storeBookmark(const std::string& url, const std::string& name) {
  if (isBlank(url)) return {std::string()};
  try {
    const Json answer = backend::browser::addBookmark(entryOf(url, name)).result.value_or(Json());
    BookmarkDto bookmark{name, url, "", false, 0};
    mergeStoredFields(bookmark, answer);
    bookmarks_[url] = bookmark;
    return {bookmark};
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return {std::string(e.what())};
  }
}

bool BookmarksService::deleteBookmark(const std::string& url) {
  if (!bookmarks_.contains(url)) return false;
  try {
    (void)backend::browser::removeBookmark(url);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return false;
  }
  bookmarks_.erase(url);
  return true;
}

BookmarkResult BookmarksService::updateBookmark(const std::string& oldUrl,
                                                const std::string& newUrl,
                                                const std::string& newName) {
  if (!bookmarks_.contains(oldUrl)) return {std::string()};
  try {
    const Json answer =
        backend::browser::updateBookmark(oldUrl, entryOf(newUrl, newName)).result.value_or(Json());
    BookmarkDto bookmark{newName, newUrl, "", false, 0};
    mergeStoredFields(bookmark, answer);
    bookmarks_.erase(oldUrl);
    bookmarks_[newUrl] = bookmark;
    return {bookmark};
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return {std::string(e.what())};
  }
}

void BookmarksService::handleMessagesNew(const std::vector<BookmarkDto>& bookmarks) {
  for (const auto& b : bookmarks) {
    const bool cached = bookmarks_.contains(b.url);
    if (b.removed) {
      if (cached) {
        bookmarks_.erase(b.url);
        auto args = std::make_shared<BookmarkRemovedArgs>();
        args->url = b.url;
        events_.emit(kEventBookmarkRemoved, args);
      }
      continue;
    }
    const BookmarkDto entry{b.name, b.url, b.imageUrl, false, 0};
    bookmarks_[b.url] = entry;
    auto args = std::make_shared<BookmarkArgs>();
    args->bookmark = entry;
    events_.emit(cached ? kEventBookmarkUpdated : kEventBookmarkAdded, args);
  }
}

}  // namespace velkor::bookmarks
