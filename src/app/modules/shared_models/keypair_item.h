#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::shared_models {

// Where a keypair comes from; QML sees the number.
enum class KeyPairType : std::int32_t {
  Unknown = -1,
  Profile = 0,
  SeedImport = 1,
  PrivateKeyImport = 2,
};

// One keypair of the wallet with its accounts and the account a screen shows
// in detail (the observed account: unset until the first account change,
// then always the last account, or an empty account when there is none).
// Setters store and announce every time. A derived type passes this type's
// meta-object as its parent, its constructor values to this constructor, and
// unknown slot names on to this type. GUI thread only.
class KeyPairItem : public qml::Bridged<KeyPairItem> {
 public:
  static constexpr std::string_view kKeyUidChanged = "keyUidChanged";
  static constexpr std::string_view kPubKeyChanged = "pubKeyChanged";
  static constexpr std::string_view kLockedChanged = "lockedChanged";
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kImageChanged = "imageChanged";
  static constexpr std::string_view kIconChanged = "iconChanged";
  static constexpr std::string_view kPairTypeChanged = "pairTypeChanged";
  static constexpr std::string_view kDerivedFromChanged = "derivedFromChanged";
  static constexpr std::string_view kLastUsedDerivationIndexChanged =
      "lastUsedDerivationIndexChanged";
  static constexpr std::string_view kMigratedToMondrelChanged = "migratedToMondrelChanged";
  static constexpr std::string_view kObservedAccountChanged = "observedAccountChanged";

  [[nodiscard]] static std::shared_ptr<KeyPairItem> newKeyPairItem(
      std::string keyUid = {}, std::string pubKey = {}, bool locked = false, std::string name = {},
      std::string image = {}, std::string icon = {}, KeyPairType pairType = KeyPairType::Unknown,
      std::string derivedFrom = {}, std::int64_t lastUsedDerivationIndex = 0,
      bool migratedToMondrel = false);

  KeyPairItem(std::string keyUid, std::string pubKey, bool locked, std::string name,
              std::string image, std::string icon, KeyPairType pairType, std::string derivedFrom,
              std::int64_t lastUsedDerivationIndex, bool migratedToMondrel);

  [[nodiscard]] static const qml::BridgedType<KeyPairItem>& bridgedType();
  [[nodiscard]] static const qml::QMetaObject& staticMetaObject() {
    return bridgedType().metaObject();
  }

  [[nodiscard]] std::string getKeyUid() const { return keyUid_; }
  [[nodiscard]] std::string getPubKey() const { return pubKey_; }
  [[nodiscard]] bool getLocked() const { return locked_; }
  [[nodiscard]] std::string getName() const { return name_; }
  [[nodiscard]] std::string getImage() const { return image_; }
  [[nodiscard]] std::string getIcon() const { return icon_; }
  [[nodiscard]] KeyPairType pairType() const { return pairType_; }
  [[nodiscard]] std::int64_t getPairType() const { return static_cast<std::int64_t>(pairType_); }
  [[nodiscard]] std::string getDerivedFrom() const { return derivedFrom_; }
  [[nodiscard]] std::int64_t getLastUsedDerivationIndex() const { return lastUsedDerivationIndex_; }
  [[nodiscard]] bool getMigratedToMondrel() const { return migratedToMondrel_; }

  void setKeyUid(const std::string& value);
  void setPubKey(const std::string& value);
  void setLocked(bool value);
  void setName(const std::string& value);
  void setImage(const std::string& value);
  void setIcon(const std::string& value);
  void setPairType(KeyPairType value);
  // A number that is no KeyPairType is not stored (and not announced).
  void setPairType(std::int64_t value);
  void setDerivedFrom(const std::string& value);
  void setLastUsedDerivationIndex(std::int64_t value);
  void setMigratedToMondrel(bool value);

  [[nodiscard]] const KeyPairAccountModelPtr& getAccountsModel() const { return accounts_; }
  // Null until the first account change.
  [[nodiscard]] const KeyPairAccountItemPtr& getObservedAccount() const { return observedAccount_; }
  // An empty variant while no account is observed.
  [[nodiscard]] qml::QVariant getObservedAccountAsVariant() const;
  [[nodiscard]] qml::QVariant getAccountsAsVariant() const;

  void addAccount(const KeyPairAccountItemPtr& account);
  void setAccounts(const std::vector<KeyPairAccountItemPtr>& accounts);
  // Copies the other item's fields and shares its account objects; this
  // item then observes the last account.
  void setItem(const KeyPairItem& other);
  void setLastAccountAsObservedAccount();
  void setAccountAtIndexAsObservedAccount(std::int64_t index);
  void removeAccountAtIndex(std::int64_t index);
  void removeAccountByAddress(const std::string& address);
  [[nodiscard]] bool containsAccountPath(const std::string& path) const;
  [[nodiscard]] bool containsAccountAddress(const std::string& address) const;
  [[nodiscard]] bool containsPathOutOfTheDefaultVelkorDerivationTree() const;
  void updateDetailsForAccountWithAddressIfTheyAreSet(const std::string& address,
                                                      const std::string& name,
                                                      const std::string& colorId,
                                                      const std::string& emoji);
  void setBalanceForAddress(const std::string& address, double balance);

 private:
  std::string keyUid_;
  std::string pubKey_;
  bool locked_;
  std::string name_;
  std::string image_;
  std::string icon_;
  KeyPairType pairType_;
  std::string derivedFrom_;
  std::int64_t lastUsedDerivationIndex_;
  bool migratedToMondrel_;
  KeyPairAccountModelPtr accounts_;
  KeyPairAccountItemPtr observedAccount_;
};

using KeyPairItemPtr = std::shared_ptr<KeyPairItem>;

}  // namespace velkor::shared_models
