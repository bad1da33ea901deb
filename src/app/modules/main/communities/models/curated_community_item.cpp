#include "app/modules/main/communities/models/curated_community_item.h"

#include <utility>

namespace velkor::communities {

CuratedCommunityItem initCuratedCommunityItem(
    std::string id, std::string name, std::string description, bool available, std::string icon,
    std::string banner, std::string color, std::string tags, std::int64_t members,
    std::int64_t activeMembers, bool featured,
    const std::vector<shared_models::TokenPermissionItem>& permissions) {
  CuratedCommunityItem item{std::move(id),    std::move(name), std::move(description),
                            available,        std::move(icon), std::move(banner),
                            std::move(color), std::move(tags), members,
                            activeMembers,    featured,        nullptr};
  item.permissionModel = shared_models::TokenPermissionsModel::newTokenPermissionsModel();
  if (!permissions.empty()) item.permissionModel->setItems(permissions);
  return item;
}

}  // namespace velkor::communities
