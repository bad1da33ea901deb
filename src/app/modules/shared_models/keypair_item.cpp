/*
 * Implements the QML object for one keypair: fields with announcing setters, a list of accounts,
 * and the account being observed. Changes to the account list go to the model in accounts_ first,
 * and then observedAccount_ is pointed at the last row, so listeners to the list run before those
 * to the observed account. The model is created in the constructor and never replaced, so QML can
 * hold on to it while its rows change. Lookups and updates of single accounts are passed on to
 * that model.
 */
#include "app/modules/shared_models/keypair_item.h"

#include <limits>
#include <utility>

namespace velkor::shared_models {

namespace {

// Narrows an index from QML to the int the model takes. A plain cast could wrap onto a real row:
// 4294967296 would become 0 and hit the first account.
int clampedIndex(std::int64_t index) {
  // Out of int's range is out of the list's range as well.
  if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max()) {
    // The model treats -1 as out of range: getItemAtIndex answers with an empty account and
    // removeItemAtIndex does nothing.
    return -1;
  }
  return static_cast<int>(index);
}

}  // namespace

// Built on the first call and shared by all instances; properties find their slots by text, so
// both must be renamed together. setPairType is overloaded, and the cast selects the std::int64_t
// version, which checks its range before storing. observedAccount has no setter, as QML changes it
// through setAccountAtIndexAsObservedAccount. accounts has no change signal: the model object
// behind it stays the same, and row changes are announced by the model.
const qml::BridgedType<KeyPairItem>& KeyPairItem::bridgedType() {
  using B = qml::BridgedType<KeyPairItem>;
  using I = KeyPairItem;
  using M = qml::QMetaType;
  static const B type{
      "KeyPairItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kKeyUidChanged), B::signal(kPubKeyChanged), B::signal(kLockedChanged),
       B::signal(kNameChanged), B::signal(kImageChanged), B::signal(kIconChanged),
       B::signal(kPairTypeChanged), B::signal(kDerivedFromChanged),
       B::signal(kLastUsedDerivationIndexChanged), B::signal(kMigratedToMondrelChanged),
       B::signal(kObservedAccountChanged)},
      {B::slot("getKeyUid", &I::getKeyUid),
       B::slot("setKeyUid", &I::setKeyUid, {"value"}),
       B::slot("getPubKey", &I::getPubKey),
       B::slot("setPubKey", &I::setPubKey, {"value"}),
       B::slot("getLocked", &I::getLocked),
       B::slot("setLocked", &I::setLocked, {"value"}),
       B::slot("getName", &I::getName),
       B::slot("setName", &I::setName, {"value"}),
       B::slot("getImage", &I::getImage),
       B::slot("setImage", &I::setImage, {"value"}),
       B::slot("getIcon", &I::getIcon),
       B::slot("setIcon", &I::setIcon, {"value"}),
       B::slot("getPairType", &I::getPairType),
       B::slot("setPairType", static_cast<void (I::*)(std::int64_t)>(&I::setPairType), {"value"}),
       B::slot("getDerivedFrom", &I::getDerivedFrom),
       B::slot("setDerivedFrom", &I::setDerivedFrom, {"value"}),
       B::slot("getLastUsedDerivationIndex", &I::getLastUsedDerivationIndex),
       B::slot("setLastUsedDerivationIndex", &I::setLastUsedDerivationIndex, {"value"}),
       B::slot("getMigratedToMondrel", &I::getMigratedToMondrel),
       B::slot("setMigratedToMondrel", &I::setMigratedToMondrel, {"value"}),
       B::slot("getObservedAccountAsVariant", &I::getObservedAccountAsVariant),
       B::slot("setAccountAtIndexAsObservedAccount", &I::setAccountAtIndexAsObservedAccount,
               {"index"}),
       B::slot("getAccountsAsVariant", &I::getAccountsAsVariant),
       B::slot("removeAccountAtIndex", &I::removeAccountAtIndex, {"index"}),
       B::slot("removeAccountByAddress", &I::removeAccountByAddress, {"address"}),
       B::slot("containsPathOutOfTheDefaultVelkorDerivationTree",
               &I::containsPathOutOfTheDefaultVelkorDerivationTree)},
      {B::property("keyUid", M::QString, "getKeyUid", "setKeyUid", kKeyUidChanged),
       B::property("pubKey", M::QString, "getPubKey", "setPubKey", kPubKeyChanged),
       B::property("locked", M::Bool, "getLocked", "setLocked", kLockedChanged),
       B::property("name", M::QString, "getName", "setName", kNameChanged),
       B::property("image", M::QString, "getImage", "setImage", kImageChanged),
       B::property("icon", M::QString, "getIcon", "setIcon", kIconChanged),
       B::property("pairType", M::Int, "getPairType", "setPairType", kPairTypeChanged),
       B::property("derivedFrom", M::QString, "getDerivedFrom", "setDerivedFrom",
                   kDerivedFromChanged),
       B::property("lastUsedDerivationIndex", M::Int, "getLastUsedDerivationIndex",
                   "setLastUsedDerivationIndex", kLastUsedDerivationIndexChanged),
       B::property("migratedToMondrel", M::Bool, "getMigratedToMondrel", "setMigratedToMondrel",
                   kMigratedToMondrelChanged),
       B::property("observedAccount", M::QVariant, "getObservedAccountAsVariant", {},
                   kObservedAccountChanged),
       B::property("accounts", M::QVariant, "getAccountsAsVariant")}};
  return type;
}

// The new item has an empty account list and observes nothing; accounts follow through addAccount,
// setAccounts or setItem.
std::shared_ptr<KeyPairItem> KeyPairItem::newKeyPairItem(
    std::string keyUid, std::string pubKey, bool locked, std::string name, std::string image,
    std::string icon, KeyPairType pairType, std::string derivedFrom,
    std::int64_t lastUsedDerivationIndex, bool migratedToMondrel) {
  return qml::makeBridged<KeyPairItem>(std::move(keyUid), std::move(pubKey), locked,
                                       std::move(name), std::move(image), std::move(icon), pairType,
                                       std::move(derivedFrom), lastUsedDerivationIndex,
                                       migratedToMondrel);
}

// Emits nothing and leaves observedAccount_ null. The other methods use accounts_ without a null
// check, so it must be set here and stay set.
KeyPairItem::KeyPairItem(std::string keyUid, std::string pubKey, bool locked, std::string name,
                         std::string image, std::string icon, KeyPairType pairType,
                         std::string derivedFrom, std::int64_t lastUsedDerivationIndex,
                         bool migratedToMondrel)
    : keyUid_(std::move(keyUid)),
      pubKey_(std::move(pubKey)),
      locked_(locked),
      name_(std::move(name)),
      image_(std::move(image)),
      icon_(std::move(icon)),
      pairType_(pairType),
      derivedFrom_(std::move(derivedFrom)),
      lastUsedDerivationIndex_(lastUsedDerivationIndex),
      migratedToMondrel_(migratedToMondrel),
      accounts_(KeyPairAccountModel::newKeyPairAccountModel()) {}

void KeyPairItem::setKeyUid(const std::string& value) {
  keyUid_ = value;
  emitSignal(kKeyUidChanged);
}

void KeyPairItem::setPubKey(const std::string& value) {
  pubKey_ = value;
  emitSignal(kPubKeyChanged);
}

void KeyPairItem::setLocked(bool value) {
  locked_ = value;
  emitSignal(kLockedChanged);
}

void KeyPairItem::setName(const std::string& value) {
  name_ = value;
  emitSignal(kNameChanged);
}

void KeyPairItem::setImage(const std::string& value) {
  image_ = value;
  emitSignal(kImageChanged);
}

void KeyPairItem::setIcon(const std::string& value) {
  icon_ = value;
  emitSignal(kIconChanged);
}

// The number overload ends here too, so the type is stored and announced in one place.
void KeyPairItem::setPairType(KeyPairType value) {
  pairType_ = value;
  emitSignal(kPairTypeChanged);
}

void KeyPairItem::setPairType(std::int64_t value) {
  // Two bounds are enough because the enumerators run without gaps from -1 to 2: 2 is stored, 3
  // and -2 are dropped. A new enumerator at the end needs the upper bound moved. The test uses the
  // 64-bit value, since after narrowing a large number could look like a valid type.
  if (value < static_cast<std::int64_t>(KeyPairType::Unknown) ||
      value > static_cast<std::int64_t>(KeyPairType::PrivateKeyImport)) {
    return;
  }
  // The cast selects the enum overload; without it this function would call itself endlessly.
  setPairType(static_cast<KeyPairType>(value));
}

void KeyPairItem::setDerivedFrom(const std::string& value) {
  derivedFrom_ = value;
  emitSignal(kDerivedFromChanged);
}

// Stored as given: a negative index, or one lower than the current, is accepted as well.
void KeyPairItem::setLastUsedDerivationIndex(std::int64_t value) {
  lastUsedDerivationIndex_ = value;
  emitSignal(kLastUsedDerivationIndexChanged);
}

void KeyPairItem::setMigratedToMondrel(bool value) {
  migratedToMondrel_ = value;
  emitSignal(kMigratedToMondrelChanged);
}

qml::QVariant KeyPairItem::getObservedAccountAsVariant() const {
  // The variant is built from the dereferenced account, hence the null test. accounts_ needs none
  // in the getter below, as the constructor sets it.
  return observedAccount_ ? qml::QVariant(*observedAccount_) : qml::QVariant();
}

qml::QVariant KeyPairItem::getAccountsAsVariant() const { return qml::QVariant(*accounts_); }

// The model appends, so the account just added is the one observed afterwards.
void KeyPairItem::addAccount(const KeyPairAccountItemPtr& account) {
  accounts_->addItem(account);
  setLastAccountAsObservedAccount();
}

// An empty vector is allowed: the rows go, and the observed account becomes a new empty one.
void KeyPairItem::setAccounts(const std::vector<KeyPairAccountItemPtr>& accounts) {
  accounts_->setItems(accounts);
  setLastAccountAsObservedAccount();
}

// Goes through the setters rather than assigning fields, so every property is announced. The
// signals go out one by one: a listener to keyUidChanged still reads the old name, and the
// accounts change only after all the plain fields.
void KeyPairItem::setItem(const KeyPairItem& other) {
  setKeyUid(other.keyUid_);
  setPubKey(other.pubKey_);
  setLocked(other.locked_);
  setName(other.name_);
  setImage(other.image_);
  setIcon(other.icon_);
  setPairType(other.pairType_);
  setDerivedFrom(other.derivedFrom_);
  setMigratedToMondrel(other.migratedToMondrel_);
  setLastUsedDerivationIndex(other.lastUsedDerivationIndex_);
  // getItems returns a new vector of the same pointers, so a later rename or balance change shows
  // in both items, while adding or removing an account affects only one. This item keeps its own
  // model and refills it, so a view bound to it stays connected.
  setAccounts(other.accounts_->getItems());
  setLastAccountAsObservedAccount();
}

void KeyPairItem::setLastAccountAsObservedAccount() {
  // With three accounts this is index 2. With none it is -1, for which the model supplies an empty
  // account, so observedAccount_ is never null after this call.
  setAccountAtIndexAsObservedAccount(accounts_->getCount() - 1);
}

void KeyPairItem::setAccountAtIndexAsObservedAccount(std::int64_t index) {
  // Holds the account itself, not its row number, so it still refers to the same account when rows
  // shift. An index out of range gives a new blank account on each call, and edits to that one do
  // not reach the list.
  observedAccount_ = accounts_->getItemAtIndex(clampedIndex(index));
  emitSignal(kObservedAccountChanged);
}

// The observed account moves to the last row whichever row was removed: with rows 0 to 2 and row 0
// observed, removing row 1 leaves the new row 1 observed. Without this step a removed account
// could remain on display, kept alive by observedAccount_. An index out of range removes nothing
// but still moves the observed account and emits.
void KeyPairItem::removeAccountAtIndex(std::int64_t index) {
  accounts_->removeItemAtIndex(clampedIndex(index));
  setLastAccountAsObservedAccount();
}

// Removes at most one row, the first whose address matches regardless of ASCII case. An unknown
// address leaves the list as it is, yet the last account still becomes the observed one.
void KeyPairItem::removeAccountByAddress(const std::string& address) {
  accounts_->removeItemByAddress(address);
  setLastAccountAsObservedAccount();
}

// Paths must match byte for byte, unlike the addresses in the next method.
bool KeyPairItem::containsAccountPath(const std::string& path) const {
  return accounts_->containsAccountPath(path);
}

bool KeyPairItem::containsAccountAddress(const std::string& address) const {
  return accounts_->containsAccountAddress(address);
}

bool KeyPairItem::containsPathOutOfTheDefaultVelkorDerivationTree() const {
  return accounts_->containsPathOutOfTheDefaultVelkorDerivationTree();
}

void KeyPairItem::updateDetailsForAccountWithAddressIfTheyAreSet(const std::string& address,
                                                                 const std::string& name,
                                                                 const std::string& colorId,
                                                                 const std::string& emoji) {
  // No signal of this item is needed: an observed account taken from the list is the same object
  // as its row, so its own signals update both displays.
  accounts_->updateDetailsForAddressIfTheyAreSet(address, name, colorId, emoji);
}

// Reaches every row with that address, not just the first as the details update does. The accounts
// announce the balance themselves, and an unknown address has no effect.
void KeyPairItem::setBalanceForAddress(const std::string& address, double balance) {
  accounts_->setBalanceForAddress(address, balance);
}

}  // namespace velkor::shared_models
