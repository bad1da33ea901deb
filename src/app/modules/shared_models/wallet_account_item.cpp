#include "app/modules/shared_models/wallet_account_item.h"

#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<WalletAccountItem>& WalletAccountItem::bridgedType() {
  using B = qml::BridgedType<WalletAccountItem>;
  using I = WalletAccountItem;
  using M = qml::QMetaType;
  // Only the first three signals are ever emitted; the rest never change.
  static const B type{
      "WalletAccountItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal("addressChanged"), B::signal(kColorIdChanged),
       B::signal(kEmojiChanged), B::signal("walletTypeChanged"), B::signal("pathChanged"),
       B::signal("keyUidChanged"), B::signal("mondrelAccountChanged")},
      {B::slot("name", &I::name), B::slot("address", &I::address), B::slot("colorId", &I::colorId),
       B::slot("emoji", &I::emoji), B::slot("walletType", &I::walletType),
       B::slot("path", &I::path), B::slot("keyUid", &I::keyUid),
       B::slot("mondrelAccount", &I::mondrelAccount)},
      {B::property("name", M::QString, "name", {}, kNameChanged),
       B::property("address", M::QString, "address", {}, "addressChanged"),
       B::property("colorId", M::QString, "colorId", {}, kColorIdChanged),
       B::property("emoji", M::QString, "emoji", {}, kEmojiChanged),
       B::property("walletType", M::QString, "walletType", {}, "walletTypeChanged"),
       B::property("path", M::QString, "path", {}, "pathChanged"),
       B::property("keyUid", M::QString, "keyUid", {}, "keyUidChanged"),
       B::property("mondrelAccount", M::Bool, "mondrelAccount", {}, "mondrelAccountChanged")}};
  return type;
}

WalletAccountItem::WalletAccountItem(std::string name, std::string address, std::string colorId,
                                     std::string emoji, std::string walletType, std::string path,
                                     std::string keyUid, bool mondrelAccount)
    : name_(std::move(name)),
      address_(std::move(address)),
      colorId_(std::move(colorId)),
      emoji_(std::move(emoji)),
      walletType_(std::move(walletType)),
      path_(std::move(path)),
      keyUid_(std::move(keyUid)),
      mondrelAccount_(mondrelAccount) {}

}  // namespace velkor::shared_models
