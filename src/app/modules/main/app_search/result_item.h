#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::app_search {

// One row of the search results: a channel group, a chat or a message,
// listed under `sectionName`. Copies share the colour-hash model, and so
// may the rows of one sender.
class ResultItem {
 public:
  ResultItem() = default;
  ResultItem(std::string itemId, std::string content, std::string time, std::string titleId,
             std::string title, std::string sectionName, std::string image, std::string color,
             std::string badgePrimaryText, std::string badgeSecondaryText,
             std::string badgeImage, std::string badgeIconColor, bool badgeIsLetterIdenticon,
             bool isUserIcon, std::int64_t colorId, shared_models::ColorHashModelPtr colorHash);

  [[nodiscard]] std::string itemId() const { return itemId_; }
  [[nodiscard]] std::string content() const { return content_; }
  [[nodiscard]] std::string time() const { return time_; }
  [[nodiscard]] std::string titleId() const { return titleId_; }
  [[nodiscard]] std::string title() const { return title_; }
  [[nodiscard]] std::string sectionName() const { return sectionName_; }
  [[nodiscard]] std::string image() const { return image_; }
  [[nodiscard]] std::string color() const { return color_; }
  [[nodiscard]] std::string badgePrimaryText() const { return badgePrimaryText_; }
  [[nodiscard]] std::string badgeSecondaryText() const { return badgeSecondaryText_; }
  [[nodiscard]] std::string badgeImage() const { return badgeImage_; }
  [[nodiscard]] std::string badgeIconColor() const { return badgeIconColor_; }
  [[nodiscard]] bool badgeIsLetterIdenticon() const { return badgeIsLetterIdenticon_; }
  [[nodiscard]] bool isUserIcon() const { return isUserIcon_; }
  [[nodiscard]] std::int64_t colorId() const { return colorId_; }
  [[nodiscard]] const shared_models::ColorHashModelPtr& colorHash() const { return colorHash_; }

 private:
  std::string itemId_;
  std::string content_;
  std::string time_;
  std::string titleId_;
  std::string title_;
  std::string sectionName_;
  std::string image_;
  std::string color_;
  std::string badgePrimaryText_;
  std::string badgeSecondaryText_;
  std::string badgeImage_;
  std::string badgeIconColor_;
  bool badgeIsLetterIdenticon_ = false;
  bool isUserIcon_ = false;
  std::int64_t colorId_ = 0;
  shared_models::ColorHashModelPtr colorHash_;
};

// A row with a new colour-hash model of `colorHash`'s segments.
[[nodiscard]] ResultItem initResultItem(
    std::string itemId, std::string content, std::string time, std::string titleId,
    std::string title, std::string sectionName, std::string image, std::string color,
    std::string badgePrimaryText, std::string badgeSecondaryText, std::string badgeImage,
    std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
    std::int64_t colorId, const visual_identity::ColorHashDto& colorHash);

}  // namespace velkor::app_search
