#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/app_search/base_item.h"
#include "app/modules/main/app_search/location_menu_sub_model.h"

namespace velkor::app_search {

// One channel group of the search location menu, with its chats or channels
// in a sub-model that is created with the row and never replaced.
class LocationMenuItem final : public AppSearchBaseItem {
 public:
  [[nodiscard]] const LocationMenuSubModelPtr& subItems() const { return subItems_; }
  void setSubItems(std::vector<LocationMenuSubItemPtr> items);
  [[nodiscard]] LocationMenuSubItemPtr getSubItemForValue(std::string_view value) const;
  // {"value","title","imageSource","iconName","iconColor"}.
  [[nodiscard]] nlohmann::ordered_json toJsonNode() const;

 private:
  friend std::shared_ptr<LocationMenuItem> initItem(std::string value, std::string text,
                                                    std::string image, std::string icon,
                                                    std::string iconColor);
  LocationMenuSubModelPtr subItems_;
};

using LocationMenuItemPtr = std::shared_ptr<LocationMenuItem>;

[[nodiscard]] LocationMenuItemPtr initItem(std::string value, std::string text, std::string image,
                                           std::string icon, std::string iconColor);

}  // namespace velkor::app_search
