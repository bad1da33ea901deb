/*
 * Implements the list model of derived addresses. Whole lists arrive through setItems; later,
 * details for single addresses replace a row and move it up, so the loaded rows gather at the top.
 * Each change to the rows is bracketed by the model's begin and end calls, and the two counts are
 * announced after it, when the list is final.
 */
#include "app/modules/main/wallet_section/add_account/derived_address_model.h"

#include <algorithm>
#include <utility>

#include "app/modules/main/wallet_section/add_account/text_compare.h"

namespace velkor::add_account {

const qml::BridgedType<DerivedAddressModel>& DerivedAddressModel::bridgedType() {
  using B = qml::BridgedType<DerivedAddressModel>;
  using M = DerivedAddressModel;
  using T = qml::QMetaType;
  // Both properties leave the setter empty, so QML can read and watch the counts but not write
  // them.
  static const B type{
      "DerivedAddressModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kLoadedCountChanged)},
      {B::slot("getCount", &M::getCount), B::slot("getLoadedCount", &M::getLoadedCount)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("loadedCount", T::Int, "getLoadedCount", {}, kLoadedCountChanged)}};
  return type;
}

std::shared_ptr<DerivedAddressModel> DerivedAddressModel::newDerivedAddressModel() {
  return qml::makeBridged<DerivedAddressModel>();
}

// A valid parent means that a row is being asked for children. This is a flat list, so the answer
// is 0.
int DerivedAddressModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<DerivedAddressItem> DerivedAddressModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DerivedAddressItem>({
      {AddressDetails, "addressDetails", qml::self},
  });
  return kRoles;
}

// Counted afresh on each call, so there is no stored number to keep in step with the items' flags.
int DerivedAddressModel::getLoadedCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                        [](const auto& item) { return item->getLoaded(); }));
}

void DerivedAddressModel::announceCounts() const {
  emitSignal(kCountChanged);
  emitSignal(kLoadedCountChanged);
}

void DerivedAddressModel::reset() {
  beginResetModel();
  items_.clear();
  endResetModel();
  announceCounts();
}

// The model drops its hold on the former items; one still held elsewhere lives on, outside the
// list.
void DerivedAddressModel::setItems(std::vector<DerivedAddressItemPtr> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  announceCounts();
}

DerivedAddressItemPtr DerivedAddressModel::getItemByAddress(const std::string& address) const {
  for (const auto& item : items_) {
    if (item->getAddress() == address) return item;
  }
  return nullptr;
}

// With rows A (loaded), B, C and D, details for D remove row 3, find B at row 1 as the first not
// loaded, and insert there: A, D, B, C.
void DerivedAddressModel::updateDetailsForAddressAndBubbleItToTop(const std::string& address,
                                                                  bool hasActivity) {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& item) {
    return sameIgnoringCase(item->getAddress(), address);
  });
  // An address that isn't in the list, perhaps because the list has been replaced since the
  // request, changes nothing and emits nothing.
  if (found == items_.end()) return;
  const int row = static_cast<int>(found - items_.begin());
  // Row number and item are taken before the erase, which invalidates the iterator.
  const DerivedAddressItemPtr old = *found;
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(found);
  endRemoveRows();
  // Searched after the removal, so the position fits the shortened list. With A and B loaded and C
  // not, updating A leaves B, C and gives 1, hence B, A, C; the position found beforehand, 2,
  // would put A behind C. When all remaining rows are loaded, the row goes to the end.
  const auto firstNotLoaded = std::find_if(items_.begin(), items_.end(),
                                           [](const auto& item) { return !item->getLoaded(); });
  const int at = static_cast<int>(firstNotLoaded - items_.begin());
  // A new item, so holders of the old one see no change. It keeps its original order value, which
  // therefore need not match its row.
  auto loaded = DerivedAddressItem::newDerivedAddressItem(
      old->getOrder(), old->getAddress(), old->getPublicKey(), old->getPath(),
      old->getAlreadyCreated(), hasActivity, true);
  beginInsertRows(qml::QModelIndex(), at, at);
  items_.insert(items_.begin() + at, std::move(loaded));
  endInsertRows();
  announceCounts();
}

std::vector<std::string> DerivedAddressModel::getAllAddresses() const {
  std::vector<std::string> addresses;
  addresses.reserve(items_.size());
  for (const auto& item : items_) addresses.push_back(item->getAddress());
  return addresses;
}

// Clears the rows without a model reset or a count signal, so this is for teardown; reset() is the
// way to empty a list still on show.
void DerivedAddressModel::dispose() noexcept {
  items_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::add_account
