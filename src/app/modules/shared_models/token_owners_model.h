#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/collectible/dto/collectible_dto.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// One holder of a community token. Plain value.
struct TokenOwnersItem {
  std::string name;
  std::string imageSource;
  collectible::CollectibleOwnerPtr ownerDetails;
  // Tokens held: the holder's balances summed, at most the largest int64.
  std::int64_t amount = 0;
};

[[nodiscard]] TokenOwnersItem initTokenOwnersItem(std::string name, std::string imageSource,
                                                  collectible::CollectibleOwnerPtr ownerDetails);

// The holders of one community token, for QML. Held by that token's row;
// GUI thread only.
class TokenOwnersModel
    : public qml::Bridged<TokenOwnersModel, qml::RoleListModel<TokenOwnersModel>> {
 public:
  enum Role : int { Name = qml::kUserRole + 1, ImageSource, WalletAddress, Amount };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<TokenOwnersModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TokenOwnersModel> newTokenOwnersModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TokenOwnersItem> roles();
  [[nodiscard]] const TokenOwnersItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }

  void setItems(std::vector<TokenOwnersItem> items);
  [[nodiscard]] const std::vector<TokenOwnersItem>& items() const { return items_; }

 private:
  std::vector<TokenOwnersItem> items_;
};

using TokenOwnersModelPtr = std::shared_ptr<TokenOwnersModel>;

}  // namespace velkor::shared_models
