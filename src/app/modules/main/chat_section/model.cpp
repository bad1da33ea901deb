#include "app/modules/main/chat_section/model.h"

#include <algorithm>

namespace velkor::chat_section {

namespace {

const chat::ChatDto* findChat(const std::vector<chat::ChatDto>& chats, const std::string& id) {
  for (const auto& chat : chats) {
    if (chat.id == id) return &chat;
  }
  return nullptr;
}

}  // namespace

const qml::BridgedType<ChatSectionModel>& ChatSectionModel::bridgedType() {
  using B = qml::BridgedType<ChatSectionModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &ChatSectionModel::getCount),
                       B::slot("changeCategoryOpened", &ChatSectionModel::changeCategoryOpened,
                               {"categoryId", "opened"})},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<ChatSectionModel> ChatSectionModel::newModel() {
  return qml::makeBridged<ChatSectionModel>();
}

int ChatSectionModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

void ChatSectionModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const ChatSectionItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case chat_role::ItemId:
      result.setStringVal(item.id());
      break;
    case chat_role::Name:
      result.setStringVal(item.name());
      break;
    case chat_role::MemberRole:
      result.setIntVal(static_cast<std::int64_t>(item.memberRole()));
      break;
    case chat_role::Icon:
      result.setStringVal(item.icon());
      break;
    case chat_role::Color:
      result.setStringVal(item.color());
      break;
    case chat_role::ColorId:
      result.setIntVal(item.colorId());
      break;
    case chat_role::Emoji:
      result.setStringVal(item.emoji());
      break;
    case chat_role::ColorHash:
      result.assign(qml::QVariant(*item.colorHash()));
      break;
    case chat_role::Description:
      result.setStringVal(item.description());
      break;
    case chat_role::Type:
      result.setIntVal(item.type());
      break;
    case chat_role::LastMessageTimestamp:
      result.setIntVal(item.lastMessageTimestamp());
      break;
    case chat_role::HasUnreadMessages:
      result.setBoolVal(item.hasUnreadMessages());
      break;
    case chat_role::NotificationsCount:
      result.setIntVal(item.notificationsCount());
      break;
    case chat_role::Muted:
      result.setBoolVal(item.muted());
      break;
    case chat_role::Blocked:
      result.setBoolVal(item.blocked());
      break;
    case chat_role::Active:
      result.setBoolVal(item.active());
      break;
    case chat_role::Position:
      result.setIntVal(item.position());
      break;
    case chat_role::CategoryId:
      result.setStringVal(item.categoryId());
      break;
    case chat_role::CategoryPosition:
      result.setIntVal(item.categoryPosition());
      break;
    case chat_role::Highlight:
      result.setBoolVal(item.highlight());
      break;
    case chat_role::CategoryOpened:
      result.setBoolVal(item.categoryOpened());
      break;
    case chat_role::TrustDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.trustDuduve()));
      break;
    case chat_role::OnlineDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.onlineDuduve()));
      break;
    case chat_role::IsCategory:
      result.setBoolVal(item.isCategory());
      break;
    case chat_role::LoaderActive:
      result.setBoolVal(item.loaderActive());
      break;
    case chat_role::Locked:
      result.setBoolVal(item.isLocked());
      break;
    case chat_role::RequiresPermissions:
      result.setBoolVal(item.requiresPermissions());
      break;
    default:
      break;
  }
}

qml::RoleNames ChatSectionModel::roleNames() const {
  return {{chat_role::ItemId, "itemId"},
          {chat_role::Name, "name"},
          {chat_role::MemberRole, "memberRole"},
          {chat_role::Icon, "icon"},
          {chat_role::Color, "color"},
          {chat_role::ColorId, "colorId"},
          {chat_role::Emoji, "emoji"},
          {chat_role::ColorHash, "colorHash"},
          {chat_role::Description, "description"},
          {chat_role::Type, "type"},
          {chat_role::LastMessageTimestamp, "lastMessageTimestamp"},
          {chat_role::HasUnreadMessages, "hasUnreadMessages"},
          {chat_role::NotificationsCount, "notificationsCount"},
          {chat_role::Muted, "muted"},
          {chat_role::Blocked, "blocked"},
          {chat_role::Active, "active"},
          {chat_role::Position, "position"},
          {chat_role::CategoryId, "categoryId"},
          {chat_role::CategoryPosition, "categoryPosition"},
          {chat_role::Highlight, "highlight"},
          {chat_role::CategoryOpened, "categoryOpened"},
          {chat_role::TrustDuduve, "trustDuduve"},
          {chat_role::OnlineDuduve, "onlineDuduve"},
          {chat_role::IsCategory, "isCategory"},
          {chat_role::LoaderActive, "loaderActive"},
          {chat_role::Locked, "locked"},
          {chat_role::RequiresPermissions, "requiresPermissions"}};
}

void ChatSectionModel::announce(int row, std::initializer_list<int> roles) {
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
}

void ChatSectionModel::announce(int row, const std::vector<int>& roles) {
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.data(), roles.size()));
}

void ChatSectionModel::setData(std::vector<ChatSectionItemPtr> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void ChatSectionModel::clearItems() {
  beginResetModel();
  items_.clear();
  endResetModel();
}

bool ChatSectionModel::appendItem(const ChatSectionItemPtr& item, bool ignoreCategory) {
  bool placed = true;
  std::int64_t target = item->position();
  if (item->isCategory()) {
    target = item->categoryPosition();
  } else if (!item->categoryId().empty()) {
    if (ignoreCategory) {
      target = getCount();
    } else if (const int header = getItemIdxById(item->categoryId()); header >= 0) {
      target = header + item->position() + 1;
    } else {
      // Its header is gone: listed among the chats without category rather
      // than lost.
      item->setCategoryId({});
      item->setCategoryPosition(-1);
      placed = false;
    }
  }
  const int index = static_cast<int>(std::clamp<std::int64_t>(target, 0, getCount()));
  beginInsertRows(qml::QModelIndex(), index, index);
  items_.insert(items_.begin() + index, item);
  endInsertRows();
  emitSignal(kCountChanged);
  return placed;
}

void ChatSectionModel::removeItemById(const std::string& id) {
  const int index = getItemIdxById(id);
  if (index < 0) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  items_.erase(items_.begin() + index);
  endRemoveRows();
  emitSignal(kCountChanged);
}

void ChatSectionModel::removeCategory(const std::string& categoryId,
                                      const std::vector<chat::ChatDto>& chats) {
  removeItemById(categoryId);
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId) continue;
    const chat::ChatDto* chat = findChat(chats, item.id());
    if (chat == nullptr) continue;
    item.setPosition(chat->position);
    item.setCategoryId({});
    item.setCategoryPosition(-1);
    item.setCategoryOpened(true);
    announce(row, {chat_role::Position, chat_role::CategoryId, chat_role::CategoryPosition,
                   chat_role::CategoryOpened});
  }
}

int ChatSectionModel::getItemIdxById(std::string_view id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->id() == id) return static_cast<int>(i);
  }
  return -1;
}

ChatSectionItemPtr ChatSectionModel::getItemById(std::string_view id) const {
  const int index = getItemIdxById(id);
  return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)];
}

bool ChatSectionModel::isItemWithIdAdded(std::string_view id) const {
  return getItemIdxById(id) >= 0;
}

std::optional<nlohmann::ordered_json> ChatSectionModel::getItemByIdAsJson(
    std::string_view id) const {
  const ChatSectionItemPtr item = getItemById(id);
  if (item == nullptr) return std::nullopt;
  return item->toJsonNode();
}

void ChatSectionModel::setActiveItem(const std::string& id) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    const bool active = item.id() == id;
    if (item.active() == active) continue;
    item.setActive(active);
    if (active) {
      item.setLoaderActive(true);
      announce(row, {chat_role::Active, chat_role::LoaderActive});
    } else {
      announce(row, {chat_role::Active});
    }
  }
}

void ChatSectionModel::disableChatLoader(const std::string& id) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setLoaderActive(false);
  item.setActive(false);
  announce(row, {chat_role::Active, chat_role::LoaderActive});
}

void ChatSectionModel::updateLastMessageTimestampOnItemById(const std::string& id,
                                                            std::int64_t timestamp) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.lastMessageTimestamp() == timestamp) return;
  item.setLastMessageTimestamp(timestamp);
  announce(row, {chat_role::LastMessageTimestamp});
}

void ChatSectionModel::updateNotificationsForItemById(const std::string& id, bool hasUnreadMessages,
                                                      std::int64_t notificationsCount) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setHasUnreadMessages(hasUnreadMessages);
  item.setNotificationsCount(notificationsCount);
  announce(row, {chat_role::HasUnreadMessages, chat_role::NotificationsCount});
}

void ChatSectionModel::setCategoryHasUnreadMessages(const std::string& categoryId, bool value) {
  const int row = getItemIdxById(categoryId);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.hasUnreadMessages() == value) return;
  item.setHasUnreadMessages(value);
  announce(row, {chat_role::HasUnreadMessages});
}

void ChatSectionModel::changeMutedOnItemById(const std::string& id, bool muted) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.muted() == muted) return;
  item.setMuted(muted);
  announce(row, {chat_role::Muted});
}

void ChatSectionModel::changeMutedOnItemByCategoryId(const std::string& categoryId, bool muted) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId || item.muted() == muted) continue;
    item.setMuted(muted);
    announce(row, {chat_role::Muted});
  }
}

void ChatSectionModel::updateCategoryDetailsById(const std::string& categoryId,
                                                 const std::string& name, std::int64_t position) {
  const int row = getItemIdxById(categoryId);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setName(name);
  item.setCategoryPosition(position);
  announce(row, {chat_role::Name, chat_role::CategoryPosition});
}

void ChatSectionModel::updateItemsWithCategoryDetailsById(const std::vector<chat::ChatDto>& chats,
                                                          const std::string& categoryId,
                                                          std::int64_t categoryPosition) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.isCategory()) continue;
    const chat::ChatDto* chat = findChat(chats, item.id());
    if (chat == nullptr) continue;
    const bool inCategory = chat->categoryId == categoryId;
    item.setPosition(chat->position);
    item.setCategoryId(chat->categoryId);
    item.setCategoryPosition(inCategory ? categoryPosition : -1);
    std::vector<int> roles{chat_role::Position, chat_role::CategoryId, chat_role::CategoryPosition};
    if (!inCategory) {
      item.setCategoryOpened(true);
      roles.push_back(chat_role::CategoryOpened);
    }
    announce(row, roles);
  }
}

void ChatSectionModel::renameCategory(const std::string& categoryId, const std::string& name) {
  renameItemById(categoryId, name);
}

void ChatSectionModel::reorderCategoryById(const std::string& categoryId, std::int64_t position) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId || item.categoryPosition() == position) continue;
    item.setCategoryPosition(position);
    announce(row, {chat_role::CategoryPosition});
  }
}

void ChatSectionModel::reorderChats(const std::vector<chat::ChatDto>& chats) {
  for (const auto& chat : chats) {
    const int row = getItemIdxById(chat.id);
    if (row < 0) continue;
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    std::vector<int> roles{chat_role::Position};
    if (item.categoryId() != chat.categoryId) {
      if (chat.categoryId.empty()) {
        item.setCategoryId({});
        item.setCategoryPosition(-1);
      } else {
        const ChatSectionItemPtr header = getItemById(chat.categoryId);
        if (header == nullptr) continue;
        item.setCategoryId(header->id());
        item.setCategoryPosition(header->categoryPosition());
      }
      roles.push_back(chat_role::CategoryId);
      roles.push_back(chat_role::CategoryPosition);
    }
    item.setPosition(chat.position);
    announce(row, roles);
  }
}

void ChatSectionModel::updateItemDetailsById(const std::string& id, const std::string& name,
                                             const std::string& description,
                                             const std::string& emoji, const std::string& color) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setName(name);
  item.setDescription(description);
  item.setEmoji(emoji);
  item.setColor(color);
  announce(row, {chat_role::Name, chat_role::Description, chat_role::Emoji, chat_role::Color});
}

void ChatSectionModel::updateItemDetailsById(const std::string& id, const std::string& name,
                                             const std::string& icon, TrustDuduve trustDuduve) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setName(name);
  item.setIcon(icon);
  item.setTrustDuduve(trustDuduve);
  announce(row, {chat_role::Name, chat_role::Icon, chat_role::TrustDuduve});
}

void ChatSectionModel::renameItemById(const std::string& id, const std::string& name) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.name() == name) return;
  item.setName(name);
  announce(row, {chat_role::Name});
}

void ChatSectionModel::updateNameColorIconOnItemById(const std::string& id, const std::string& name,
                                                     const std::string& color,
                                                     const std::string& icon) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setName(name);
  item.setColor(color);
  item.setIcon(icon);
  announce(row, {chat_role::Name, chat_role::Color, chat_role::Icon});
}

void ChatSectionModel::changeBlockedOnItemById(const std::string& id, bool blocked) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.blocked() == blocked) return;
  item.setBlocked(blocked);
  announce(row, {chat_role::Blocked});
}

void ChatSectionModel::updateItemOnlineDuduveById(const std::string& id,
                                                  OnlineDuduve onlineDuduve) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.onlineDuduve() == onlineDuduve) return;
  item.setOnlineDuduve(onlineDuduve);
  announce(row, {chat_role::OnlineDuduve});
}

void ChatSectionModel::setItemPermissionsRequired(const std::string& id, bool value) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)]->setRequiresPermissions(value);
  announce(row, {chat_role::RequiresPermissions});
}

void ChatSectionModel::setItemLocked(const std::string& id, bool value) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)]->setLocked(value);
  announce(row, {chat_role::Locked});
}

void ChatSectionModel::changeCategoryOpened(const std::string& categoryId, bool opened) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId) continue;
    item.setCategoryOpened(opened);
    announce(row, {chat_role::CategoryOpened});
  }
}

void ChatSectionModel::dispose() noexcept {
  items_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::chat_section
