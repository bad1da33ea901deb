/*
 * Keeps the list of recipient addresses and serves it to QML, one address per row. Pages come in
 * through addAddresses, which lets mergePage replace, extend or refuse them and signals the new
 * count and has-more flag only after a merge.
 */
#include "app/modules/main/wallet_section/activity/recipients_model.h"

#include "app/modules/main/wallet_section/activity/paged_rows.h"

namespace velkor::wallet_section {

namespace {
// The recipients are bare addresses: none has a saved name.
void hasNoName(const std::string&, qml::QVariant& result) { result.setBoolVal(false); }
}  // namespace

const qml::BridgedType<RecipientsModel>& RecipientsModel::bridgedType() {
  using B = qml::BridgedType<RecipientsModel>;
  using M = RecipientsModel;
  using T = qml::QMetaType;
  // Built once, on the first call, and shared by all instances. The properties name their notify
  // signals here, so a change to either value has to emit its signal for bindings to update.
  static const B type{
      "RecipientsModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kHasMoreChanged)},
      {B::slot("getCount", &M::getCount), B::slot("setHasMore", &M::setHasMore, {"hasMore"}),
       B::slot("getHasMore", &M::getHasMore)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("hasMore", T::Bool, "getHasMore", {}, kHasMoreChanged)}};
  return type;
}

std::shared_ptr<RecipientsModel> RecipientsModel::newRecipientsModel() {
  return qml::makeBridged<RecipientsModel>();
}

// Rows have no children, so a valid parent counts zero.
int RecipientsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<std::string> RecipientsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<std::string>({
      {Address, "address", qml::self},
      {HasName, "hasName", hasNoName},
  });
  return kRoles;
}

// The row count itself is the expected offset, since every address of a page becomes a row: with
// 50 addresses loaded, only offset 50 extends the list and 0 replaces it.
void RecipientsModel::addAddresses(std::vector<std::string> addresses, int offset, bool hasMore) {
  if (!mergePage(*this, addresses_, std::move(addresses), offset, getCount(),
                 "offset != self.addresses.len")) {
    return;
  }
  emitSignal(kCountChanged);
  setHasMore(hasMore);
}

void RecipientsModel::setHasMore(bool hasMore) {
  // The signal goes out even when the value stays the same.
  hasMore_ = hasMore;
  emitSignal(kHasMoreChanged);
}

void RecipientsModel::dispose() noexcept {
  addresses_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
