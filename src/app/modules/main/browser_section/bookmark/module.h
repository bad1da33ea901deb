/*
 * Ties together the objects behind the bookmarks list: the module owns the view and the
 * controller, and both reach it through its interface. Loading and filling are tracked separately,
 * and teardown runs once whether it starts from dispose() or from the destructor.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/browser_section/bookmark/controller.h"
#include "app/modules/main/browser_section/bookmark/io_interface.h"
#include "app/modules/main/browser_section/bookmark/view.h"
#include "app/modules/main/browser_section/io_interface.h"

namespace velkor::browser_section {

// The browser's bookmarks: "bookmarkModule" for QML, filled from the service
// the first time the section is shown, kept in step with the service and
// with other devices. Owned by the browser section; GUI thread only.
class BookmarkModule final : public BookmarkInterface {
 public:
  BookmarkModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                 bookmarks::BookmarksService& bookmarkService);
  ~BookmarkModule() override;

  void dispose() override;
  void load() override;
  void onActivated() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void storeBookmark(const std::string& url, const std::string& name) override;
  // Passes the request on and leaves the list alone; the row goes when onBookmarkDeleted() is
  // called.
  void deleteBookmark(const std::string& url) override { controller_->deleteBookmark(url); }
  void updateBookmark(const std::string& oldUrl, const std::string& newUrl,
                      const std::string& newName) override {
    controller_->updateBookmark(oldUrl, newUrl, newName);
  }
  void onBoomarkStored(const std::string& url, const std::string& name,
                       const std::string& imageUrl) override;
  void onBookmarkDeleted(const std::string& url) override;
  void onBookmarkUpdated(const std::string& oldUrl, const std::string& newUrl,
                         const std::string& newName, const std::string& newImageUrl) override;
  void viewDidLoad() override;

  [[nodiscard]] BookmarkView& view() const { return *view_; }
  [[nodiscard]] bool bookmarksLoaded() const { return bookmarksLoaded_; }

 private:
  BrowserSectionInterface& delegate_;
  // Declared ahead of the two members below it for a reason: viewVariant_ is constructed from
  // *view_, and members are destroyed in reverse, so the controller goes before the view.
  std::shared_ptr<BookmarkView> view_;
  qml::QVariant viewVariant_;
  // Set by viewDidLoad() during load(), which says nothing about rows being present.
  bool moduleLoaded_ = false;
  // Set once the first activation has copied the service's bookmarks into the list.
  bool bookmarksLoaded_ = false;
  std::unique_ptr<BookmarkController> controller_;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
