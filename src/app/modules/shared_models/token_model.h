#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/token_item.h"
#include "codecs/wallet/token_amount.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// An account's tokens, in the order given. Rows change only through
// setItems. GUI thread only.
class WalletTokenModel
    : public qml::Bridged<WalletTokenModel, qml::RoleListModel<WalletTokenModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int {
    Name = qml::kUserRole + 1,
    Symbol,
    TotalBalance,
    TotalCurrencyBalance,
    EnabledNetworkCurrencyBalance,
    EnabledNetworkBalance,
    VisibleForNetwork,
    VisibleForNetworkWithPositiveBalance,
    Balances,
    Description,
    AssetWebsiteUrl,
    BuiltOn,
    Address,
    MarketCap,
    HighDay,
    LowDay,
    ChangePctHour,
    ChangePctDay,
    ChangePct24hour,
    Change24hour,
    CurrencyPrice,
    Decimals,
    Loading,
  };

  [[nodiscard]] static const qml::BridgedType<WalletTokenModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletTokenModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<WalletTokenItem> roles();
  [[nodiscard]] const WalletTokenItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(const std::vector<WalletTokenItem>& items);
  [[nodiscard]] const std::vector<WalletTokenItem>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // One field of one row as text (the address under "Address"); "" for an
  // unknown column or a row out of range.
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;
  // Whether the row holds a balance entry on the chain.
  [[nodiscard]] bool hasChain(int index, std::int64_t chainId) const;
  // Whether the first row of `nativeGasSymbol` holds at least `requiredGas`
  // on the chain; later rows of that symbol are not looked at.
  [[nodiscard]] bool hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                            double requiredGas) const;
  // The same against an exact amount, compared exactly when the balance has
  // its exact value.
  [[nodiscard]] bool hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                            const wallet_account::TokenAmount& requiredGas) const;
  void countChanged() const { emitSignal(kCountChanged); }

 private:
  [[nodiscard]] const CurrencyAmount* gasBalance(std::int64_t chainId,
                                                 const std::string& nativeGasSymbol) const;

  std::vector<WalletTokenItem> items_;
};

using WalletTokenModelPtr = std::shared_ptr<WalletTokenModel>;

}  // namespace velkor::shared_models
