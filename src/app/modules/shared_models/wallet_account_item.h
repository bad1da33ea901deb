#pragma once

#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::shared_models {

// What every wallet account row has, read-only for QML. Never made on its
// own: the wallet section, send flow and wallet settings rows derive from it.
// A row without QML members of its own shows this contract and class name;
// one with members builds its meta-object on staticMetaObject() and hands
// unknown slot names on to this type. Only name, colour and emoji change
// later, through silent setters followed by the matching signal operation.
class WalletAccountItem : public qml::Bridged<WalletAccountItem> {
 public:
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kColorIdChanged = "colorIdChanged";
  static constexpr std::string_view kEmojiChanged = "emojiChanged";

  WalletAccountItem(std::string name, std::string address, std::string colorId, std::string emoji,
                    std::string walletType, std::string path, std::string keyUid,
                    bool mondrelAccount);

  [[nodiscard]] static const qml::BridgedType<WalletAccountItem>& bridgedType();
  [[nodiscard]] static const qml::QMetaObject& staticMetaObject() {
    return bridgedType().metaObject();
  }

  [[nodiscard]] std::string name() const { return name_; }
  [[nodiscard]] std::string address() const { return address_; }
  [[nodiscard]] std::string colorId() const { return colorId_; }
  [[nodiscard]] std::string emoji() const { return emoji_; }
  [[nodiscard]] std::string walletType() const { return walletType_; }
  [[nodiscard]] std::string path() const { return path_; }
  [[nodiscard]] std::string keyUid() const { return keyUid_; }
  [[nodiscard]] bool mondrelAccount() const { return mondrelAccount_; }

  // Silent: the owner announces with the signal operation below.
  void setName(const std::string& value) { name_ = value; }
  void setColorId(const std::string& value) { colorId_ = value; }
  void setEmoji(const std::string& value) { emoji_ = value; }

  void nameChanged() const { emitSignal(kNameChanged); }
  void colorIdChanged() const { emitSignal(kColorIdChanged); }
  void emojiChanged() const { emitSignal(kEmojiChanged); }

 private:
  std::string name_;
  std::string address_;
  std::string colorId_;
  std::string emoji_;
  std::string walletType_;
  std::string path_;
  std::string keyUid_;
  bool mondrelAccount_;
};

}  // namespace velkor::shared_models
