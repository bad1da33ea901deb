#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/visual_identity/color_hash_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::startup {

// One row of the login list: a stored profile or one of the action rows the
// module appends. A value; copies share the colour-hash model and its
// variant, which live as long as any copy refers to them.
class LoginAccountItem {
 public:
  // The empty item: no key uid, no colour hash.
  LoginAccountItem() = default;

  [[nodiscard]] static LoginAccountItem initItem(std::int64_t order, std::string name,
                                                 std::string icon, std::string thumbnailImage,
                                                 std::string largeImage, std::string keyUid,
                                                 const visual_identity::ColorHashDto& colorHash,
                                                 std::int64_t colorId, std::string mondrelPairing);

  [[nodiscard]] std::int64_t getOrder() const { return order_; }
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getIcon() const { return icon_; }
  [[nodiscard]] const std::string& getThumbnailImage() const { return thumbnailImage_; }
  [[nodiscard]] const std::string& getLargeImage() const { return largeImage_; }
  [[nodiscard]] const std::string& getKeyUid() const { return keyUid_; }
  [[nodiscard]] const shared_models::ColorHashModelPtr& getColorHash() const { return colorHash_; }
  [[nodiscard]] const std::shared_ptr<qml::QVariant>& getColorHashVariant() const {
    return colorHashVariant_;
  }
  [[nodiscard]] std::int64_t getColorId() const { return colorId_; }
  [[nodiscard]] const std::string& getMondrelPairing() const { return mondrelPairing_; }
  // A profile made on a smart card carries its pairing data.
  [[nodiscard]] bool getMondrelCreatedAccount() const { return !mondrelPairing_.empty(); }

 private:
  std::int64_t order_ = 0;
  std::string name_;
  std::string icon_;
  std::string thumbnailImage_;
  std::string largeImage_;
  std::string keyUid_;
  shared_models::ColorHashModelPtr colorHash_;
  std::shared_ptr<qml::QVariant> colorHashVariant_;
  std::int64_t colorId_ = 0;
  std::string mondrelPairing_;
};

}  // namespace velkor::startup
