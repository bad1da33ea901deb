/*
 * Holds what the portal shows about one community in its directory, readable from outside only
 * through getters. The fields are filled by a friend function, so a finished row changes only by
 * being assigned as a whole. That is how the list model updates a row it already has.
 */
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
class CuratedCommunityItem {
 public:
  // The key by which the list model finds a row; adding an item with an id already present
  // replaces that row.
  [[nodiscard]] const std::string& getId() const { return id_; }
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getDescription() const { return description_; }
  [[nodiscard]] bool isAvailable() const { return available_; }
  [[nodiscard]] const std::string& getIcon() const { return icon_; }
  [[nodiscard]] const std::string& getBanner() const { return banner_; }
  [[nodiscard]] std::int64_t getMembers() const { return members_; }
  [[nodiscard]] std::int64_t getActiveMembers() const { return activeMembers_; }
  [[nodiscard]] const std::string& getColor() const { return color_; }
  [[nodiscard]] const std::string& getTags() const { return tags_; }
  // Gives a const reference to the pointer, not a const model: callers cannot swap the model, but
  // changes they make inside it show in every copy of this row. The pointer is null in a
  // default-constructed row.
  [[nodiscard]] const std::shared_ptr<shared_models::TokenPermissionsModel>& getPermissionsModel()
      const {
    return permissionModel_;
  }
  [[nodiscard]] bool getFeatured() const { return featured_; }

 private:
  // The only way to set the fields one by one. Its parameter list must match the declaration below
  // the class exactly, or the friendship would go to a different overload.
  friend CuratedCommunityItem initCuratedCommunityItem(
      std::string id, std::string name, std::string description, bool available, std::string icon,
      std::string banner, std::string color, std::string tags, std::int64_t members,
      std::int64_t activeMembers, bool featured,
      const std::vector<shared_models::TokenPermissionItem>& permissions);

  std::string id_;
  std::string name_;
  std::string description_;
  bool available_ = false;
  std::string icon_;
  std::string banner_;
  std::string color_;
  std::string tags_;
  std::int64_t members_ = 0;
  std::int64_t activeMembers_ = 0;
  bool featured_ = false;
  // Stays null until initCuratedCommunityItem sets it. Copying a row copies this pointer and not
  // the permissions behind it.
  std::shared_ptr<shared_models::TokenPermissionsModel> permissionModel_;
};

// The row, with a fresh permission model holding `permissions`.
[[nodiscard]] CuratedCommunityItem initCuratedCommunityItem(
    std::string id, std::string name, std::string description, bool available, std::string icon,
    std::string banner, std::string color, std::string tags, std::int64_t members,
    std::int64_t activeMembers, bool featured,
    const std::vector<shared_models::TokenPermissionItem>& permissions);

}  // namespace velkor::communities
