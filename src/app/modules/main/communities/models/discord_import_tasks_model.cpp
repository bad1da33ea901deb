/*
 * Keeps the task rows of an import and tells attached views about each change. Rows are found by
 * task type with a linear search; a first report is appended with addItem, and later ones
 * overwrite the row's values in updateItem while their errors are appended to the model the row
 * already holds.
 */
#include "app/modules/main/communities/models/discord_import_tasks_model.h"

#include <array>
#include <span>

namespace velkor::communities {

const qml::BridgedType<DiscordImportTasksModel>& DiscordImportTasksModel::bridgedType() {
  using B = qml::BridgedType<DiscordImportTasksModel>;
  static const B type{
      "DiscordImportTasksModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<DiscordImportTasksModel>
DiscordImportTasksModel::newDiscordDiscordImportTasksModel() {
  return qml::makeBridged<DiscordImportTasksModel>();
}

// A list: a row has no children.
int DiscordImportTasksModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<DiscordImportTaskItem> DiscordImportTasksModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DiscordImportTaskItem>({
      {Type, "type", qml::read<&DiscordImportTaskItem::type>},
      {Progress, "progress", qml::read<&DiscordImportTaskItem::progress>},
      {State, "state", qml::read<&DiscordImportTaskItem::state>},
      {Errors, "errors", qml::read<&DiscordImportTaskItem::errors>},
      {Stopped, "stopped", qml::read<&DiscordImportTaskItem::stopped>},
      {ErrorsCount, "errorsCount", qml::read<&DiscordImportTaskItem::errorsCount>},
      {WarningsCount, "warningsCount", qml::read<&DiscordImportTaskItem::warningsCount>},
  });
  return kRoles;
}

// Does not check for a row of the same type; callers test hasItemByType first, since a second row
// would never be reached by updateItem.
void DiscordImportTasksModel::addItem(const DiscordImportTaskItem& item) {
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
}

void DiscordImportTasksModel::clearItems() {
  beginResetModel();
  items_.clear();
  endResetModel();
}

int DiscordImportTasksModel::findIndexByType(std::string_view type) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    // The first match wins; the comparison is exact and case-sensitive.
    if (items_[row].type == type) return static_cast<int>(row);
  }
  return -1;
}

void DiscordImportTasksModel::updateItem(const community::DiscordImportTaskProgress& task) {
  const int row = findIndexByType(task.type);
  if (row < 0) return;
  DiscordImportTaskItem& item = items_[static_cast<std::size_t>(row)];
  item.progress = task.progress;
  item.state = task.state;
  item.stopped = task.stopped;
  item.errorsCount = task.errorsCount;
  item.warningsCount = task.warningsCount;
  // Appends rather than replaces, so the errors of earlier reports stay and count towards the
  // retention rule. A row without a model is passed over.
  if (item.errors) item.errors->addReported(item.type, task.errors);
  // Type is absent because it is the key the row was found by and does not change here.
  static constexpr std::array<int, 6> kRoles{Progress, State,       Errors,
                                             Stopped,  ErrorsCount, WarningsCount};
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(kRoles));
}

void DiscordImportTasksModel::dispose() noexcept {
  // Clears without the reset notifications that clearItems sends, as the model itself is ending.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
