#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::add_account {

// One derived address with its key, path, position and three flags: a row of
// the derived-address list, or one of the view's single addresses that QML
// binds to (then updated in place with setItem). Setters always announce.
// GUI thread only.
class DerivedAddressItem : public qml::Bridged<DerivedAddressItem> {
 public:
  static constexpr std::string_view kOrderChanged = "orderChanged";
  static constexpr std::string_view kAddressChanged = "addressChanged";
  static constexpr std::string_view kPublicKeyChanged = "publicKeyChanged";
  static constexpr std::string_view kPathChanged = "pathChanged";
  static constexpr std::string_view kAlreadyCreatedChanged = "alreadyCreatedChanged";
  static constexpr std::string_view kHasActivityChanged = "hasActivityChanged";
  static constexpr std::string_view kLoadedChanged = "loadedChanged";

  [[nodiscard]] static const qml::BridgedType<DerivedAddressItem>& bridgedType();
  // Note the order: alreadyCreated before hasActivity.
  [[nodiscard]] static std::shared_ptr<DerivedAddressItem> newDerivedAddressItem(
      std::int64_t order = 0, std::string address = {}, std::string publicKey = {},
      std::string path = {}, bool alreadyCreated = false, bool hasActivity = false,
      bool loaded = false);

  DerivedAddressItem(std::int64_t order, std::string address, std::string publicKey,
                     std::string path, bool alreadyCreated, bool hasActivity, bool loaded);

  [[nodiscard]] std::int64_t getOrder() const { return order_; }
  [[nodiscard]] std::string getAddress() const { return address_; }
  [[nodiscard]] std::string getPublicKey() const { return publicKey_; }
  [[nodiscard]] std::string getPath() const { return path_; }
  [[nodiscard]] bool getAlreadyCreated() const { return alreadyCreated_; }
  [[nodiscard]] bool getHasActivity() const { return hasActivity_; }
  [[nodiscard]] bool getLoaded() const { return loaded_; }

  void setOrder(std::int64_t value);
  void setAddress(const std::string& value);
  void setPublicKey(const std::string& value);
  void setPath(const std::string& value);
  void setAlreadyCreated(bool value);
  void setHasActivity(bool value);
  void setLoaded(bool value);

  // Copies all seven values through the setters, so each announces once.
  void setItem(const DerivedAddressItem& other);
  void dispose() noexcept { qml::QObject::dispose(); }

 private:
  std::int64_t order_;
  std::string address_;
  std::string publicKey_;
  std::string path_;
  bool hasActivity_;
  bool alreadyCreated_;
  bool loaded_;
};

using DerivedAddressItemPtr = std::shared_ptr<DerivedAddressItem>;

}  // namespace velkor::add_account
