#include "app/modules/shared_models/community_token_model.h"

#include <utility>

#include "app_service/common/utils.h"

namespace velkor::shared_models {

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

void CommunityTokenModel::data(const qml::QModelIndex& index, int role,
                               qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const CommunityTokenItem& item = items_[static_cast<std::size_t>(index.row())];
  const community_tokens::CommunityTokenDto& token = item.tokenDto;
  switch (role) {
    case ContractUniqueKey:
      result.setStringVal(common::contractUniqueKey(token.chainId, token.address));
      break;
    case TokenType:
      result.setIntVal(static_cast<std::int64_t>(token.tokenType));
      break;
    case TokenAddress:
      result.setStringVal(token.address);
      break;
    case Name:
      result.setStringVal(token.name);
      break;
    case Symbol:
      result.setStringVal(token.symbol);
      break;
    case Description:
      result.setStringVal(token.description);
      break;
    case Supply:
      result.setIntVal(token.supply);
      break;
    case InfiniteSupply:
      result.setBoolVal(token.infiniteSupply);
      break;
    case Transferable:
      result.setBoolVal(token.transferable);
      break;
    case RemoteSelfDestruct:
      result.setBoolVal(token.remoteSelfDestruct);
      break;
    case ChainId:
      result.setIntVal(token.chainId);
      break;
    case DeployState:
      result.setIntVal(static_cast<std::int64_t>(token.deployState));
      break;
    case Image:
      result.setStringVal(token.image);
      break;
    case ChainName:
      result.setStringVal(item.chainName);
      break;
    case ChainIcon:
      result.setStringVal(item.chainIcon);
      break;
    case OwnersModel:
      if (item.tokenOwnersModel != nullptr) result.assign(qml::QVariant(*item.tokenOwnersModel));
      break;
    case AccountName:
      result.setStringVal(item.accountName);
      break;
    case RemainingSupply:
      result.setIntVal(item.remainingSupply);
      break;
    default:
      break;
  }
}

qml::RoleNames CommunityTokenModel::roleNames() const {
  return {{ContractUniqueKey, "contractUniqueKey"},
          {TokenType, "tokenType"},
          {TokenAddress, "tokenAddress"},
          {Name, "name"},
          {Symbol, "symbol"},
          {Description, "description"},
          {Supply, "supply"},
          {InfiniteSupply, "infiniteSupply"},
          {Transferable, "transferable"},
          {RemoteSelfDestruct, "remoteSelfDestruct"},
          {ChainId, "chainId"},
          {DeployState, "deployState"},
          {Image, "image"},
          {ChainName, "chainName"},
          {ChainIcon, "chainIcon"},
          {OwnersModel, "tokenOwnersModel"},
          {AccountName, "accountName"},
          {RemainingSupply, "remainingSupply"}};
}

void CommunityTokenModel::setItems(std::vector<CommunityTokenItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void CommunityTokenModel::appendItem(CommunityTokenItem item) {
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(std::move(item));
  endInsertRows();
  emitSignal(kCountChanged);
}

int CommunityTokenModel::findRow(std::int64_t chainId, std::string_view contractAddress) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].tokenDto.chainId == chainId &&
        items_[row].tokenDto.address == contractAddress) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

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
  announce(row, OwnersModel);
}

void CommunityTokenModel::updateDeployState(std::int64_t chainId, std::string_view contractAddress,
                                            codecs::DeployState deployState) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  items_[static_cast<std::size_t>(row)].tokenDto.deployState = deployState;
  announce(row, DeployState);
}

void CommunityTokenModel::updateSupply(std::int64_t chainId, std::string_view contractAddress,
                                       std::int64_t supply) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  std::int64_t& current = items_[static_cast<std::size_t>(row)].tokenDto.supply;
  if (current == supply) return;
  current = supply;
  announce(row, Supply);
}

void CommunityTokenModel::updateRemainingSupply(std::int64_t chainId,
                                                std::string_view contractAddress,
                                                std::int64_t remainingSupply) {
  const int row = findRow(chainId, contractAddress);
  if (row == -1) return;
  std::int64_t& current = items_[static_cast<std::size_t>(row)].remainingSupply;
  if (current == remainingSupply) return;
  current = remainingSupply;
  announce(row, RemainingSupply);
}

}  // namespace velkor::shared_models
