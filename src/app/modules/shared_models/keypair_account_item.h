/*
 * Holds the display data of one wallet account and lets QML watch each field. The signal names
 * declared here serve both the type table and the emits in the setters, so the two agree by
 * construction. Since the object is passed round by shared pointer, a change made through one
 * holder is seen by all the others.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::shared_models {

// One wallet account of a keypair as QML sees it. Shared between the
// keypair items and models that show it; every setter stores and announces,
// also an unchanged value. GUI thread only.
class KeyPairAccountItem : public qml::Bridged<KeyPairAccountItem> {
 public:
  // QML derives handler names from these texts, as in onNameChanged for "nameChanged", so changing
  // one breaks the handlers written against it.
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kPathChanged = "pathChanged";
  static constexpr std::string_view kAddressChanged = "addressChanged";
  static constexpr std::string_view kPubKeyChanged = "pubKeyChanged";
  static constexpr std::string_view kEmojiChanged = "emojiChanged";
  static constexpr std::string_view kColorIdChanged = "colorIdChanged";
  static constexpr std::string_view kIconChanged = "iconChanged";
  // Also announces `balanceFetched`.
  static constexpr std::string_view kBalanceChanged = "balanceChanged";

  // With no arguments the item has empty texts and a balance of 0.0 that counts as fetched; pass
  // false last for a balance still to come. KeyPairAccountModel::getItemAtIndex hands out such a
  // default item for an index out of range.
  [[nodiscard]] static std::shared_ptr<KeyPairAccountItem> newKeyPairAccountItem(
      std::string name = {}, std::string path = {}, std::string address = {},
      std::string pubKey = {}, std::string emoji = {}, std::string colorId = {},
      std::string icon = {}, double balance = 0.0, bool balanceFetched = true);

  // Takes every value explicitly; the defaults belong to the factory alone.
  KeyPairAccountItem(std::string name, std::string path, std::string address, std::string pubKey,
                     std::string emoji, std::string colorId, std::string icon, double balance,
                     bool balanceFetched);

  [[nodiscard]] static const qml::BridgedType<KeyPairAccountItem>& bridgedType();

  // The text getters return copies, so a string a caller keeps is not altered by a later setter
  // call.
  [[nodiscard]] std::string getName() const { return name_; }
  [[nodiscard]] std::string getPath() const { return path_; }
  [[nodiscard]] std::string getAddress() const { return address_; }
  [[nodiscard]] std::string getPubKey() const { return pubKey_; }
  [[nodiscard]] std::string getEmoji() const { return emoji_; }
  [[nodiscard]] std::string getColorId() const { return colorId_; }
  [[nodiscard]] std::string getIcon() const { return icon_; }
  [[nodiscard]] double getBalance() const { return balance_; }
  // False only for an item constructed that way on which setBalance has not yet run.
  [[nodiscard]] bool getBalanceFetched() const { return balanceFetched_; }

  void setName(const std::string& value);
  void setPath(const std::string& value);
  void setAddress(const std::string& value);
  void setPubKey(const std::string& value);
  void setEmoji(const std::string& value);
  void setColorId(const std::string& value);
  void setIcon(const std::string& value);
  // Marks the balance fetched.
  void setBalance(double value);

 private:
  std::string name_;
  std::string path_;
  std::string address_;
  std::string pubKey_;
  std::string emoji_;
  std::string colorId_;
  std::string icon_;
  // Until setBalance runs this is whatever the constructor was given, so read it together with
  // balanceFetched_.
  double balance_;
  bool balanceFetched_;
};

using KeyPairAccountItemPtr = std::shared_ptr<KeyPairAccountItem>;

}  // namespace velkor::shared_models
