#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/bookmark/io_interface.h"
#include "app/modules/main/browser_section/bookmark/model.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::browser_section {

// "bookmarkModule" for QML: the bookmarks model and the edits on it. Owned
// by the bookmarks module; GUI thread only.
class BookmarkView : public qml::Bridged<BookmarkView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<BookmarkView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] BookmarkInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<BookmarkView> newView(BookmarkInterface& delegate);

  explicit BookmarkView(BookmarkInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;

  [[nodiscard]] BookmarkModel& model() const { return *model_; }
  void addItem(const BookmarkItem& item) { model_->addItem(item); }
  void removeBookmarkByUrl(const std::string& url) { model_->removeItemByUrl(url); }
  void updateBookmarkByUrl(const std::string& oldUrl, const BookmarkItem& item) {
    model_->updateItemByUrl(oldUrl, item);
  }

  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }

 private:
  BookmarkInterface& delegate_;
  std::shared_ptr<BookmarkModel> model_;
  qml::QVariant modelVariant_;
};

}  // namespace velkor::browser_section
