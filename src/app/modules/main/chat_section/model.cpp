/*
 * Keeps the rows of a section's chat list and offers their values to QML as roles. items_ holds
 * the rows, and rows_ maps an id to its row number plus base_, so a lookup by id needs no scan. An
 * update finds its row, changes the shared item through setters and then calls announce with the
 * roles it touched. When a row enters or leaves, items_ and the index have to change together,
 * between the begin and end calls. The reorder methods change position values and move no row
 * within items_.
 */
#include "app/modules/main/chat_section/model.h"

#include <algorithm>

namespace velkor::chat_section {

namespace {

// Linear search. The result points into the given vector, so it is good only while that vector is
// left unchanged; null when no chat has the id.
const chat::ChatDto* findChat(const std::vector<chat::ChatDto>& chats, const std::string& id) {
  for (const auto& chat : chats) {
    if (chat.id == id) return &chat;
  }
  return nullptr;
}

}  // namespace

const qml::BridgedType<ChatSectionModel>& ChatSectionModel::bridgedType() {
  using B = qml::BridgedType<ChatSectionModel>;
  // Built once, on the first call, and shared by the instances. The strings are the names QML
  // uses, so renaming one breaks the screens that refer to it. The count property names its signal
  // so that bindings know when to read getCount again.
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

qml::RoleTable<ChatSectionItem> ChatSectionModel::roles() {
  using I = ChatSectionItem;
  using Line = ChatSectionItem::LastMessageLine;
  // Each entry ties a role to the name a delegate uses and to a getter of the item, so the next
  // read sees what a setter wrote. isCategory is worked out from the type. Four roles each read
  // one member of the same last message line, which is why updateLastMessageOnItemById announces
  // them together.
  static constexpr auto kRoles = qml::makeRoles<I>({
      {chat_role::ItemId, "itemId", qml::read<&I::id>},
      {chat_role::Name, "name", qml::read<&I::name>},
      {chat_role::MemberRole, "memberRole", qml::read<&I::memberRole>},
      {chat_role::Icon, "icon", qml::read<&I::icon>},
      {chat_role::Color, "color", qml::read<&I::color>},
      {chat_role::ColorId, "colorId", qml::read<&I::colorId>},
      {chat_role::Emoji, "emoji", qml::read<&I::emoji>},
      {chat_role::ColorHash, "colorHash", qml::read<&I::colorHash>},
      {chat_role::Description, "description", qml::read<&I::description>},
      {chat_role::Type, "type", qml::read<&I::type>},
      {chat_role::LastMessageTimestamp, "lastMessageTimestamp",
       qml::read<&I::lastMessageTimestamp>},
      {chat_role::HasUnreadMessages, "hasUnreadMessages", qml::read<&I::hasUnreadMessages>},
      {chat_role::NotificationsCount, "notificationsCount", qml::read<&I::notificationsCount>},
      {chat_role::Muted, "muted", qml::read<&I::muted>},
      {chat_role::Blocked, "blocked", qml::read<&I::blocked>},
      {chat_role::Active, "active", qml::read<&I::active>},
      {chat_role::Position, "position", qml::read<&I::position>},
      {chat_role::CategoryId, "categoryId", qml::read<&I::categoryId>},
      {chat_role::CategoryPosition, "categoryPosition", qml::read<&I::categoryPosition>},
      {chat_role::Highlight, "highlight", qml::read<&I::highlight>},
      {chat_role::CategoryOpened, "categoryOpened", qml::read<&I::categoryOpened>},
      {chat_role::TrustDuduve, "trustDuduve", qml::read<&I::trustDuduve>},
      {chat_role::OnlineDuduve, "onlineDuduve", qml::read<&I::onlineDuduve>},
      {chat_role::IsCategory, "isCategory", qml::read<&I::isCategory>},
      {chat_role::LoaderActive, "loaderActive", qml::read<&I::loaderActive>},
      {chat_role::Locked, "locked", qml::read<&I::isLocked>},
      {chat_role::RequiresPermissions, "requiresPermissions", qml::read<&I::requiresPermissions>},
      {chat_role::LastMessageText, "lastMessageText", qml::read<&I::lastMessage, &Line::text>},
      {chat_role::LastMessageContentType, "lastMessageContentType",
       qml::read<&I::lastMessage, &Line::contentType>},
      {chat_role::LastMessageSenderName, "lastMessageSenderName",
       qml::read<&I::lastMessage, &Line::senderName>},
      {chat_role::LastMessageFromMe, "lastMessageFromMe",
       qml::read<&I::lastMessage, &Line::fromMe>},
      {chat_role::UnviewedMessagesCount, "unviewedMessagesCount",
       qml::read<&I::unviewedMessagesCount>},
  });
  return kRoles;
}

// Takes role lists written in braces at the call; the span only views that array, which lives
// until the calling expression ends. Call it after the setters, because a view may read the values
// back at once.
void ChatSectionModel::announce(int row, std::initializer_list<int> roles) {
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
}

// For role lists put together at run time, where the roles depend on what changed.
void ChatSectionModel::announce(int row, const std::vector<int>& roles) {
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.data(), roles.size()));
}

void ChatSectionModel::setData(std::vector<ChatSectionItemPtr> items) {
  beginResetModel();
  items_ = std::move(items);
  // The index must be rebuilt before endResetModel, because a view or handler may ask for rows as
  // soon as the reset ends.
  indexAll();
  endResetModel();
  emitSignal(kCountChanged);
}

void ChatSectionModel::clearItems() {
  beginResetModel();
  items_.clear();
  indexAll();
  endResetModel();
}

// Inserts the row where its position asks, not necessarily at the end. Returns false only when the
// chat names a category whose header is not in the list. The item must not be null, and the
// position values of the rows already there are not renumbered.
bool ChatSectionModel::appendItem(const ChatSectionItemPtr& item, bool ignoreCategory) {
  bool placed = true;
  std::int64_t target = item->position();
  if (item->isCategory()) {
    target = item->categoryPosition();
  } else if (!item->categoryId().empty()) {
    if (ignoreCategory) {
      // Puts the chat after all present rows and leaves its category fields as they are.
      target = getCount();
    } else if (const int header = getItemIdxById(item->categoryId()); header >= 0) {
      // The header takes a row itself: with the header at row 4, position 0 lands in row 5 and
      // position 2 in row 7.
      target = header + item->position() + 1;
    } else {
      // Its header is gone: listed among the chats without category rather
      // than lost.
      item->setCategoryId({});
      item->setCategoryPosition(-1);
      // The target is still the plain position read at the top, now taken as a row of the whole
      // list. The result tells the caller that the item's category was changed.
      placed = false;
    }
  }
  // Clamped while still 64 bits wide, so a huge position cannot wrap in the cast. In a list of 3
  // rows, -1 becomes 0 and 9 becomes 3, which appends.
  const int index = static_cast<int>(std::clamp<std::int64_t>(target, 0, getCount()));
  beginInsertRows(qml::QModelIndex(), index, index);
  // Has to come before the insert below: shiftEntries looks up ids in items_ by their old row
  // numbers.
  indexInsert(index, item->id());
  items_.insert(items_.begin() + index, item);
  endInsertRows();
  emitSignal(kCountChanged);
  return placed;
}

void ChatSectionModel::removeItemById(const std::string& id) {
  const int index = getItemIdxById(id);
  if (index < 0) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  // Takes the item out of items_ as well as out of the index, so no separate erase follows.
  indexErase(index);
  endRemoveRows();
  emitSignal(kCountChanged);
}

// Removes the header and keeps its chats as rows without a category, at the position the given
// chats state; a row not found there keeps its fields. The category id must not refer to a string
// inside one of the items, since the header may be destroyed and the loop empties the ids it
// compares.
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
    // With its category id gone, changeCategoryOpened for the old category no longer reaches this
    // row, so a collapsed chat has to be opened here.
    item.setCategoryOpened(true);
    announce(row, {chat_role::Position, chat_role::CategoryId, chat_role::CategoryPosition,
                   chat_role::CategoryOpened});
  }
}

// The stored number is the row plus base_: with base_ at -1, a stored 1 means row 2. Returns -1
// when the id is unknown, which callers must test before using it as a row.
int ChatSectionModel::getItemIdxById(std::string_view id) const {
  const auto found = rows_.find(id);
  return found == rows_.end() ? -1 : static_cast<int>(found->second - base_);
}

// Starts the numbering afresh with base_ at 0. emplace keeps an entry that is already there, so of
// two rows with the same id the upper one is found.
void ChatSectionModel::indexAll() {
  rows_.clear();
  base_ = 0;
  for (std::size_t row = 0; row < items_.size(); ++row)
    rows_.emplace(items_[row]->id(), static_cast<std::int64_t>(row));
}

// Adds the delta to the stored numbers of the rows from `from` up to but not including `to`. Must
// run before base_ and items_ change, since the test against the row uses the old state of both.
void ChatSectionModel::shiftEntries(int from, int to, std::int64_t delta) {
  for (int row = from; row < to; ++row) {
    // The id can be absent: indexErase drops the entry of the erased row first, and another row
    // may share that id.
    const auto entry = rows_.find(items_[static_cast<std::size_t>(row)]->id());
    if (entry != rows_.end() && entry->second - base_ == row) entry->second += delta;
  }
}

// Renumbers only the shorter side of the list. Ten rows, base_ 0, insert at row 2: the entries of
// rows 0 and 1 become -1 and 0, base_ becomes -1, and the old row 2, still stored as 2, now reads
// as 3. The new row is stored as 1. An insert at row 8 instead raises the entries of rows 8 and 9
// and leaves base_ alone.
void ChatSectionModel::indexInsert(int row, const std::string& id) {
  const int count = getCount();
  if (row < count - row) {
    // The rows above keep their place: their entries move with base_.
    shiftEntries(0, row, -1);
    --base_;
  } else {
    shiftEntries(row, count, 1);
  }
  const auto [entry, added] = rows_.try_emplace(id, row + base_);
  // The id was there already, and the upper row is to own the entry. A row at 5 has just moved to
  // 6, so an insert at row 2 takes the entry over; an insert below the old row leaves it.
  if (!added && entry->second - base_ > row) entry->second = row + base_;
}

// Undoes what indexInsert does. Ten rows, base_ 0, row 2 erased: the entries of rows 0 and 1
// become 1 and 2 and base_ becomes 1, so the old row 3, still stored as 3, reads as 2.
void ChatSectionModel::indexErase(int row) {
  // A copy, because erasing the row may destroy the item while the id is still needed for the
  // search that follows.
  const std::string id = items_[static_cast<std::size_t>(row)]->id();
  const bool first = getItemIdxById(id) == row;
  if (first) rows_.erase(id);
  const int count = getCount();
  if (row < count - 1 - row) {
    shiftEntries(0, row, 1);
    ++base_;
  } else {
    shiftEntries(row + 1, count, -1);
  }
  items_.erase(items_.begin() + row);
  // Only a row that owned the entry leaves its id without one.
  if (!first) return;
  // A second row of the same id, if any, is found again.
  for (std::size_t other = static_cast<std::size_t>(row); other < items_.size(); ++other) {
    if (items_[other]->id() != id) continue;
    rows_.emplace(id, static_cast<std::int64_t>(other) + base_);
    break;
  }
}

// Hands out the shared item itself, or null when the id is unknown. A setter called on it changes
// the row without telling the views.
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

// Walks all rows, since the one that was active has to be switched off as well. An id that is not
// in the list leaves no row active.
void ChatSectionModel::setActiveItem(const std::string& id) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    const bool active = item.id() == id;
    if (item.active() == active) continue;
    item.setActive(active);
    if (active) {
      // Switched on with the active flag but not off with it: going from one chat to another
      // leaves the first inactive with its loader still on.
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
  // The active flag has to go too: setActiveItem skips a row that is already active, so it would
  // not switch the loader on again for this chat.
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

// The four values travel as one line and are announced together, even when only one of them
// differs.
void ChatSectionModel::updateLastMessageOnItemById(const std::string& id,
                                                   ChatSectionItem::LastMessageLine line) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  if (item.lastMessage() == line) return;
  item.setLastMessage(std::move(line));
  announce(row, {chat_role::LastMessageText, chat_role::LastMessageContentType,
                 chat_role::LastMessageSenderName, chat_role::LastMessageFromMe});
}

// Writes and announces all three values without comparing them first. The header of the chat's
// category is not touched; its flag is set through setCategoryHasUnreadMessages.
void ChatSectionModel::updateNotificationsForItemById(const std::string& id, bool hasUnreadMessages,
                                                      std::int64_t notificationsCount,
                                                      std::int64_t unviewedMessagesCount) {
  const int row = getItemIdxById(id);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setHasUnreadMessages(hasUnreadMessages);
  item.setNotificationsCount(notificationsCount);
  item.setUnviewedMessagesCount(unviewedMessagesCount);
  announce(row, {chat_role::HasUnreadMessages, chat_role::NotificationsCount,
                 chat_role::UnviewedMessagesCount});
}

// Headers share the id index with chats, so the category's id leads to its header row. The value
// is the caller's to work out; the chats' own flags are not consulted here.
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

// Matches on the category a row belongs to, not on its id, so a header takes part only if its own
// category id field holds this id. Rows already right are skipped: with 5 chats, 2 of them muted,
// muting sends 3 announcements.
void ChatSectionModel::changeMutedOnItemByCategoryId(const std::string& categoryId, bool muted) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId || item.muted() == muted) continue;
    item.setMuted(muted);
    announce(row, {chat_role::Muted});
  }
}

// Changes the header row alone. Chats carry their own copy of the category position, which
// reorderCategoryById or updateItemsWithCategoryDetailsById brings into line.
void ChatSectionModel::updateCategoryDetailsById(const std::string& categoryId,
                                                 const std::string& name, std::int64_t position) {
  const int row = getItemIdxById(categoryId);
  if (row < 0) return;
  ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
  item.setName(name);
  item.setCategoryPosition(position);
  announce(row, {chat_role::Name, chat_role::CategoryPosition});
}

// Copies position and category from the given chats onto the rows that match by id. Headers and
// rows without a matching chat keep their values.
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
    // With a category position of 3, a chat of this category gets 3 and a chat without a category
    // gets -1.
    item.setCategoryPosition(inCategory ? categoryPosition : -1);
    std::vector<int> roles{chat_role::Position, chat_role::CategoryId, chat_role::CategoryPosition};
    if (!inCategory) {
      // A chat of the category keeps its opened flag as it was, so that role is announced only in
      // this branch.
      item.setCategoryOpened(true);
      roles.push_back(chat_role::CategoryOpened);
    }
    announce(row, roles);
  }
}

// A category's name is the name of its header row, and that row is found by the category's id, so
// the ordinary rename serves.
void ChatSectionModel::renameCategory(const std::string& categoryId, const std::string& name) {
  renameItemById(categoryId, name);
}

// Updates the copies of the category position held by the rows that name the category. The rows
// keep their place in items_, so a view that wants the new order has to sort by the roles.
void ChatSectionModel::reorderCategoryById(const std::string& categoryId, std::int64_t position) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId || item.categoryPosition() == position) continue;
    item.setCategoryPosition(position);
    announce(row, {chat_role::CategoryPosition});
  }
}

// Takes each chat's position and category from the given list; chats with no row here are skipped.
// The category fields are written only when the category differs.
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
        // Nothing has been written to the item yet, so a chat whose new category has no header
        // here keeps its old category and its old position together.
        if (header == nullptr) continue;
        item.setCategoryId(header->id());
        // Copied from the header, so the header's own category position has to be up to date
        // before this call.
        item.setCategoryPosition(header->categoryPosition());
      }
      roles.push_back(chat_role::CategoryId);
      roles.push_back(chat_role::CategoryPosition);
    }
    item.setPosition(chat.position);
    announce(row, roles);
  }
}

// Writes the four texts and announces them without comparing, so a call with equal values still
// makes views read the row again.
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

// The overload for a changed icon and trust value; description, emoji and colour stay as they are.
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

// Works for headers as well as chats, and an equal name ends the call before any announcement.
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

// An unknown id and an unchanged value both end the call silently, so it can be repeated without
// effect on the views.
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

// Announced on each call for a known id, equal value or not, unlike changeBlockedOnItemById, which
// compares first.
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

// QML can call this as a slot. Collapsing sets a flag on the category's rows and removes none, so
// rows and count stay the same and hiding is up to the view.
void ChatSectionModel::changeCategoryOpened(const std::string& categoryId, bool opened) {
  for (int row = 0; row < getCount(); ++row) {
    ChatSectionItem& item = *items_[static_cast<std::size_t>(row)];
    if (item.categoryId() != categoryId) continue;
    item.setCategoryOpened(opened);
    announce(row, {chat_role::CategoryOpened});
  }
}

// Lets go of the rows and the index before the base class is disposed of, with no reset or count
// signal of its own. Items held elsewhere live on, and lookups by id find nothing from here on.
void ChatSectionModel::dispose() noexcept {
  items_.clear();
  rows_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::chat_section
