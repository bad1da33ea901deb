#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/modules/main/chat_section/item.h"
#include "codecs/chat/chat_dto.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::chat_section {

namespace chat_role {
enum : int {
  ItemId = qml::kUserRole + 1,  // 257
  Name,
  MemberRole,
  Icon,
  Color,
  ColorId,
  Emoji,
  ColorHash,
  Description,
  Type,
  LastMessageTimestamp,
  HasUnreadMessages,
  NotificationsCount,
  Muted,
  Blocked,
  Active,
  Position,
  CategoryId,
  CategoryPosition,
  Highlight,
  CategoryOpened,
  TrustDuduve,
  OnlineDuduve,
  IsCategory,
  LoaderActive,
  Locked,
  RequiresPermissions,  // 283
  // The newest message's line: not in the list's first 27 roles, which
  // stay as they are.
  LastMessageText,
  LastMessageContentType,
  LastMessageSenderName,
  LastMessageFromMe,  // 287
  // How many of its messages are unread, for the row's count.
  UnviewedMessagesCount,
};
}  // namespace chat_role

// The chat list of one section: every chat and category header in one flat
// list. Never sorts and never moves a row: a row's place comes from
// appendItem's rule or setData's order, and reorders only change the
// position fields. Each change announces exactly the roles it set. Owned by
// the section view; GUI thread only.
class ChatSectionModel
    : public qml::Bridged<ChatSectionModel, qml::RoleListModel<ChatSectionModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<ChatSectionModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ChatSectionModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ChatSectionItem> roles();
  [[nodiscard]] const ChatSectionItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  void setData(std::vector<ChatSectionItemPtr> items);
  void clearItems();
  // Places the row by its category and position; a chat whose category
  // header is missing goes at the end with no category, unless the caller
  // placed it there on purpose (ignoreCategory). Answers whether it was
  // placed under its category.
  bool appendItem(const ChatSectionItemPtr& item, bool ignoreCategory = false);
  void removeItemById(const std::string& id);
  void removeCategory(const std::string& categoryId, const std::vector<chat::ChatDto>& chats);

  [[nodiscard]] int getItemIdxById(std::string_view id) const;
  [[nodiscard]] ChatSectionItemPtr getItemById(std::string_view id) const;
  [[nodiscard]] bool isItemWithIdAdded(std::string_view id) const;
  [[nodiscard]] std::optional<nlohmann::ordered_json> getItemByIdAsJson(std::string_view id) const;
  [[nodiscard]] std::vector<ChatSectionItemPtr> items() const { return items_; }

  void setActiveItem(const std::string& id);
  void disableChatLoader(const std::string& id);
  void updateLastMessageTimestampOnItemById(const std::string& id, std::int64_t timestamp);
  // Sets the row's newest-message line; announces its four roles when it changed.
  void updateLastMessageOnItemById(const std::string& id, ChatSectionItem::LastMessageLine line);
  void updateNotificationsForItemById(const std::string& id, bool hasUnreadMessages,
                                      std::int64_t notificationsCount,
                                      std::int64_t unviewedMessagesCount);
  void setCategoryHasUnreadMessages(const std::string& categoryId, bool value);
  void changeMutedOnItemById(const std::string& id, bool muted);
  void changeMutedOnItemByCategoryId(const std::string& categoryId, bool muted);
  void updateCategoryDetailsById(const std::string& categoryId, const std::string& name,
                                 std::int64_t position);
  void updateItemsWithCategoryDetailsById(const std::vector<chat::ChatDto>& chats,
                                          const std::string& categoryId,
                                          std::int64_t categoryPosition);
  void renameCategory(const std::string& categoryId, const std::string& name);
  void reorderCategoryById(const std::string& categoryId, std::int64_t position);
  void reorderChats(const std::vector<chat::ChatDto>& chats);
  void updateItemDetailsById(const std::string& id, const std::string& name,
                             const std::string& description, const std::string& emoji,
                             const std::string& color);
  void updateItemDetailsById(const std::string& id, const std::string& name,
                             const std::string& icon, TrustDuduve trustDuduve);
  void renameItemById(const std::string& id, const std::string& name);
  void updateNameColorIconOnItemById(const std::string& id, const std::string& name,
                                     const std::string& color, const std::string& icon);
  void changeBlockedOnItemById(const std::string& id, bool blocked);
  void updateItemOnlineDuduveById(const std::string& id, OnlineDuduve onlineDuduve);
  void setItemPermissionsRequired(const std::string& id, bool value);
  void setItemLocked(const std::string& id, bool value);
  // QML: folds or unfolds a category (the header and its chats).
  void changeCategoryOpened(const std::string& categoryId, bool opened);

  void dispose() noexcept;

 private:
  void announce(int row, std::initializer_list<int> roles);
  void announce(int row, const std::vector<int>& roles);

  // Keep `rows_` in step: indexAll after the vector was replaced,
  // indexInsert before the row goes in; indexErase takes the row out itself.
  void indexAll();
  void indexInsert(int row, const std::string& id);
  void indexErase(int row);
  // Adds `delta` to the entries of rows [from, to) that name their id's first row.
  void shiftEntries(int from, int to, std::int64_t delta);

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };

  std::vector<ChatSectionItemPtr> items_;
  // Each id's first row, stored as row + base_: a row added or removed at
  // the top moves base_ instead of every entry below it, and one in the
  // middle moves the shorter side. A section of thousands of chats finds a
  // row by id without reading the others.
  std::unordered_map<std::string, std::int64_t, TextHash, std::equal_to<>> rows_;
  std::int64_t base_ = 0;
};

using ChatSectionModelPtr = std::shared_ptr<ChatSectionModel>;

}  // namespace velkor::chat_section
