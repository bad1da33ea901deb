#pragma once

#include <vector>

#include "codecs/bookmarks/bookmark.h"

namespace velkor::bookmarks {

// What the decoded "messages.new" signal record carries for the bookmarks
// service: the record derives from it next to its signal base, and the
// service finds the signal's bookmarks through it on the event bus.
struct BookmarksCarrier {
  virtual ~BookmarksCarrier() = default;
  std::vector<BookmarkDto> bookmarks;
};

}  // namespace velkor::bookmarks
