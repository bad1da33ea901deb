#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/startup/models/login_account_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::startup {

// The login list shown to QML as "loginAccountsModel": the stored profiles
// and the action rows after them. Owned by the startup view; it changes only
// as a whole. GUI thread only.
class LoginAccountModel
    : public qml::Bridged<LoginAccountModel, qml::RoleListModel<LoginAccountModel>> {
 public:
  enum Role : int {
    Order = qml::kUserRole + 1,
    Username,
    Icon,
    ThumbnailImage,
    LargeImage,
    KeyUid,
    ColorHash,
    ColorId,
    MondrelPairing,
    MondrelCreatedAccount,
  };

  [[nodiscard]] static const qml::BridgedType<LoginAccountModel>& bridgedType();
  // The startup screens write under the app controller's topic.
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }
  [[nodiscard]] static std::shared_ptr<LoginAccountModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<LoginAccountItem> roles();
  [[nodiscard]] const LoginAccountItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(const std::vector<LoginAccountItem>& items);
  // A copy of the row, or the empty item for a row out of range.
  [[nodiscard]] LoginAccountItem getItemAtIndex(std::int64_t index) const;
  [[nodiscard]] const std::vector<LoginAccountItem>& items() const { return items_; }

 private:
  std::vector<LoginAccountItem> items_;
};

}  // namespace velkor::startup
