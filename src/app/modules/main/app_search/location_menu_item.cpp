/*
 * Builds the first-level rows of the location menu and passes work on their chats through to the
 * sub-model each row holds.
 */
#include "app/modules/main/app_search/location_menu_item.h"

namespace velkor::app_search {

LocationMenuItemPtr initItem(std::string value, std::string text, std::string image,
                             std::string icon, std::string iconColor) {
  auto item = std::make_shared<LocationMenuItem>();
  item->setup(std::move(value), std::move(text), std::move(image), std::move(icon),
              std::move(iconColor));
  // Must be set before the row is handed out, as setSubItems() and getSubItemForValue() use it
  // unchecked. Made without a `releaseLater`, so replaced sub-rows are dropped at once.
  item->subItems_ = LocationMenuSubModel::newSubModel();
  return item;
}

void LocationMenuItem::setSubItems(std::vector<LocationMenuSubItemPtr> items) {
  subItems_->setItems(std::move(items));
}

LocationMenuSubItemPtr LocationMenuItem::getSubItemForValue(std::string_view value) const {
  return subItems_->getItemForValue(value);
}

nlohmann::ordered_json LocationMenuItem::toJsonNode() const {
  // Each element is a pair led by a string, which the JSON library turns into an object, not an
  // array.
  return {{"value", value()},
          {"title", text()},
          {"imageSource", image()},
          {"iconName", icon()},
          {"iconColor", iconColor()}};
}

}  // namespace velkor::app_search
