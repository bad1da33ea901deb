#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/browser_section/bookmark/bookmark_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::browser_section {

// The bookmarks for QML, one row per url in the order they arrived. Owned by
// the bookmarks view; GUI thread only.
class BookmarkModel : public qml::Bridged<BookmarkModel, qml::RoleListModel<BookmarkModel>> {
 public:
  enum Role : int { Name = qml::kUserRole + 1, Url, ImageUrl };
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<BookmarkModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<BookmarkModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<BookmarkItem> roles();
  [[nodiscard]] const BookmarkItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const std::vector<BookmarkItem>& items() const { return items_; }
  // The first row with exactly this url; -1 when none.
  [[nodiscard]] int getBookmarkIndexByUrl(const std::string& url) const;
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;

  // Ignored, silently, when a row already has the item's url.
  void addItem(const BookmarkItem& item);
  void removeItemByUrl(const std::string& url);
  void updateItemByUrl(const std::string& oldUrl, const BookmarkItem& item);
  void dispose() noexcept;

 private:
  std::vector<BookmarkItem> items_;
};

}  // namespace velkor::browser_section
