/*
 * Makes the second-level rows of the location menu, each with a colour-hash model built from the
 * decoded segments, and writes a row out as JSON. The model is filled before the row is returned,
 * so callers get a complete row.
 */
#include "app/modules/main/app_search/location_menu_sub_item.h"

namespace velkor::app_search {

// Each call makes a new model, so no two rows share one. A hash without segments gives a model
// without rows, not a null pointer.
shared_models::ColorHashModelPtr newColorHashModel(const visual_identity::ColorHashDto& colorHash) {
  auto model = shared_models::ColorHashModel::newModel();
  std::vector<shared_models::ColorHashItemPtr> rows;
  rows.reserve(colorHash.segments.size());
  for (const auto& segment : colorHash.segments) {
    rows.push_back(shared_models::ColorHashItem::initItem(segment.segmentLength, segment.colorId));
  }
  model->setItems(rows);
  return model;
}

LocationMenuSubItemPtr initSubItem(std::string value, std::string text, std::string image,
                                   std::string icon, std::string iconColor, bool isUserIcon,
                                   std::int64_t colorId,
                                   const visual_identity::ColorHashDto& colorHash) {
  auto item = std::make_shared<LocationMenuSubItem>();
  item->setup(std::move(value), std::move(text), std::move(image), std::move(icon),
              std::move(iconColor));
  item->isUserIcon_ = isUserIcon;
  item->colorId_ = colorId;
  item->colorHash_ = newColorHashModel(colorHash);
  return item;
}

nlohmann::ordered_json LocationMenuSubItem::toJsonNode() const {
  // The "[]" is for a row that did not come from initSubItem() and so has no colour-hash model;
  // the key is present either way and holds a string, not a nested array.
  return {{"value", value()},
          {"text", text()},
          {"imageSource", image()},
          {"iconName", icon()},
          {"iconColor", iconColor()},
          {"isUserIcon", isUserIcon_},
          {"colorId", colorId_},
          {"colorHash", colorHash_ != nullptr ? colorHash_->toJson() : std::string("[]")}};
}

}  // namespace velkor::app_search
