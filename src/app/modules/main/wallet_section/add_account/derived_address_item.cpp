/*
 * Implements the address item that QML reads and binds to. A static table publishes each field as
 * a property, tied by name to a getter slot, a setter slot and a change signal. Each setter stores
 * its value and then emits its signal, and setItem runs through all the setters to overwrite an
 * item in place, so existing bindings stay on the same object.
 */
#include "app/modules/main/wallet_section/add_account/derived_address_item.h"

#include <utility>

namespace velkor::add_account {

const qml::BridgedType<DerivedAddressItem>& DerivedAddressItem::bridgedType() {
  using B = qml::BridgedType<DerivedAddressItem>;
  using I = DerivedAddressItem;
  using T = qml::QMetaType;
  // Built once, on the first call, and shared by all items. The properties name their getters and
  // setters as text, so renaming a slot means changing its string in both lists; the compiler
  // doesn't notice a mismatch.
  static const B type{
      "DerivedAddressItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kOrderChanged), B::signal(kAddressChanged), B::signal(kPublicKeyChanged),
       B::signal(kPathChanged), B::signal(kAlreadyCreatedChanged), B::signal(kHasActivityChanged),
       B::signal(kLoadedChanged)},
      {B::slot("getOrder", &I::getOrder), B::slot("setOrder", &I::setOrder, {"value"}),
       B::slot("getAddress", &I::getAddress), B::slot("setAddress", &I::setAddress, {"value"}),
       B::slot("getPublicKey", &I::getPublicKey),
       B::slot("setPublicKey", &I::setPublicKey, {"value"}), B::slot("getPath", &I::getPath),
       B::slot("setPath", &I::setPath, {"value"}),
       B::slot("getAlreadyCreated", &I::getAlreadyCreated),
       B::slot("setAlreadyCreated", &I::setAlreadyCreated, {"value"}),
       B::slot("getHasActivity", &I::getHasActivity),
       B::slot("setHasActivity", &I::setHasActivity, {"value"}),
       B::slot("getLoaded", &I::getLoaded), B::slot("setLoaded", &I::setLoaded, {"value"})},
      {B::property("order", T::Int, "getOrder", "setOrder", kOrderChanged),
       B::property("address", T::QString, "getAddress", "setAddress", kAddressChanged),
       B::property("publicKey", T::QString, "getPublicKey", "setPublicKey", kPublicKeyChanged),
       B::property("path", T::QString, "getPath", "setPath", kPathChanged),
       B::property("alreadyCreated", T::Bool, "getAlreadyCreated", "setAlreadyCreated",
                   kAlreadyCreatedChanged),
       B::property("hasActivity", T::Bool, "getHasActivity", "setHasActivity", kHasActivityChanged),
       B::property("loaded", T::Bool, "getLoaded", "setLoaded", kLoadedChanged)}};
  return type;
}

// Items are created through makeBridged and held by shared_ptr. The arguments go on in the
// constructor's order, and the strings are taken by value and moved, so a caller's temporary isn't
// copied again.
std::shared_ptr<DerivedAddressItem> DerivedAddressItem::newDerivedAddressItem(
    std::int64_t order, std::string address, std::string publicKey, std::string path,
    bool alreadyCreated, bool hasActivity, bool loaded) {
  return qml::makeBridged<DerivedAddressItem>(order, std::move(address), std::move(publicKey),
                                              std::move(path), alreadyCreated, hasActivity, loaded);
}

// The initialisers follow the order of the members, where hasActivity_ comes before
// alreadyCreated_, while the parameters come the other way round. Both are bool, so a swap would
// compile: for the trailing arguments true, false, false the item is already created, without
// activity and not loaded.
DerivedAddressItem::DerivedAddressItem(std::int64_t order, std::string address,
                                       std::string publicKey, std::string path, bool alreadyCreated,
                                       bool hasActivity, bool loaded)
    : order_(order),
      address_(std::move(address)),
      publicKey_(std::move(publicKey)),
      path_(std::move(path)),
      hasActivity_(hasActivity),
      alreadyCreated_(alreadyCreated),
      loaded_(loaded) {}

// The value is stored before the signal goes out, so a handler that calls the getter sees the new
// one. The other setters keep the same order.
void DerivedAddressItem::setOrder(std::int64_t value) {
  order_ = value;
  emitSignal(kOrderChanged);
}

void DerivedAddressItem::setAddress(const std::string& value) {
  address_ = value;
  emitSignal(kAddressChanged);
}

void DerivedAddressItem::setPublicKey(const std::string& value) {
  publicKey_ = value;
  emitSignal(kPublicKeyChanged);
}

void DerivedAddressItem::setPath(const std::string& value) {
  path_ = value;
  emitSignal(kPathChanged);
}

void DerivedAddressItem::setAlreadyCreated(bool value) {
  alreadyCreated_ = value;
  emitSignal(kAlreadyCreatedChanged);
}

void DerivedAddressItem::setHasActivity(bool value) {
  hasActivity_ = value;
  emitSignal(kHasActivityChanged);
}

// DerivedAddressModel counts its loaded rows by this flag, but a change made here emits just the
// item's own signal. The model's loadedCountChanged comes from the model's announceCounts.
void DerivedAddressItem::setLoaded(bool value) {
  loaded_ = value;
  emitSignal(kLoadedChanged);
}

void DerivedAddressItem::setItem(const DerivedAddressItem& other) {
  // Values first: `other` may be this very item.
  const auto order = other.order_;
  // The strings are copied, not referenced. A handler run by an early signal may change `other`,
  // and the later setters still write what was there at the start.
  const std::string address = other.address_;
  const std::string publicKey = other.publicKey_;
  const std::string path = other.path_;
  const bool alreadyCreated = other.alreadyCreated_;
  const bool hasActivity = other.hasActivity_;
  const bool loaded = other.loaded_;
  // Each setter emits at once, so the item is briefly mixed: a handler run directly by
  // orderChanged finds the new order next to the old address.
  setOrder(order);
  setAddress(address);
  setPublicKey(publicKey);
  setPath(path);
  setAlreadyCreated(alreadyCreated);
  setHasActivity(hasActivity);
  // Set last, so that a handler waiting for loadedChanged finds the other six values already in
  // place.
  setLoaded(loaded);
}

}  // namespace velkor::add_account
