#include "app/modules/main/app_search/result_item.h"

#include "app/modules/main/app_search/location_menu_sub_item.h"

namespace velkor::app_search {

ResultItem::ResultItem(std::string itemId, std::string content, std::string time,
                       std::string titleId, std::string title, std::string sectionName,
                       std::string image, std::string color, std::string badgePrimaryText,
                       std::string badgeSecondaryText, std::string badgeImage,
                       std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
                       std::int64_t colorId, shared_models::ColorHashModelPtr colorHash)
    : itemId_(std::move(itemId)),
      content_(std::move(content)),
      time_(std::move(time)),
      titleId_(std::move(titleId)),
      title_(std::move(title)),
      sectionName_(std::move(sectionName)),
      image_(std::move(image)),
      color_(std::move(color)),
      badgePrimaryText_(std::move(badgePrimaryText)),
      badgeSecondaryText_(std::move(badgeSecondaryText)),
      badgeImage_(std::move(badgeImage)),
      badgeIconColor_(std::move(badgeIconColor)),
      badgeIsLetterIdenticon_(badgeIsLetterIdenticon),
      isUserIcon_(isUserIcon),
      colorId_(colorId),
      colorHash_(std::move(colorHash)) {}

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
