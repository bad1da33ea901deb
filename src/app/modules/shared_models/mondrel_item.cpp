/*
 * Adds a card uid to the key pair item and exposes it to QML as a writable property. The other
 * values pass straight through to the KeyPairItem base, which keeps them.
 */
#include "app/modules/shared_models/mondrel_item.h"

#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<MondrelItem>& MondrelItem::bridgedType() {
  using B = qml::BridgedType<MondrelItem>;
  // The parent is KeyPairItem's meta-object, so QML sees the key pair's members on this item as
  // well. The property refers to its read and write slots by name, and both must be in the slot
  // list.
  static const B type{"MondrelItem",
                      KeyPairItem::staticMetaObject(),
                      {B::signal(kMondrelUidChanged)},
                      {B::slot("getMondrelUid", &MondrelItem::getMondrelUid),
                       B::slot("setMondrelUid", &MondrelItem::setMondrelUid, {"value"})},
                      {B::property("mondrelUid", qml::QMetaType::QString, "getMondrelUid",
                                   "setMondrelUid", kMondrelUidChanged)}};
  return type;
}

std::shared_ptr<MondrelItem> MondrelItem::initMondrelItem(
    std::string mondrelUid, std::string keyUid, std::string pubKey, bool locked, std::string name,
    std::string image, std::string icon, KeyPairType pairType, std::string derivedFrom,
    std::int64_t lastUsedDerivationIndex, bool migratedToMondrel) {
  return qml::makeBridged<MondrelItem>(std::move(mondrelUid), std::move(keyUid), std::move(pubKey),
                                       locked, std::move(name), std::move(image), std::move(icon),
                                       pairType, std::move(derivedFrom), lastUsedDerivationIndex,
                                       migratedToMondrel);
}

// The injected name Bridged stands for the base that wraps KeyPairItem and hands these arguments
// on to it; only mondrelUid is kept here.
MondrelItem::MondrelItem(std::string mondrelUid, std::string keyUid, std::string pubKey,
                         bool locked, std::string name, std::string image, std::string icon,
                         KeyPairType pairType, std::string derivedFrom,
                         std::int64_t lastUsedDerivationIndex, bool migratedToMondrel)
    : Bridged(std::move(keyUid), std::move(pubKey), locked, std::move(name), std::move(image),
              std::move(icon), pairType, std::move(derivedFrom), lastUsedDerivationIndex,
              migratedToMondrel),
      mondrelUid_(std::move(mondrelUid)) {}

void MondrelItem::setMondrelUid(const std::string& value) {
  mondrelUid_ = value;
  // Sent after the new uid is stored, so a handler that reads the property gets the new value.
  emitSignal(kMondrelUidChanged);
}

}  // namespace velkor::shared_models
