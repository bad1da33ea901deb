/*
 * Turns reported import errors into list rows that QML can read. A report enters through
 * addReported, which decides by position and code what to keep and hands each kept error to
 * addItem, so every new row gets its own insert notification.
 */
#include "app/modules/main/communities/models/discord_import_errors_model.h"

namespace velkor::communities {

const qml::BridgedType<DiscordImportErrorsModel>& DiscordImportErrorsModel::bridgedType() {
  using B = qml::BridgedType<DiscordImportErrorsModel>;
  static const B type{
      "DiscordImportErrorsModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<DiscordImportErrorsModel>
DiscordImportErrorsModel::newDiscordDiscordImportErrorsModel() {
  return qml::makeBridged<DiscordImportErrorsModel>();
}

// A list: a row has no children.
int DiscordImportErrorsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<DiscordImportErrorItem> DiscordImportErrorsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DiscordImportErrorItem>({
      {TaskId, "taskId", qml::read<&DiscordImportErrorItem::getTaskId>},
      {Code, "code", qml::read<&DiscordImportErrorItem::getCode>},
      {Message, "message", qml::read<&DiscordImportErrorItem::getMessage>},
  });
  return kRoles;
}

void DiscordImportErrorsModel::addItem(const DiscordImportErrorItem& item) {
  // The new row's index is the count before the push: with two rows held, first and last are both
  // 2. The call must come before the vector changes.
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
}

void DiscordImportErrorsModel::addReported(
    const std::string& taskId, const std::vector<community::DiscordImportError>& errors) {
  // Counted from the rows held before this report; a dropped error still
  // takes its place.
  const std::size_t held = items_.size();
  for (std::size_t k = 0; k < errors.size(); ++k) {
    // With two rows held and a report of codes 1, 1, 3, the first lands at position 2 and is kept,
    // the second at position 3 is dropped, and the third is kept for its code.
    if (held + k < kKeptFreely || errors[k].code >= kSeriousCode) {
      addItem(initDiscordImportErrorItem(taskId, errors[k].code, errors[k].message));
    }
  }
}

void DiscordImportErrorsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
