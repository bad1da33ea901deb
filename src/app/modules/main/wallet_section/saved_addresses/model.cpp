#include "app/modules/main/wallet_section/saved_addresses/model.h"

#include <utility>

#include "app/modules/main/wallet_section/text_match.h"

namespace velkor::wallet_section {

const qml::BridgedType<SavedAddressesModel>& SavedAddressesModel::bridgedType() {
  using B = qml::BridgedType<SavedAddressesModel>;
  using T = qml::QMetaType;
  using M = SavedAddressesModel;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kItemChanged, {{"address", T::QString}})},
      {B::slot("getCount", &M::getCount), B::slot("rowData", &M::rowData, {"index", "column"})},
      {B::property("count", T::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<SavedAddressesModel> SavedAddressesModel::newModel() {
  return qml::makeBridged<SavedAddressesModel>();
}

int SavedAddressesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<SavedAddressesItem> SavedAddressesModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<SavedAddressesItem>({
      {Name, "name", qml::read<&SavedAddressesItem::name>},
      {Address, "address", qml::read<&SavedAddressesItem::address>},
      {Favourite, "favourite", qml::read<&SavedAddressesItem::favourite>},
      {Ens, "ens", qml::read<&SavedAddressesItem::ens>},
      {ChainShortNames, "chainShortNames", qml::read<&SavedAddressesItem::chainShortNames>},
      {IsTest, "isTest", qml::read<&SavedAddressesItem::isTest>},
  });
  return kRoles;
}

void SavedAddressesModel::setItems(std::vector<SavedAddressesItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
  for (const auto& item : items_) emitSignal(kItemChanged, {qml::QVariant(item.address)});
}

std::string SavedAddressesModel::rowData(int index, const std::string& column) const {
  if (index < 0 || index >= getCount()) return {};
  const auto& item = items_[static_cast<std::size_t>(index)];
  if (column == "name") return item.name;
  if (column == "address") return item.address;
  if (column == "favourite") return item.favourite ? "true" : "false";
  if (column == "ens") return item.ens;
  if (column == "chainShortNames") return item.chainShortNames;
  if (column == "isTest") return item.isTest ? "true" : "false";
  return {};
}

const SavedAddressesItem* SavedAddressesModel::find(const std::string& address) const {
  for (const auto& item : items_) {
    if (equalsIgnoringAsciiCase(item.address, address)) return &item;
  }
  return nullptr;
}

std::string SavedAddressesModel::getNameByAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->name;
}

std::string SavedAddressesModel::getChainShortNamesForAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->chainShortNames;
}

std::string SavedAddressesModel::getEnsForAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->ens;
}

void SavedAddressesModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
