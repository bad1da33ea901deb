#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/startup/models/fetching_data_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::startup {

// (entity, icon) pairs of the backed-up data to wait for.
using FetchingEntities = std::vector<std::pair<std::string, std::string>>;

// What a backed-up profile is expected to deliver, in screen order.
[[nodiscard]] const FetchingEntities& expectedFetchingEntities();

// Progress of fetching a backed-up profile after a restore, one row per kind
// of data; published as "fetchingDataModel". Counts the progress reports of
// the newest backup only. Created by the startup view on first use, fed by
// the startup module. GUI thread only.
class FetchingDataModel
    : public qml::Bridged<FetchingDataModel, qml::RoleListModel<FetchingDataModel>> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kCountChanged = "countChanged";

  enum Role : int { Entity = qml::kUserRole + 1, Icon, LoadedMessages, TotalMessages };

  [[nodiscard]] static const qml::BridgedType<FetchingDataModel>& bridgedType();
  // The startup screens write under the app controller's topic.
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }
  [[nodiscard]] static std::shared_ptr<FetchingDataModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<FetchingDataItem> roles();
  [[nodiscard]] const FetchingDataItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] std::int64_t getCount() const { return static_cast<std::int64_t>(items_.size()); }

  // One fresh row per pair, with no total and nothing loaded.
  void init(const FetchingEntities& entities);
  // False for a report of an older backup than the one being counted; a
  // newer backup restarts the counting with `entities`.
  [[nodiscard]] bool evaluateWhetherToProcessReceivedData(std::uint64_t backedUpMsgClock,
                                                          const FetchingEntities& entities);
  void updateTotalMessages(const std::string& entity, std::int64_t totalMessages);
  // The backup holds nothing of this kind: the row goes.
  void removeSection(const std::string& entity);
  void receivedMessageAtPosition(const std::string& entity, std::int64_t position);
  // Every remaining row had its total reported and all of its messages
  // arrived.
  [[nodiscard]] bool allMessagesLoaded() const;
  // All messages of the entity arrived; false while its total is unknown or
  // when it has no row.
  [[nodiscard]] bool isEntityLoaded(const std::string& entity) const;
  [[nodiscard]] std::int64_t findIndexForEntity(const std::string& entity) const;
  // Every remaining row has had its total reported.
  [[nodiscard]] bool allTotalsSet() const { return allTotalsSet_; }
  [[nodiscard]] std::uint64_t lastKnownBackedUpMsgClock() const {
    return lastKnownBackedUpMsgClock_;
  }
  [[nodiscard]] const std::vector<FetchingDataItemPtr>& items() const { return items_; }

 private:
  void reevaluateAllTotals();

  std::vector<FetchingDataItemPtr> items_;
  bool allTotalsSet_ = false;
  std::uint64_t lastKnownBackedUpMsgClock_ = 0;
};

}  // namespace velkor::startup
