#include "app/modules/main/app_search/result_item.h"

#include "app/modules/main/app_search/location_menu_sub_item.h"

namespace velkor::app_search {

ResultItem::ResultItem(std::string itemId, std::string content, std::string time,
                       std::string titleId, std::string title, std::string sectionName,
                       std::string image, std::string color, std::string badgePrimaryText,
                       std::string badgeSecondaryText, std::string badgeImage,
                       std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
                       std::int64_t colorId, shared_models::ColorHashModelPtr colorHash)
    : ResultItem(std::move(itemId), std::move(content), std::move(time),
                 std::make_shared<const ResultItemLook>(ResultItemLook{
                     std::move(titleId), std::move(title), std::move(sectionName),
                     std::move(image), std::move(color), std::move(badgePrimaryText),
                     std::move(badgeSecondaryText), std::move(badgeImage),
                     std::move(badgeIconColor), badgeIsLetterIdenticon, isUserIcon, colorId,
                     std::move(colorHash)})) {}

ResultItem::ResultItem(std::string itemId, std::string content, std::string time,
                       ResultItemLookPtr look)
    : itemId_(std::move(itemId)),
      content_(std::move(content)),
      time_(std::move(time)),
      look_(std::move(look)) {}

const ResultItemLook& ResultItem::noLook() {
  static const ResultItemLook kNone;
  return kNone;
}

ResultItem initResultItem(std::string itemId, std::string content, std::string time,
                          std::string titleId, std::string title, std::string sectionName,
                          std::string image, std::string color, std::string badgePrimaryText,
                          std::string badgeSecondaryText, std::string badgeImage,
                          std::string badgeIconColor, bool badgeIsLetterIdenticon,
                          bool isUserIcon, std::int64_t colorId,
                          const visual_identity::ColorHashDto& colorHash) {
  return {std::move(itemId),         std::move(content),        std::move(time),
          std::move(titleId),        std::move(title),          std::move(sectionName),
          std::move(image),          std::move(color),          std::move(badgePrimaryText),
          std::move(badgeSecondaryText), std::move(badgeImage), std::move(badgeIconColor),
          badgeIsLetterIdenticon,    isUserIcon,                colorId,
          newColorHashModel(colorHash)};
}

}  // namespace velkor::app_search
