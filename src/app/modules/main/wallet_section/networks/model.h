/*
 * Declares a list model that QML can read by role, row by row, or by slots that take a chain id or
 * a short name. items_ is its own state: setItems fills it, and the count, the lookups and the
 * role reads all work from it. The bridge bases receive this class as a template argument, which
 * lets them reach its static bridgedType and roles.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/main/wallet_section/networks/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// A list of chains with lookups by chain id or short name and the rule of
// which chains a tap on one switch changes. Owned by the networks view; GUI
// thread only.
class WalletSectionNetworksModel
    : public qml::Bridged<WalletSectionNetworksModel,
                          qml::RoleListModel<WalletSectionNetworksModel>> {
 public:
  // The same constant declares the signal in bridgedType and names it in emitSignal, which keeps
  // the two spellings equal.
  static constexpr std::string_view kCountChanged = "countChanged";
  // Values count up by one from kUserRole + 1, so Layer is kUserRole + 3. Starting above kUserRole
  // keeps them clear of the roles Qt reserves for itself.
  enum Role : int {
    ChainId = qml::kUserRole + 1,
    NativeCurrencyDecimals,
    Layer,
    ChainName,
    RpcURL,
    BlockExplorerURL,
    NativeCurrencyName,
    NativeCurrencySymbol,
    IsTest,
    IsEnabled,
    IconUrl,
    ChainColor,
    ShortName,
    EnabledState,
  };

  [[nodiscard]] static const qml::BridgedType<WalletSectionNetworksModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletSectionNetworksModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<WalletSectionNetworksItem> roles();
  [[nodiscard]] const WalletSectionNetworksItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  // Takes the rows by value and moves them in. A caller that still needs its vector passes it as
  // an lvalue and pays for a copy, as the view does with its full list.
  void setItems(std::vector<WalletSectionNetworksItem> items);
  // The reference stays valid, but its content is replaced by the next setItems and emptied by
  // dispose.
  [[nodiscard]] const std::vector<WalletSectionNetworksItem>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;
  [[nodiscard]] std::string getChainColor(std::int64_t chainId) const;
  [[nodiscard]] std::string getIconUrl(std::int64_t chainId) const;
  [[nodiscard]] std::string getNetworkShortName(std::int64_t chainId) const;
  [[nodiscard]] std::string getNetworkFullName(std::int64_t chainId) const;
  [[nodiscard]] std::string getNetworkLayer(std::int64_t chainId) const;
  [[nodiscard]] std::string getNetworkIconUrl(const std::string& shortName) const;
  [[nodiscard]] std::string getNetworkName(const std::string& shortName) const;
  [[nodiscard]] std::string getNetworkColor(const std::string& shortName) const;
  [[nodiscard]] std::int64_t getNetworkChainId(const std::string& shortName) const;
  [[nodiscard]] std::string getBlockExplorerURL(std::int64_t chainId) const;

  [[nodiscard]] UxEnabledState getEnabledState(std::int64_t chainId) const;
  // The vector holds the chain ids to change and the bool the state to give them, true being on.
  // This only computes the answer; the caller has to apply it.
  [[nodiscard]] std::pair<std::vector<std::int64_t>, bool> networksToChangeStateOnUserActionFor(
      std::int64_t chainId) const;
  [[nodiscard]] std::int64_t getLayer1Network(bool isTest) const;
  [[nodiscard]] std::string getAllNetworksSupportedPrefix() const;
  void dispose() noexcept;

 private:
  [[nodiscard]] const WalletSectionNetworksItem* byChainId(std::int64_t chainId) const;
  [[nodiscard]] const WalletSectionNetworksItem* byShortName(const std::string& shortName) const;

  // Kept in the order given to setItems, which decides the winner in first-match lookups.
  std::vector<WalletSectionNetworksItem> items_;
};

}  // namespace velkor::wallet_section
