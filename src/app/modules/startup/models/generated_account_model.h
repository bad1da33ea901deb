#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/startup/models/generated_account_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::startup {

// The key sets generated for a new profile, shown to the onboarding screens
// as "generatedAccountsModel". Owned by the startup view; filled once at
// load. GUI thread only.
class GeneratedAccountModel
    : public qml::Bridged<GeneratedAccountModel, qml::RoleListModel<GeneratedAccountModel>> {
 public:
  enum Role : int { AccountId = qml::kUserRole + 1, Username, Address, PubKey, KeyUid };

  [[nodiscard]] static const qml::BridgedType<GeneratedAccountModel>& bridgedType();
  // The startup screens write under the app controller's topic.
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }
  [[nodiscard]] static std::shared_ptr<GeneratedAccountModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<GeneratedAccountItem> roles();
  [[nodiscard]] const GeneratedAccountItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(const std::vector<GeneratedAccountItem>& items);
  [[nodiscard]] const std::vector<GeneratedAccountItem>& items() const { return items_; }

 private:
  std::vector<GeneratedAccountItem> items_;
};

}  // namespace velkor::startup
