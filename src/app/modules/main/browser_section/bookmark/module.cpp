/*
 * Connects the bookmarks view to the controller. An edit from QML goes out through the controller,
 * and the list changes when the matching `on...` method is called. Loading exposes the view to
 * QML, whereas the rows wait for the first activation.
 */
#include "app/modules/main/browser_section/bookmark/module.h"

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::browser_section {

BookmarkModule::BookmarkModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                               bookmarks::BookmarksService& bookmarkService)
    : delegate_(delegate),
      view_(BookmarkView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<BookmarkController>(*this, events, bookmarkService)) {}

BookmarkModule::~BookmarkModule() { dispose(); }

void BookmarkModule::dispose() {
  // The destructor also calls dispose(), so an explicit call beforehand must leave it nothing to
  // repeat.
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
}

void BookmarkModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("bookmarkModule", viewVariant_);
  controller_->init();
  // Last, because it comes straight back through viewDidLoad() and tells the section that this
  // module has loaded.
  view_->load();
}

void BookmarkModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.bookmarkDidLoad();
}

void BookmarkModule::onActivated() {
  // Later activations and QML's loadBookmarks slot also end here, so the list is filled once. A
  // bookmark stored before that isn't doubled, as the model skips a url it already has.
  if (bookmarksLoaded_) return;
  for (const bookmarks::BookmarkDto& b : controller_->getBookmarks()) {
    view_->addItem(initItem(b.name, b.url, b.imageUrl));
  }
  bookmarksLoaded_ = true;
}

void BookmarkModule::storeBookmark(const std::string& url, const std::string& name) {
  // A page without an address lives only in the list.
  if (url.empty()) {
    view_->addItem(initItem(name, "", ""));
    return;
  }
  // No row is added on this path; it appears through onBoomarkStored().
  controller_->storeBookmark(url, name);
}

void BookmarkModule::onBoomarkStored(const std::string& url, const std::string& name,
                                     const std::string& imageUrl) {
  view_->addItem(initItem(name, url, imageUrl));
}

void BookmarkModule::onBookmarkDeleted(const std::string& url) { view_->removeBookmarkByUrl(url); }

void BookmarkModule::onBookmarkUpdated(const std::string& oldUrl, const std::string& newUrl,
                                       const std::string& newName, const std::string& newImageUrl) {
  view_->updateBookmarkByUrl(oldUrl, initItem(newName, newUrl, newImageUrl));
}

}  // namespace velkor::browser_section
