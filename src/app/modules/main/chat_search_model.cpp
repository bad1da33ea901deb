/*
 * Serves the chat search's records to QML as a flat list model. setItems swaps in a complete new
 * list, rowCount reports its size, and the role table maps the role names to getters of
 * ChatSearchItem.
 */
#include "app/modules/main/chat_search_model.h"

#include <utility>

namespace velkor::main_module {

const qml::BridgedType<ChatSearchModel>& ChatSearchModel::bridgedType() {
  using B = qml::BridgedType<ChatSearchModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<ChatSearchModel> ChatSearchModel::newModel() {
  return qml::makeBridged<ChatSearchModel>();
}

int ChatSearchModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent is a row, and rows have no children; without the 0, a row would seem to contain
  // the whole list again.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<ChatSearchItem> ChatSearchModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<ChatSearchItem>({
      {ChatId, "chatId", qml::read<&ChatSearchItem::chatId>},
      {Name, "name", qml::read<&ChatSearchItem::name>},
      {Color, "color", qml::read<&ChatSearchItem::color>},
      {ColorId, "colorId", qml::read<&ChatSearchItem::colorId>},
      {Icon, "icon", qml::read<&ChatSearchItem::icon>},
      {ColorHash, "colorHash", qml::read<&ChatSearchItem::colorHash>},
      {SectionId, "sectionId", qml::read<&ChatSearchItem::sectionId>},
      {SectionName, "sectionName", qml::read<&ChatSearchItem::sectionName>},
      {Type, "type", qml::read<&ChatSearchItem::type>},
  });
  return kRoles;
}

// The swap stays between the two reset calls, so that views drop their old rows before they read
// the new ones.
void ChatSearchModel::setItems(std::vector<ChatSearchItemPtr> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void ChatSearchModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::main_module
