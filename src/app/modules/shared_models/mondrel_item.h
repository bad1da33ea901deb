#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/shared_models/keypair_item.h"

namespace velkor::shared_models {

// One physical smart card as a row of the card lists: the key pair the card
// holds plus the card's own uid. Several rows may share a key uid (copies of
// a card); the card uid tells them apart. GUI thread only.
class MondrelItem : public qml::Bridged<MondrelItem, KeyPairItem> {
 public:
  static constexpr std::string_view kMondrelUidChanged = "mondrelUidChanged";

  // The key pair part starts without accounts.
  [[nodiscard]] static std::shared_ptr<MondrelItem> initMondrelItem(
      std::string mondrelUid, std::string keyUid, std::string pubKey, bool locked, std::string name,
      std::string image, std::string icon, KeyPairType pairType, std::string derivedFrom,
      std::int64_t lastUsedDerivationIndex, bool migratedToMondrel);

  MondrelItem(std::string mondrelUid, std::string keyUid, std::string pubKey, bool locked,
              std::string name, std::string image, std::string icon, KeyPairType pairType,
              std::string derivedFrom, std::int64_t lastUsedDerivationIndex,
              bool migratedToMondrel);

  [[nodiscard]] static const qml::BridgedType<MondrelItem>& bridgedType();
  [[nodiscard]] static const qml::QMetaObject& staticMetaObject() {
    return bridgedType().metaObject();
  }

  [[nodiscard]] std::string getMondrelUid() const { return mondrelUid_; }
  // Announces also an unchanged value.
  void setMondrelUid(const std::string& value);

 private:
  std::string mondrelUid_;
};

using MondrelItemPtr = std::shared_ptr<MondrelItem>;

}  // namespace velkor::shared_models
