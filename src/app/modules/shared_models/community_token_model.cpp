/*
 * Keeps the community token rows behind a QML list model and updates single rows in place.
 * Whole-list changes go through setItems and appendItem, which wrap the change in the model's
 * begin and end calls and then signal the count. The update methods share one path: findRow
 * locates the token by chain id and contract address, the field is written, and announce reports
 * just that role. An update for a token that is not in the list is dropped without a signal.
 */
#include "app/modules/shared_models/community_token_model.h"

#include <utility>

#include "app_service/common/utils.h"

namespace velkor::shared_models {

namespace {
// This role has no stored field: the key is computed from chain id and address on each read. The
// `common::` qualifier selects the shared helper rather than this function.
void contractUniqueKey(const CommunityTokenItem& item, qml::QVariant& result) {
  result.setStringVal(common::contractUniqueKey(item.tokenDto.chainId, item.tokenDto.address));
}
}  // namespace

const qml::BridgedType<CommunityTokenModel>& CommunityTokenModel::bridgedType() {
  using B = qml::BridgedType<CommunityTokenModel>;
  static const B type{"TokenModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &CommunityTokenModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<CommunityTokenModel> CommunityTokenModel::newTokenModel() {
  return qml::makeBridged<CommunityTokenModel>();
}

int CommunityTokenModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<CommunityTokenItem> CommunityTokenModel::roles() {
  using Token = community_tokens::CommunityTokenDto;
  // Roles backed by the contract record name two members, first the record inside the row and then
  // its field; the others read the row directly. A field added to the row reaches QML only once it
  // has an entry here.
  static constexpr auto kRoles = qml::makeRoles<CommunityTokenItem>({
      {ContractUniqueKey, "contractUniqueKey", contractUniqueKey},
      {TokenType, "tokenType", qml::read<&CommunityTokenItem::tokenDto, &Token::tokenType>},
      {TokenAddress, "tokenAddress", qml::read<&CommunityTokenItem::tokenDto, &Token::address>},
      {Name, "name", qml::read<&CommunityTokenItem::tokenDto, &Token::name>},
      {Symbol, "symbol", qml::read<&CommunityTokenItem::tokenDto, &Token::symbol>},
      {Description, "description", qml::read<&CommunityTokenItem::tokenDto, &Token::description>},
      {Supply, "supply", qml::read<&CommunityTokenItem::tokenDto, &Token::supply>},
      {InfiniteSupply, "infiniteSupply",
       qml::read<&CommunityTokenItem::tokenDto, &Token::infiniteSupply>},
      {Transferable, "transferable",
       qml::read<&CommunityTokenItem::tokenDto, &Token::transferable>},
      {RemoteSelfDestruct, "remoteSelfDestruct",
       qml::read<&CommunityTokenItem::tokenDto, &Token::remoteSelfDestruct>},
      {ChainId, "chainId", qml::read<&CommunityTokenItem::tokenDto, &Token::chainId>},
      {DeployState, "deployState", qml::read<&CommunityTokenItem::tokenDto, &Token::deployState>},
      {Image, "image", qml::read<&CommunityTokenItem::tokenDto, &Token::image>},
      {ChainName, "chainName", qml::read<&CommunityTokenItem::chainName>},
      {ChainIcon, "chainIcon", qml::read<&CommunityTokenItem::chainIcon>},
      {OwnersModel, "tokenOwnersModel", qml::read<&CommunityTokenItem::tokenOwnersModel>},
      {AccountName, "accountName", qml::read<&CommunityTokenItem::accountName>},
      {RemainingSupply, "remainingSupply", qml::read<&CommunityTokenItem::remainingSupply>},
  });
  return kRoles;
}

// The count signal follows endResetModel, so a handler that reads the count or the rows sees the
// finished list.
void CommunityTokenModel::setItems(std::vector<CommunityTokenItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void CommunityTokenModel::appendItem(CommunityTokenItem item) {
  // Taken before the push, the old count is the new row's index: with 3 rows present, the
  // insertion is announced as 3 to 3. Views must hear of it before the vector grows.
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(std::move(item));
  endInsertRows();
  emitSignal(kCountChanged);
}

// Scans from the top and returns the first match, or -1. The address is compared character by
// character, so a different letter case does not match.
int CommunityTokenModel::findRow(std::int64_t chainId, std::string_view contractAddress) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].tokenDto.chainId == chainId &&
        items_[row].tokenDto.address == contractAddress) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

// `row` must be an existing row, and the new value must already be stored, since views read it
// again on this signal. The range covers one row and one role, so delegates need not refresh the
// rest.
void CommunityTokenModel::announce(int row, int role) {
  const qml::QModelIndex at = createIndex(row, 0);
  const int roles[] = {role};
  dataChanged(at, at, std::span<const int>(roles));
}

void CommunityTokenModel::setCommunityTokenOwners(
    std::int64_t chainId, std::string_view contractAddress,
    std::vector<collectible::CollectibleOwnerPtr> owners) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  CommunityTokenItem& item = items_[static_cast<std::size_t>(row)];
  // The row keeps its holders model; only that model's rows are replaced.
  if (item.tokenOwnersModel == nullptr) {
    item.tokenOwnersModel = TokenOwnersModel::newTokenOwnersModel();
  }
  item.tokenOwnersModel->setItems(tokenOwnersItems(owners));
  // Announced on every owner update, even though the role usually still yields the same model
  // pointer.
  announce(row, OwnersModel);
}

void CommunityTokenModel::updateDeployState(std::int64_t chainId, std::string_view contractAddress,
                                            codecs::DeployState deployState) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  // Written and announced without comparing, so repeating the current state still signals, unlike
  // the two supply updates below.
  items_[static_cast<std::size_t>(row)].tokenDto.deployState = deployState;
  announce(row, DeployState);
}

void CommunityTokenModel::updateSupply(std::int64_t chainId, std::string_view contractAddress,
                                       std::int64_t supply) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  // A reference into the row, so the assignment below changes the model itself; it stays valid
  // because nothing here resizes the vector.
  std::int64_t& current = items_[static_cast<std::size_t>(row)].tokenDto.supply;
  // An unchanged value ends here without a signal: with 100 stored, 100 does nothing, while 120 is
  // written and announced.
  if (current == supply) return;
  current = supply;
  announce(row, Supply);
}

void CommunityTokenModel::updateRemainingSupply(std::int64_t chainId,
                                                std::string_view contractAddress,
                                                std::int64_t remainingSupply) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  // This figure lives in the row, not in the contract record, so updateSupply leaves it alone and
  // each of the two needs its own call.
  std::int64_t& current = items_[static_cast<std::size_t>(row)].remainingSupply;
  if (current == remainingSupply) return;
  current = remainingSupply;
  announce(row, RemainingSupply);
}

}  // namespace velkor::shared_models
