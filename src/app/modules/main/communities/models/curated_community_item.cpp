/*
 * Fills a directory row from loose values and gives it a permission model of its own. As a friend
 * of the row class, the function writes the private fields directly.
 */
#include "app/modules/main/communities/models/curated_community_item.h"

#include <utility>

namespace velkor::communities {

CuratedCommunityItem initCuratedCommunityItem(
    std::string id, std::string name, std::string description, bool available, std::string icon,
    std::string banner, std::string color, std::string tags, std::int64_t members,
    std::int64_t activeMembers, bool featured,
    const std::vector<shared_models::TokenPermissionItem>& permissions) {
  CuratedCommunityItem item;
  item.id_ = std::move(id);
  item.name_ = std::move(name);
  item.description_ = std::move(description);
  item.available_ = available;
  item.icon_ = std::move(icon);
  item.banner_ = std::move(banner);
  item.color_ = std::move(color);
  item.tags_ = std::move(tags);
  item.members_ = members;
  item.activeMembers_ = activeMembers;
  item.featured_ = featured;
  // Created even when there are no permissions, so views get an empty model instead of a null one.
  // Filling it is skipped for an empty list.
  item.permissionModel_ = shared_models::TokenPermissionsModel::newTokenPermissionsModel();
  if (!permissions.empty()) item.permissionModel_->setItems(permissions);
  return item;
}

}  // namespace velkor::communities
