#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::app_search {

// The ids, texts and times of an outcome's rows, kept together in a few
// large blocks: thousands of rows neither allocate nor free one by one, nor
// lie scattered over the heap. Only grows; goes with the last row using it.
class ResultTexts {
 public:
  // Room for about this many bytes in the first block.
  explicit ResultTexts(std::size_t expectedSize);
  ResultTexts(const ResultTexts&) = delete;
  ResultTexts& operator=(const ResultTexts&) = delete;

  // A copy of `text` that lives as long as this store.
  [[nodiscard]] std::string_view keep(std::string_view text);

 private:
  std::pmr::monotonic_buffer_resource blocks_;
};

using ResultTextsPtr = std::shared_ptr<ResultTexts>;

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
  // Where the rows showing this look keep their ids, texts and times.
  ResultTextsPtr texts;
  // The colour id of the one person the badge names (a one-to-one chat),
  // whose face it then shows; -1 for a group, channel or community.
  std::int64_t badgeColorId = -1;
};

using ResultItemLookPtr = std::shared_ptr<const ResultItemLook>;

// One row of the search results: a channel group, a chat or a message,
// listed under `sectionName`. A large outcome's rows share their looks, so
// that a row is no more than where its id, text and time are kept, and its
// look. Copies share the look and with it the texts and the colour-hash model.
class ResultItem {
 public:
  ResultItem() = default;
  ResultItem(std::string itemId, std::string content, std::string time, std::string titleId,
             std::string title, std::string sectionName, std::string image, std::string color,
             std::string badgePrimaryText, std::string badgeSecondaryText, std::string badgeImage,
             std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
             std::int64_t colorId, shared_models::ColorHashModelPtr colorHash);
  // A row showing `look`; its id, text and time are copied to the look's texts.
  ResultItem(ResultItemLookPtr look, std::string_view itemId, std::string_view content,
             std::string_view time);

  [[nodiscard]] std::string_view itemId() const { return itemId_; }
  [[nodiscard]] std::string_view content() const { return content_; }
  [[nodiscard]] std::string_view time() const { return time_; }
  [[nodiscard]] const std::string& titleId() const { return look().titleId; }
  [[nodiscard]] const std::string& title() const { return look().title; }
  [[nodiscard]] const std::string& sectionName() const { return look().sectionName; }
  [[nodiscard]] const std::string& image() const { return look().image; }
  [[nodiscard]] const std::string& color() const { return look().color; }
  [[nodiscard]] const std::string& badgePrimaryText() const { return look().badgePrimaryText; }
  [[nodiscard]] const std::string& badgeSecondaryText() const { return look().badgeSecondaryText; }
  [[nodiscard]] const std::string& badgeImage() const { return look().badgeImage; }
  [[nodiscard]] const std::string& badgeIconColor() const { return look().badgeIconColor; }
  [[nodiscard]] bool badgeIsLetterIdenticon() const { return look().badgeIsLetterIdenticon; }
  [[nodiscard]] bool isUserIcon() const { return look().isUserIcon; }
  [[nodiscard]] std::int64_t colorId() const { return look().colorId; }
  [[nodiscard]] std::int64_t badgeColorId() const { return look().badgeColorId; }
  [[nodiscard]] const shared_models::ColorHashModelPtr& colorHash() const {
    return look().colorHash;
  }

 private:
  [[nodiscard]] const ResultItemLook& look() const { return look_ != nullptr ? *look_ : noLook(); }
  [[nodiscard]] static const ResultItemLook& noLook();

  std::string_view itemId_;
  std::string_view content_;
  std::string_view time_;
  ResultItemLookPtr look_;
};

// A row with a new colour-hash model of `colorHash`'s segments.
[[nodiscard]] ResultItem initItem(std::string itemId, std::string content, std::string time,
                                  std::string titleId, std::string title, std::string sectionName,
                                  std::string image, std::string color,
                                  std::string badgePrimaryText, std::string badgeSecondaryText,
                                  std::string badgeImage, std::string badgeIconColor,
                                  bool badgeIsLetterIdenticon, bool isUserIcon,
                                  std::int64_t colorId,
                                  const visual_identity::ColorHashDto& colorHash);

}  // namespace velkor::app_search
