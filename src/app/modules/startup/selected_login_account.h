#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/startup/models/login_account_item.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::startup {

// The profile picked in the login list, as QML reads it through the view's
// "selectedLoginAccount": a private copy of the row. Its properties are
// constant; the view's selectedLoginAccountChanged announces a new row.
// Owned by the startup view. GUI thread only.
class SelectedLoginAccount : public qml::Bridged<SelectedLoginAccount> {
 public:
  [[nodiscard]] static const qml::BridgedType<SelectedLoginAccount>& bridgedType();
  // The startup screens write under the app controller's topic.
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }
  [[nodiscard]] static std::shared_ptr<SelectedLoginAccount> newSelectedLoginAccount();

  // Replaces the held row; emits nothing.
  void setData(const LoginAccountItem& item) { item_ = item; }
  [[nodiscard]] const LoginAccountItem& item() const { return item_; }

  [[nodiscard]] std::string getName() const { return item_.getName(); }
  [[nodiscard]] std::string getKeyUid() const { return item_.getKeyUid(); }
  [[nodiscard]] std::string getMondrelPairing() const { return item_.getMondrelPairing(); }
  [[nodiscard]] bool getMondrelCreatedAccount() const { return item_.getMondrelCreatedAccount(); }
  [[nodiscard]] qml::QVariant getColorHash() const;
  [[nodiscard]] std::int64_t getColorId() const { return item_.getColorId(); }
  [[nodiscard]] std::string getThumbnailImage() const { return item_.getThumbnailImage(); }
  [[nodiscard]] std::string getLargeImage() const { return item_.getLargeImage(); }

 private:
  LoginAccountItem item_;
};

}  // namespace velkor::startup
