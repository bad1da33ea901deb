#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "codecs/bookmarks/bookmark.h"

namespace velkor::bookmarks {

struct BookmarkArgs;
struct BookmarkRemovedArgs;

inline constexpr core::Event<BookmarkArgs> kEventBookmarkAdded{"bookmarkAdded"};
inline constexpr core::Event<BookmarkArgs> kEventBookmarkUpdated{"bookmarkUpdated"};
inline constexpr core::Event<BookmarkRemovedArgs> kEventBookmarkRemoved{"bookmarkRemoved"};

struct BookmarkArgs : core::Args {
  BookmarkDto bookmark;
};

struct BookmarkRemovedArgs : core::Args {
  std::string url;
};

// A stored bookmark, or the failure's text (empty for a refused input).
struct BookmarkResult {
  std::variant<BookmarkDto, std::string> value;
  [[nodiscard]] bool ok() const { return std::holds_alternative<BookmarkDto>(value); }
  [[nodiscard]] const BookmarkDto& bookmark() const { return std::get<BookmarkDto>(value); }
  [[nodiscard]] const std::string& error() const { return std::get<std::string>(value); }
};

// Keeps the browser's bookmarks: reads them from the backend once on first
// demand, answers from a cache keyed by url, changes them through the backend
// (the cache follows only what the backend accepted) and turns the bookmark
// entries of "messages.new" into events. Created by the app controller,
// initialised after login; GUI thread only.
class BookmarksService {
 public:
  explicit BookmarksService(core::EventEmitter& events);
  ~BookmarksService();
  BookmarksService(const BookmarksService&) = delete;
  BookmarksService& operator=(const BookmarksService&) = delete;

  void init();
  [[nodiscard]] std::vector<BookmarkDto> getBookmarks();
  [[nodiscard]] BookmarkResult storeBookmark(const std::string& url, const std::string& name);
  [[nodiscard]] bool deleteBookmark(const std::string& url);
  [[nodiscard]] BookmarkResult updateBookmark(const std::string& oldUrl, const std::string& newUrl,
                                              const std::string& newName);

  // The bookmarks list of a "messages.new" signal; `init` subscribes it to
  // every signal record that carries BookmarksCarrier.
  void handleMessagesNew(const std::vector<BookmarkDto>& bookmarks);

 private:
  void fetchBookmarks();

  std::unordered_map<std::string, BookmarkDto> bookmarks_;
  bool bookmarksFetched_ = false;
  core::EventEmitter& events_;
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::bookmarks
