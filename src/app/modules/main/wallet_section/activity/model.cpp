/*
 * Holds the wallet activity rows and reports them to QML through role and property tables. A page
 * enters through setEntries, where mergePage decides whether it replaces, extends or is dropped;
 * the count and has-more signals go out only for an accepted page.
 */
#include "app/modules/main/wallet_section/activity/model.h"

#include <algorithm>

#include "app/modules/main/wallet_section/activity/paged_rows.h"

namespace velkor::wallet_section {

const qml::BridgedType<ActivityModel>& ActivityModel::bridgedType() {
  using B = qml::BridgedType<ActivityModel>;
  using M = ActivityModel;
  using T = qml::QMetaType;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kHasMoreChanged)},
      {B::slot("getCount", &M::getCount), B::slot("setHasMore", &M::setHasMore, {"hasMore"}),
       B::slot("getHasMore", &M::getHasMore)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("hasMore", T::Bool, "getHasMore", {}, kHasMoreChanged)}};
  return type;
}

std::shared_ptr<ActivityModel> ActivityModel::newModel() {
  return qml::makeBridged<ActivityModel>();
}

// A valid parent is itself a row, and rows of this flat list have no children.
int ActivityModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<ActivityEntry> ActivityModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<ActivityEntry>({
      {ActivityEntryRole, "activityEntry", qml::self},
  });
  return kRoles;
}

void ActivityModel::setEntries(std::vector<ActivityEntryPtr> entries, int offset, bool hasMore,
                               int records) {
  // A stale page leaves the rows, the next offset and the has-more flag as they were, and emits
  // nothing.
  if (!mergePage(*this, entries_, std::move(entries), offset, nextOffset_,
                 "offset != self.entries.len")) {
    return;
  }
  // Counted in backend records, not rows: a page at offset 0 with 20 records of which 18 could be
  // shown gives 18 rows but a next offset of 20. A negative record count adds nothing.
  nextOffset_ = offset + std::max(records, 0);
  emitSignal(kCountChanged);
  setHasMore(hasMore);
}

void ActivityModel::setHasMore(bool hasMore) {
  hasMore_ = hasMore;
  emitSignal(kHasMoreChanged);
}

void ActivityModel::dispose() noexcept {
  entries_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
