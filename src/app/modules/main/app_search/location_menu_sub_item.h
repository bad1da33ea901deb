/*
 * Declares the menu row for a single chat or channel: the shared base fields plus what is needed
 * to draw a user's face. Rows are filled once by initSubItem(), a friend, and the fields added
 * here have no setters. Readers such as the sub-model's roles and toJsonNode() then take the
 * values as they stand.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/modules/main/app_search/base_item.h"
#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::app_search {

// One chat or channel of a search location. Owns its colour-hash model.
class LocationMenuSubItem final : public AppSearchBaseItem {
 public:
  [[nodiscard]] bool isUserIcon() const { return isUserIcon_; }
  [[nodiscard]] std::int64_t colorId() const { return colorId_; }
  // Null on a row that was made without initSubItem(). The reference is valid only as long as the
  // row; copy the pointer to keep the model longer.
  [[nodiscard]] const shared_models::ColorHashModelPtr& colorHash() const { return colorHash_; }
  // {"value","text","imageSource","iconName","iconColor","isUserIcon",
  // "colorId","colorHash"}; the colour hash as its JSON text.
  [[nodiscard]] nlohmann::ordered_json toJsonNode() const;

 private:
  // Spells out the shared_ptr type because its alias can only be declared after the class.
  friend std::shared_ptr<LocationMenuSubItem> initSubItem(
      std::string value, std::string text, std::string image, std::string icon,
      std::string iconColor, bool isUserIcon, std::int64_t colorId,
      const visual_identity::ColorHashDto& colorHash);

  bool isUserIcon_ = false;
  std::int64_t colorId_ = 0;
  shared_models::ColorHashModelPtr colorHash_;
};

using LocationMenuSubItemPtr = std::shared_ptr<LocationMenuSubItem>;

// The strings are taken by value and moved into the row; `colorHash` is only read during the call.
[[nodiscard]] LocationMenuSubItemPtr initSubItem(std::string value, std::string text,
                                                 std::string image, std::string icon,
                                                 std::string iconColor, bool isUserIcon,
                                                 std::int64_t colorId,
                                                 const visual_identity::ColorHashDto& colorHash);

// A colour-hash model holding the segments of `colorHash`, in order.
[[nodiscard]] shared_models::ColorHashModelPtr newColorHashModel(
    const visual_identity::ColorHashDto& colorHash);

}  // namespace velkor::app_search
