#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/models/curated_community_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The communities of the directory, for QML; rows are added or replaced by
// id, never removed. Owned by the portal view; GUI thread only.
class CuratedCommunityModel
    : public qml::Bridged<CuratedCommunityModel, qml::RoleListModel<CuratedCommunityModel>> {
 public:
  enum Role : int {
    Id = qml::kUserRole + 1,
    Available,
    Name,
    Description,
    Icon,
    Banner,
    Featured,
    Members,
    ActiveMembers,
    Popularity,
    Color,
    Tags,
    PermissionsModel,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<CuratedCommunityModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<CuratedCommunityModel> newCuratedCommunityModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  // A row answers its place too: the directory lists by popularity.
  using Cell = qml::Cell<CuratedCommunityModel, CuratedCommunityItem>;
  [[nodiscard]] static qml::RoleTable<Cell> roles();
  [[nodiscard]] std::optional<Cell> rowAt(int row) const { return qml::cellIn(*this, items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  [[nodiscard]] std::int64_t findIndexById(std::string_view id) const;
  [[nodiscard]] bool containsItemWithId(std::string_view id) const {
    return findIndexById(id) != -1;
  }
  [[nodiscard]] CuratedCommunityItem getItemById(std::string_view id) const;
  // Replaces the row with the item's id, or appends the item.
  void addItem(const CuratedCommunityItem& item);
  void dispose() noexcept;

 private:
  std::vector<CuratedCommunityItem> items_;
};

}  // namespace velkor::communities
