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
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

void ChatSearchModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const ChatSearchItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case ChatId:
      result.setStringVal(item.chatId());
      break;
    case Name:
      result.setStringVal(item.name());
      break;
    case Color:
      result.setStringVal(item.color());
      break;
    case ColorId:
      result.setIntVal(item.colorId());
      break;
    case Icon:
      result.setStringVal(item.icon());
      break;
    case ColorHash:
      result.setStringVal(item.colorHash());
      break;
    case SectionId:
      result.setStringVal(item.sectionId());
      break;
    case SectionName:
      result.setStringVal(item.sectionName());
      break;
    case Type:
      result.setIntVal(item.type());
      break;
    default:
      break;
  }
}

qml::RoleNames ChatSearchModel::roleNames() const {
  return {{ChatId, "chatId"},
          {Name, "name"},
          {Color, "color"},
          {ColorId, "colorId"},
          {Icon, "icon"},
          {ColorHash, "colorHash"},
          {SectionId, "sectionId"},
          {SectionName, "sectionName"},
          {Type, "type"}};
}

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
