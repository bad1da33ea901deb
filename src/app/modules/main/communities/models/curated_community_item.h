#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/token_permission_item.h"
#include "app/modules/shared_models/token_permissions_model.h"

namespace velkor::communities {

// One community of the directory. A value; its permission model is shared
// by the copies of the row.
struct CuratedCommunityItem {
  std::string id;
  std::string name;
  std::string description;
  bool available = false;
  std::string icon;
  std::string banner;
  std::string color;
  std::string tags;
  std::int64_t members = 0;
  std::int64_t activeMembers = 0;
  bool featured = false;
  std::shared_ptr<shared_models::TokenPermissionsModel> permissionModel;
};

// The row, with a fresh permission model holding `permissions`.
[[nodiscard]] CuratedCommunityItem initCuratedCommunityItem(
    std::string id, std::string name, std::string description, bool available, std::string icon,
    std::string banner, std::string color, std::string tags, std::int64_t members,
    std::int64_t activeMembers, bool featured,
    const std::vector<shared_models::TokenPermissionItem>& permissions);

}  // namespace velkor::communities
