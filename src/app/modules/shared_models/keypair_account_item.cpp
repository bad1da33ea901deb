/*
 * Describes a keypair account to QML and implements its setters. The type table ties each property
 * by name to a getter slot, mostly also a setter slot, and a change signal, so a binding reads
 * through the getter and reads again when the signal fires. Setters write the field before they
 * emit, which lets a listener that reads back at once see the new value. After construction,
 * setBalance is the only place that changes the fetched flag.
 */
#include "app/modules/shared_models/keypair_account_item.h"

#include <utility>

namespace velkor::shared_models {

// The table is a function-local static: built on the first call, then shared by every instance.
// Properties refer to slots by text, so a renamed slot must be renamed in its property entry too.
// balanceFetched has no setter and borrows the signal of balance.
const qml::BridgedType<KeyPairAccountItem>& KeyPairAccountItem::bridgedType() {
  using B = qml::BridgedType<KeyPairAccountItem>;
  using I = KeyPairAccountItem;
  static const B type{
      "KeyPairAccountItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal(kPathChanged), B::signal(kAddressChanged),
       B::signal(kPubKeyChanged), B::signal(kEmojiChanged), B::signal(kColorIdChanged),
       B::signal(kIconChanged), B::signal(kBalanceChanged)},
      {B::slot("getName", &I::getName), B::slot("setName", &I::setName, {"value"}),
       B::slot("getPath", &I::getPath), B::slot("setPath", &I::setPath, {"value"}),
       B::slot("getAddress", &I::getAddress), B::slot("setAddress", &I::setAddress, {"value"}),
       B::slot("getPubKey", &I::getPubKey), B::slot("setPubKey", &I::setPubKey, {"value"}),
       B::slot("getEmoji", &I::getEmoji), B::slot("setEmoji", &I::setEmoji, {"value"}),
       B::slot("getColorId", &I::getColorId), B::slot("setColorId", &I::setColorId, {"value"}),
       B::slot("getIcon", &I::getIcon), B::slot("setIcon", &I::setIcon, {"value"}),
       B::slot("getBalance", &I::getBalance), B::slot("setBalance", &I::setBalance, {"value"}),
       B::slot("getBalanceFetched", &I::getBalanceFetched)},
      {B::property("name", qml::QMetaType::QString, "getName", "setName", kNameChanged),
       B::property("path", qml::QMetaType::QString, "getPath", "setPath", kPathChanged),
       B::property("address", qml::QMetaType::QString, "getAddress", "setAddress", kAddressChanged),
       B::property("pubKey", qml::QMetaType::QString, "getPubKey", "setPubKey", kPubKeyChanged),
       B::property("emoji", qml::QMetaType::QString, "getEmoji", "setEmoji", kEmojiChanged),
       B::property("colorId", qml::QMetaType::QString, "getColorId", "setColorId", kColorIdChanged),
       B::property("icon", qml::QMetaType::QString, "getIcon", "setIcon", kIconChanged),
       B::property("balance", qml::QMetaType::Double, "getBalance", "setBalance", kBalanceChanged),
       B::property("balanceFetched", qml::QMetaType::Bool, "getBalanceFetched", {},
                   kBalanceChanged)}};
  return type;
}

// The seven leading parameters are all strings, so two swapped arguments still compile; keep the
// order name, path, address, pubKey, emoji, colorId, icon. They are taken by value and moved on,
// which spares a copy when the caller passes temporaries.
std::shared_ptr<KeyPairAccountItem> KeyPairAccountItem::newKeyPairAccountItem(
    std::string name, std::string path, std::string address, std::string pubKey, std::string emoji,
    std::string colorId, std::string icon, double balance, bool balanceFetched) {
  return qml::makeBridged<KeyPairAccountItem>(
      std::move(name), std::move(path), std::move(address), std::move(pubKey), std::move(emoji),
      std::move(colorId), std::move(icon), balance, balanceFetched);
}

// Emits nothing. balance and balanceFetched are stored independently, so 0.0 with false describes
// a balance not yet known, while 0.0 with true is a real zero.
KeyPairAccountItem::KeyPairAccountItem(std::string name, std::string path, std::string address,
                                       std::string pubKey, std::string emoji, std::string colorId,
                                       std::string icon, double balance, bool balanceFetched)
    : name_(std::move(name)),
      path_(std::move(path)),
      address_(std::move(address)),
      pubKey_(std::move(pubKey)),
      emoji_(std::move(emoji)),
      colorId_(std::move(colorId)),
      icon_(std::move(icon)),
      balance_(balance),
      balanceFetched_(balanceFetched) {}

void KeyPairAccountItem::setName(const std::string& value) {
  name_ = value;
  emitSignal(kNameChanged);
}

void KeyPairAccountItem::setPath(const std::string& value) {
  path_ = value;
  emitSignal(kPathChanged);
}

// The text is kept as given, without case folding or a format check. KeyPairAccountModel folds
// ASCII case when it compares, so "0xAB" and "0xab" are different texts here but the same address
// there.
void KeyPairAccountItem::setAddress(const std::string& value) {
  address_ = value;
  emitSignal(kAddressChanged);
}

void KeyPairAccountItem::setPubKey(const std::string& value) {
  pubKey_ = value;
  emitSignal(kPubKeyChanged);
}

void KeyPairAccountItem::setEmoji(const std::string& value) {
  emoji_ = value;
  emitSignal(kEmojiChanged);
}

void KeyPairAccountItem::setColorId(const std::string& value) {
  colorId_ = value;
  emitSignal(kColorIdChanged);
}

void KeyPairAccountItem::setIcon(const std::string& value) {
  icon_ = value;
  emitSignal(kIconChanged);
}

void KeyPairAccountItem::setBalance(double value) {
  balance_ = value;
  // Must precede the emit, because a listener to kBalanceChanged reads both properties. An item
  // built with 0.0 and false that gets setBalance(0.0) keeps its number but now counts as fetched,
  // and no setter turns the flag back.
  balanceFetched_ = true;
  emitSignal(kBalanceChanged);
}

}  // namespace velkor::shared_models
