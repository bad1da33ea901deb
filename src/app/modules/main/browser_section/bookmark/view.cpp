/*
 * Registers the bookmarks view with QML and builds the model it exposes. Slots for editing and
 * filling are bound to the module's interface and reach it through delegate(), while getModel is
 * answered by the view itself.
 */
#include "app/modules/main/browser_section/bookmark/view.h"

namespace velkor::browser_section {

const qml::BridgedType<BookmarkView>& BookmarkView::bridgedType() {
  using B = qml::BridgedType<BookmarkView>;
  using V = BookmarkView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged)},
      {B::slot("getModel", &V::getModel),
       // Fills the list once, as the section's first activation does: a screen
       // outside the browser (Settings) shows the bookmarks before it opened.
       B::slot("loadBookmarks", &BookmarkInterface::onActivated),
       B::slot("addBookmark", &BookmarkInterface::storeBookmark, {"url", "name"}),
       B::slot("deleteBookmark", &BookmarkInterface::deleteBookmark, {"url"}),
       B::slot("updateBookmark", &BookmarkInterface::updateBookmark,
               {"oldUrl", "newUrl", "newName"})},
      {B::property("model", qml::QMetaType::QVariant, "getModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<BookmarkView> BookmarkView::newView(BookmarkInterface& delegate) {
  return qml::makeBridged<BookmarkView>(delegate);
}

// The variant wraps the model, so model_ has to be declared before modelVariant_ in the class.
BookmarkView::BookmarkView(BookmarkInterface& delegate)
    : delegate_(delegate), model_(BookmarkModel::newModel()), modelVariant_(*model_) {}

// Releases the model and its variant before the view's own QObject part, which goes last.
void BookmarkView::dispose() noexcept {
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::browser_section
