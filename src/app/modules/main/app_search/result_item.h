#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::app_search {

// All of a result row but its id, text and time: what the found messages of
// one sender in one chat show alike. Never changed once made, so rows share it.
struct ResultItemLook {
  std::string titleId;
  std::string title;
  std::string sectionName;
  std::string image;
  std::string color;
  std::string badgePrimaryText;
  std::string badgeSecondaryText;
  std::string badgeImage;
  std::string badgeIconColor;
  bool badgeIsLetterIdenticon = false;
  bool isUserIcon = false;
  std::int64_t colorId = 0;
  shared_models::ColorHashModelPtr colorHash;
};

using ResultItemLookPtr = std::shared_ptr<const ResultItemLook>;

// One row of the search results: a channel group, a chat or a message,
// listed under `sectionName`. A large outcome's rows share their looks, so
// that a row is little more than its id, text and time. Copies share the
// look and with it the colour-hash model.
class ResultItem {
 public:
  ResultItem() = default;
  ResultItem(std::string itemId, std::string content, std::string time, std::string titleId,
             std::string title, std::string sectionName, std::string image, std::string color,
             std::string badgePrimaryText, std::string badgeSecondaryText,
             std::string badgeImage, std::string badgeIconColor, bool badgeIsLetterIdenticon,
             bool isUserIcon, std::int64_t colorId, shared_models::ColorHashModelPtr colorHash);
  ResultItem(std::string itemId, std::string content, std::string time, ResultItemLookPtr look);

  [[nodiscard]] const std::string& itemId() const { return itemId_; }
  [[nodiscard]] const std::string& content() const { return content_; }
  [[nodiscard]] const std::string& time() const { return time_; }
  [[nodiscard]] const std::string& titleId() const { return look().titleId; }
  [[nodiscard]] const std::string& title() const { return look().title; }
  [[nodiscard]] const std::string& sectionName() const { return look().sectionName; }
  [[nodiscard]] const std::string& image() const { return look().image; }
  [[nodiscard]] const std::string& color() const { return look().color; }
  [[nodiscard]] const std::string& badgePrimaryText() const { return look().badgePrimaryText; }
  [[nodiscard]] const std::string& badgeSecondaryText() const {
    return look().badgeSecondaryText;
  }
  [[nodiscard]] const std::string& badgeImage() const { return look().badgeImage; }
  [[nodiscard]] const std::string& badgeIconColor() const { return look().badgeIconColor; }
  [[nodiscard]] bool badgeIsLetterIdenticon() const { return look().badgeIsLetterIdenticon; }
  [[nodiscard]] bool isUserIcon() const { return look().isUserIcon; }
  [[nodiscard]] std::int64_t colorId() const { return look().colorId; }
  [[nodiscard]] const shared_models::ColorHashModelPtr& colorHash() const {
    return look().colorHash;
  }

 private:
  [[nodiscard]] const ResultItemLook& look() const { return look_ != nullptr ? *look_ : noLook(); }
  [[nodiscard]] static const ResultItemLook& noLook();

  std::string itemId_;
  std::string content_;
  std::string time_;
  ResultItemLookPtr look_;
};

// A row with a new colour-hash model of `colorHash`'s segments.
[[nodiscard]] ResultItem initResultItem(
    std::string itemId, std::string content, std::string time, std::string titleId,
    std::string title, std::string sectionName, std::string image, std::string color,
    std::string badgePrimaryText, std::string badgeSecondaryText, std::string badgeImage,
    std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
    std::int64_t colorId, const visual_identity::ColorHashDto& colorHash);

}  // namespace velkor::app_search
