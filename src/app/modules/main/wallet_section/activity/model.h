#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/activity/entry.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The activity entries loaded so far, pages concatenated. A page at offset
// 0 replaces the list, one where the list ends extends it, any other is
// stale and dropped. Where the list ends counts the backend's records,
// also those a page could not show. Owned by the activity controller; GUI
// thread only.
class ActivityModel : public qml::Bridged<ActivityModel, qml::RoleListModel<ActivityModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kHasMoreChanged = "hasMoreChanged";
  enum Role : int { ActivityEntryRole = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<ActivityModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ActivityModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ActivityEntry> roles();
  [[nodiscard]] const ActivityEntry* rowAt(int row) const { return qml::rowIn(entries_, row); }

  // `records`: how many backend records the page held, shown or not.
  void setEntries(std::vector<ActivityEntryPtr> entries, int offset, bool hasMore, int records);
  void setEntries(std::vector<ActivityEntryPtr> entries, int offset, bool hasMore) {
    const int records = static_cast<int>(entries.size());
    setEntries(std::move(entries), offset, hasMore, records);
  }
  [[nodiscard]] int getCount() const { return static_cast<int>(entries_.size()); }
  // The backend offset of the next page.
  [[nodiscard]] int nextOffset() const { return nextOffset_; }
  [[nodiscard]] bool getHasMore() const { return hasMore_; }
  void setHasMore(bool hasMore);
  [[nodiscard]] const std::vector<ActivityEntryPtr>& entries() const { return entries_; }
  void dispose() noexcept;

 private:
  std::vector<ActivityEntryPtr> entries_;
  bool hasMore_ = true;
  int nextOffset_ = 0;
};

}  // namespace velkor::wallet_section
