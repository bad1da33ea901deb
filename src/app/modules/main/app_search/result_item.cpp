/*
 * Builds result rows whose id, text and time are views into a shared text store, while the rest
 * sits in a shared look. A row owns its look and the look owns the store, so the views stay valid
 * as long as the row keeps its look. Rows can be made from an existing look, or from separate
 * values, in which case a look and a store are made for that row alone.
 */
#include "app/modules/main/app_search/result_item.h"

#include <algorithm>
#include <cstring>

#include "app/modules/main/app_search/location_menu_sub_item.h"

namespace velkor::app_search {

// At least 64 bytes, as the buffer's initial size must be greater than zero: 0 or 21 gives 64, 500
// stays 500. Text beyond the first block makes the resource fetch another.
ResultTexts::ResultTexts(std::size_t expectedSize)
    : blocks_(std::max<std::size_t>(expectedSize, 64)) {}

std::string_view ResultTexts::keep(std::string_view text) {
  // Nothing is stored for an empty text; the view returned has a null data pointer.
  if (text.empty()) return {};
  // Alignment 1 packs the texts without gaps. No terminating zero is added, so a kept text must be
  // read by its length.
  auto* kept = static_cast<char*>(blocks_.allocate(text.size(), 1));
  std::memcpy(kept, text.data(), text.size());
  return {kept, text.size()};
}

// Sizes the store for the three texts: an id of 3 bytes, a content of 5 and a time of 13 ask for
// 21. These three are passed on unmoved, since the other constructor copies them into the store;
// the badge colour id is fixed at -1.
ResultItem::ResultItem(std::string itemId, std::string content, std::string time,
                       std::string titleId, std::string title, std::string sectionName,
                       std::string image, std::string color, std::string badgePrimaryText,
                       std::string badgeSecondaryText, std::string badgeImage,
                       std::string badgeIconColor, bool badgeIsLetterIdenticon, bool isUserIcon,
                       std::int64_t colorId, shared_models::ColorHashModelPtr colorHash)
    : ResultItem(
          std::make_shared<const ResultItemLook>(ResultItemLook{
              std::move(titleId), std::move(title), std::move(sectionName), std::move(image),
              std::move(color), std::move(badgePrimaryText), std::move(badgeSecondaryText),
              std::move(badgeImage), std::move(badgeIconColor), badgeIsLetterIdenticon, isUserIcon,
              colorId, std::move(colorHash),
              std::make_shared<ResultTexts>(itemId.size() + content.size() + time.size()), -1}),
          itemId, content, time) {}

ResultItem::ResultItem(ResultItemLookPtr look, std::string_view itemId, std::string_view content,
                       std::string_view time)
    : look_(std::move(look)) {
  // Both `look` and its `texts` must be set, as neither is checked. The look is const, but the
  // store it points to is not, so rows can still add their texts.
  ResultTexts& texts = *look_->texts;
  itemId_ = texts.keep(itemId);
  content_ = texts.keep(content);
  time_ = texts.keep(time);
}

// Serves a default-constructed row, which has no look: the accessors return references, and this
// one static, empty look gives them something lasting to refer to.
const ResultItemLook& ResultItem::noLook() {
  static const ResultItemLook kNone;
  return kNone;
}

ResultItem initItem(std::string itemId, std::string content, std::string time, std::string titleId,
                    std::string title, std::string sectionName, std::string image,
                    std::string color, std::string badgePrimaryText, std::string badgeSecondaryText,
                    std::string badgeImage, std::string badgeIconColor, bool badgeIsLetterIdenticon,
                    bool isUserIcon, std::int64_t colorId,
                    const visual_identity::ColorHashDto& colorHash) {
  // The colour-hash model is made anew here, so two rows built from the same hash do not share it;
  // copies of one row do.
  return {std::move(itemId),
          std::move(content),
          std::move(time),
          std::move(titleId),
          std::move(title),
          std::move(sectionName),
          std::move(image),
          std::move(color),
          std::move(badgePrimaryText),
          std::move(badgeSecondaryText),
          std::move(badgeImage),
          std::move(badgeIconColor),
          badgeIsLetterIdenticon,
          isUserIcon,
          colorId,
          newColorHashModel(colorHash)};
}

}  // namespace velkor::app_search
