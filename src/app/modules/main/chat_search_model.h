#pragma once

#include <memory>
#include <vector>

#include "app/modules/main/chat_search_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::main_module {

// Every chat of every channel group, for the chat search; rebuilt whole.
// Owned by the main view; GUI thread only.
class ChatSearchModel : public qml::Bridged<ChatSearchModel, qml::RoleListModel<ChatSearchModel>> {
 public:
  enum Role : int {
    ChatId = qml::kUserRole + 1,
    Name,
    Color,
    ColorId,
    Icon,
    ColorHash,
    SectionId,
    SectionName,
    Type,
  };

  [[nodiscard]] static const qml::BridgedType<ChatSearchModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ChatSearchModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ChatSearchItem> roles();
  [[nodiscard]] const ChatSearchItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(std::vector<ChatSearchItemPtr> items);
  [[nodiscard]] const std::vector<ChatSearchItemPtr>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<ChatSearchItemPtr> items_;
};

}  // namespace velkor::main_module
