/*
 * Sets the contract between the bookmarks view, controller and module. QML edits and activation
 * arrive through the view's slots, while the `on...` methods carry finished changes back towards
 * the list. Every virtual body calls unimplemented(), so an implementer overrides what it
 * supports.
 */
#pragma once

#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "codecs/bookmarks/bookmark.h"

namespace velkor::browser_section {

using shared::unimplemented;

// The bookmarks module's access interface. GUI thread only.
class BookmarkInterface {
 public:
  BookmarkInterface() = default;
  // The view and the controller keep a reference to one particular object, so a copy would be a
  // second module that neither of them calls.
  BookmarkInterface(const BookmarkInterface&) = delete;
  BookmarkInterface& operator=(const BookmarkInterface&) = delete;
  virtual ~BookmarkInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  virtual void onActivated() { unimplemented(); }
  // The value-returning defaults have no return statement, so they depend on unimplemented() not
  // coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual std::vector<bookmarks::BookmarkDto> getBookmarks() { unimplemented(); }
  virtual void storeBookmark(const std::string& /*url*/, const std::string& /*name*/) {
    unimplemented();
  }
  virtual void deleteBookmark(const std::string& /*url*/) { unimplemented(); }
  virtual void updateBookmark(const std::string& /*oldUrl*/, const std::string& /*newUrl*/,
                              const std::string& /*newName*/) {
    unimplemented();
  }
  virtual void onBoomarkStored(const std::string& /*url*/, const std::string& /*name*/,
                               const std::string& /*imageUrl*/) {
    unimplemented();
  }
  virtual void onBookmarkDeleted(const std::string& /*url*/) { unimplemented(); }
  virtual void onBookmarkUpdated(const std::string& /*oldUrl*/, const std::string& /*newUrl*/,
                                 const std::string& /*newName*/,
                                 const std::string& /*newImageUrl*/) {
    unimplemented();
  }
  // Called by the view at the end of its load(), inside the module's own load().
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::browser_section
