/*
 * Declares a chat entry and the QML list model that holds such entries by value. Callers fill the
 * model with addItem or setItems, QML reads it through rowCount, rowAt and the role table, and
 * getItems hands the content on, for instance to another model's setItems.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// One chat a token permission applies to. A plain value.
struct TokenPermissionChatListItem {
  std::string key;  // the chat id

  friend bool operator==(const TokenPermissionChatListItem&,
                         const TokenPermissionChatListItem&) = default;
};

// Takes the key by value and moves it on, so a caller passing a temporary avoids a copy.
[[nodiscard]] inline TokenPermissionChatListItem initTokenPermissionChatListItem(std::string key) {
  return TokenPermissionChatListItem{std::move(key)};
}

// The chats of one token permission for QML, shared by every copy of the
// permission's row. GUI thread only.
class TokenPermissionChatListModel
    : public qml::Bridged<TokenPermissionChatListModel,
                          qml::RoleListModel<TokenPermissionChatListModel>> {
 public:
  enum Role : int { Key = qml::kUserRole + 1 };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<TokenPermissionChatListModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TokenPermissionChatListModel>
  newTokenPermissionChatListModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TokenPermissionChatListItem> roles();
  // The pointer refers to an element of items_; an insertion or reset can invalidate it, so use it
  // at once.
  [[nodiscard]] const TokenPermissionChatListItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void addItem(const TokenPermissionChatListItem& item);
  void setItems(const std::vector<TokenPermissionChatListItem>& items);
  // Returns a copy, so the result stays valid while the model changes, and editing it does not
  // touch the model.
  [[nodiscard]] std::vector<TokenPermissionChatListItem> getItems() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<TokenPermissionChatListItem> items_;
};

}  // namespace velkor::shared_models
