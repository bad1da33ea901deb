/*
 * Holds the tokens of a community as a vector of item values and presents them to QML as list
 * rows. Reads go through rowCount, rowAt and the role table; the update methods instead name a
 * token by chain id and contract address, so their callers need no row number. Outside code gets
 * const access only, which leaves the public setters as the one way to change a row.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/community_token_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The tokens a community minted, for QML. Owned by the section rows that
// share it; GUI thread only.
class CommunityTokenModel
    : public qml::Bridged<CommunityTokenModel, qml::RoleListModel<CommunityTokenModel>> {
 public:
  // Values run without gaps from ContractUniqueKey at kUserRole + 1 to RemainingSupply, the
  // eighteenth, at kUserRole + 18. A role inserted in the middle renumbers those after it.
  enum Role : int {
    ContractUniqueKey = qml::kUserRole + 1,
    TokenType,
    TokenAddress,
    Name,
    Symbol,
    Description,
    Supply,
    InfiniteSupply,
    Transferable,
    RemoteSelfDestruct,
    ChainId,
    DeployState,
    Image,
    ChainName,
    ChainIcon,
    OwnersModel,
    AccountName,
    RemainingSupply,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<CommunityTokenModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<CommunityTokenModel> newTokenModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<CommunityTokenItem> roles();
  [[nodiscard]] const CommunityTokenItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void setItems(std::vector<CommunityTokenItem> items);
  void appendItem(CommunityTokenItem item);
  // A reference to the live rows, not a copy: iterators and element pointers taken from it do not
  // outlast a change that replaces or reallocates the vector.
  [[nodiscard]] const std::vector<CommunityTokenItem>& items() const { return items_; }
  // Each acts on the first row of that chain and contract (exact texts) and
  // does nothing when there is none.
  void setCommunityTokenOwners(std::int64_t chainId, std::string_view contractAddress,
                               std::vector<collectible::CollectibleOwnerPtr> owners);
  void updateDeployState(std::int64_t chainId, std::string_view contractAddress,
                         codecs::DeployState deployState);
  void updateSupply(std::int64_t chainId, std::string_view contractAddress, std::int64_t supply);
  void updateRemainingSupply(std::int64_t chainId, std::string_view contractAddress,
                             std::int64_t remainingSupply);

 private:
  [[nodiscard]] int findRow(std::int64_t chainId, std::string_view contractAddress) const;
  void announce(int row, int role);

  std::vector<CommunityTokenItem> items_;
};

using CommunityTokenModelPtr = std::shared_ptr<CommunityTokenModel>;

}  // namespace velkor::shared_models
