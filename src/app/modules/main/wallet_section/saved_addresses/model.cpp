/*
 * Keeps the address-book rows for QML and answers lookups by address. setItems() swaps in the
 * whole list and signals; QML then reads cells by role or through rowData(), while the view's
 * lookups share find() and turn a miss into an empty string.
 */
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

// A valid parent asks for the children of a row, and a flat list has none.
int SavedAddressesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<SavedAddressesItem> SavedAddressesModel::roles() {
  // rowData() spells the same six names by hand, so a new column has to be added in both places.
  static constexpr auto kRoles = qml::makeRoles<SavedAddressesItem>({
      {Name, "name", qml::read<&SavedAddressesItem::getName>},
      {Address, "address", qml::read<&SavedAddressesItem::getAddress>},
      {Favourite, "favourite", qml::read<&SavedAddressesItem::getFavourite>},
      {Ens, "ens", qml::read<&SavedAddressesItem::getEns>},
      {ChainShortNames, "chainShortNames", qml::read<&SavedAddressesItem::getChainShortNames>},
      {IsTest, "isTest", qml::read<&SavedAddressesItem::getIsTest>},
  });
  return kRoles;
}

// The reset brackets the swap so that attached views drop their old rows and read the new ones.
// The signals wait for endResetModel(), when the rows are in place: two items give one
// countChanged and two itemChanged, an empty list only countChanged.
void SavedAddressesModel::setItems(std::vector<SavedAddressesItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
  for (const auto& item : items_) emitSignal(kItemChanged, {qml::QVariant(item.getAddress())});
}

// Everything comes back as text, even the flags. With three rows, index 3 or -1 gives "", and so
// does an unknown column, so a caller cannot tell these from an empty field.
std::string SavedAddressesModel::rowData(int index, const std::string& column) const {
  if (index < 0 || index >= getCount()) return {};
  const auto& item = items_[static_cast<std::size_t>(index)];
  if (column == "name") return item.getName();
  if (column == "address") return item.getAddress();
  if (column == "favourite") return item.getFavourite() ? "true" : "false";
  if (column == "ens") return item.getEns();
  if (column == "chainShortNames") return item.getChainShortNames();
  if (column == "isTest") return item.getIsTest() ? "true" : "false";
  return {};
}

// Letter case is ignored because one hex address can be written in several ways: a stored 0xAb...
// is found by 0xab.... With duplicates the first row wins. The pointer leads into items_, so it
// must not be kept past the next setItems() or dispose().
const SavedAddressesItem* SavedAddressesModel::find(const std::string& address) const {
  for (const auto& item : items_) {
    if (equalsIgnoringAsciiCase(item.getAddress(), address)) return &item;
  }
  return nullptr;
}

std::string SavedAddressesModel::getNameByAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->getName();
}

std::string SavedAddressesModel::getChainShortNamesForAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->getChainShortNames();
}

std::string SavedAddressesModel::getEnsForAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->getEns();
}

// The rows go without a reset or a signal; lookups made afterwards find nothing and give "".
void SavedAddressesModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
