/*
 * Keeps the chosen files as rows and derives two values from them on demand: how many are
 * selected, and whether every selected one is validated. As neither is stored, setData, removeItem
 * and updateErrorState take a snapshot with derived() before they change a row, and
 * announceChanged compares it with the new state to signal what moved. Replacing or clearing the
 * rows and validating them all skip the snapshot and signal outright.
 */
#include "app/modules/main/communities/models/discord_file_list_model.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace velkor::communities {

const qml::BridgedType<DiscordFileListModel>& DiscordFileListModel::bridgedType() {
  using B = qml::BridgedType<DiscordFileListModel>;
  using M = DiscordFileListModel;
  static const B type{
      "DiscordFileListModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kSelectedFilesValidChanged), B::signal(kCountChanged),
       B::signal(kSelectedCountChanged)},
      {B::slot("getSelectedFilesValid", &M::getSelectedFilesValid),
       B::slot("getCount", &M::getCount), B::slot("getSelectedCount", &M::getSelectedCount)},
      {B::property("selectedFilesValid", qml::QMetaType::Bool, "getSelectedFilesValid", {},
                   kSelectedFilesValidChanged),
       B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged),
       B::property("selectedCount", qml::QMetaType::Int, "getSelectedCount", {},
                   kSelectedCountChanged)}};
  return type;
}

std::shared_ptr<DiscordFileListModel> DiscordFileListModel::newDiscordFileListModel() {
  return qml::makeBridged<DiscordFileListModel>();
}

// A list: a row has no children.
int DiscordFileListModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

// The table has readers only; setData writes the fields itself.
qml::RoleTable<DiscordFileItem> DiscordFileListModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DiscordFileItem>({
      {FilePath, "filePath", qml::read<&DiscordFileItem::getFilePath>},
      {ErrorMessage, "errorMessage", qml::read<&DiscordFileItem::getErrorMessage>},
      {ErrorCode, "errorCode", qml::read<&DiscordFileItem::getErrorCode>},
      {Selected, "selected", qml::read<&DiscordFileItem::getSelected>},
      {Validated, "validated", qml::read<&DiscordFileItem::getValidated>},
  });
  return kRoles;
}

bool DiscordFileListModel::setData(const qml::QModelIndex& index, const qml::QVariant& value,
                                   int role) {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return false;
  DiscordFileItem& item = items_[static_cast<std::size_t>(index.row())];
  // Has to be read before the switch writes to the row, or the later comparison would find no
  // difference.
  const Derived before = derived();
  switch (role) {
    case FilePath:
      item.setFilePath(value.stringVal());
      break;
    case ErrorMessage:
      item.setErrorMessage(value.stringVal());
      break;
    case ErrorCode:
      item.setErrorCode(value.intVal());
      break;
    case Selected:
      item.setSelected(value.boolVal());
      break;
    case Validated:
      item.setValidated(value.boolVal());
      break;
    default:
      // An unknown role leaves the row as it was and sends nothing.
      return false;
  }
  const std::array<int, 1> roles{role};
  dataChanged(index, index, std::span<const int>(roles));
  if (role == Selected) {
    // Deselecting the only selected file while it is unvalidated takes the values from 1 and false
    // to 0 and true. The count is signalled here, and announceChanged then adds only
    // selectedFilesValidChanged.
    emitSignal(kSelectedCountChanged);
    announceChanged(before, kSelectedCountChanged);
  } else if (role == Validated) {
    // The selected count does not depend on this flag, so one signal is enough; it goes out even
    // when the value is unchanged.
    emitSignal(kSelectedFilesValidChanged);
  }
  return true;
}

// True when there are no rows or none is selected. A file with an error does not hold it at false,
// since updateErrorState deselects the file and marks it validated.
bool DiscordFileListModel::getSelectedFilesValid() const {
  return std::none_of(items_.begin(), items_.end(), [](const DiscordFileItem& item) {
    return item.getSelected() && !item.getValidated();
  });
}

int DiscordFileListModel::getSelectedCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(),
                    [](const DiscordFileItem& item) { return item.getSelected(); }));
}

void DiscordFileListModel::announceChanged(const Derived& before,
                                           std::string_view alreadyEmitted) const {
  const Derived now = derived();
  if (now.selectedCount != before.selectedCount && alreadyEmitted != kSelectedCountChanged) {
    emitSignal(kSelectedCountChanged);
  }
  if (now.selectedFilesValid != before.selectedFilesValid &&
      alreadyEmitted != kSelectedFilesValidChanged) {
    emitSignal(kSelectedFilesValidChanged);
  }
}

void DiscordFileListModel::setItems(std::vector<DiscordFileItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  // The three signals follow endResetModel, so a getter called in response already sees the new
  // rows. They go out whether or not the values differ, and clearItems relies on the same path.
  emitSignal(kCountChanged);
  emitSignal(kSelectedCountChanged);
  emitSignal(kSelectedFilesValidChanged);
}

void DiscordFileListModel::clearItems() { setItems({}); }

int DiscordFileListModel::findIndexByFilePath(std::string_view filePath) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getFilePath() == filePath) return static_cast<int>(row);
  }
  return -1;
}

void DiscordFileListModel::removeItem(std::string_view filePath) {
  const int row = findIndexByFilePath(filePath);
  if (row < 0) return;
  // Taken while the row is still there. With two files selected and one of them unvalidated,
  // removing that one goes from 2 and false to 1 and true, so both signals follow; removing an
  // unselected file causes neither.
  const Derived before = derived();
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
  // A removed selected file no longer counts.
  announceChanged(before, {});
}

std::vector<std::string> DiscordFileListModel::getSelectedFilePaths() const {
  std::vector<std::string> paths;
  paths.reserve(items_.size());
  for (const DiscordFileItem& item : items_) paths.push_back(item.getFilePath());
  return paths;
}

void DiscordFileListModel::updateErrorState(std::string_view filePath,
                                            const std::string& errorMessage,
                                            std::int64_t errorCode) {
  const int row = findIndexByFilePath(filePath);
  if (row < 0) return;
  const Derived before = derived();
  DiscordFileItem& item = items_[static_cast<std::size_t>(row)];
  item.setErrorMessage(errorMessage);
  item.setErrorCode(errorCode);
  item.setSelected(false);
  item.setValidated(true);
  static constexpr std::array<int, 4> kRoles{ErrorMessage, ErrorCode, Selected, Validated};
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(kRoles));
  // Sent even when the file was already deselected. Passing the same name to announceChanged keeps
  // the count from being signalled twice.
  emitSignal(kSelectedCountChanged);
  announceChanged(before, kSelectedCountChanged);
}

// Marks every row, selected or not, and leaves error texts, codes and selection alone, so the
// count needs no signal.
void DiscordFileListModel::setAllValidated() {
  static constexpr std::array<int, 1> kRoles{Validated};
  for (std::size_t row = 0; row < items_.size(); ++row) {
    items_[row].setValidated(true);
    const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
    dataChanged(at, at, std::span<const int>(kRoles));
  }
  // Sent once after the loop, when getSelectedFilesValid is true whatever is selected; an empty
  // list sends it too.
  emitSignal(kSelectedFilesValidChanged);
}

// Frees the rows without a reset or property signals, unlike clearItems, before the base class's
// dispose runs.
void DiscordFileListModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
