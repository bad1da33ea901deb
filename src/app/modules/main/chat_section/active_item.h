#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/main/chat_section/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::chat_section {

// What QML reads of a section's active chat: every property is read from the
// chat list row itself, so it shows the row's current values, but only a
// change of chat (id) is announced. Owned by the section view; GUI thread
// only.
class ActiveItem : public qml::Bridged<ActiveItem> {
 public:
  static constexpr std::string_view kIdChanged = "idChanged";

  [[nodiscard]] static const qml::BridgedType<ActiveItem>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ActiveItem> newActiveItem();

  // Points at the row; announces nothing (the view announces the change of
  // active item), but QML's next reads, of `id` too, show the new row.
  void setActiveItemData(ChatSectionItemPtr item) {
    item_ = std::move(item);
    qml::forgetReadValues(*this);
  }
  // Points at an empty row and announces the change of id.
  void resetActiveItemData();
  [[nodiscard]] const ChatSectionItemPtr& item() const { return item_; }

  [[nodiscard]] std::string getId() const { return item_ ? item_->id() : std::string(); }
  [[nodiscard]] std::string getName() const { return item_ ? item_->name() : std::string(); }
  [[nodiscard]] std::int64_t getMemberRole() const {
    return item_ ? static_cast<std::int64_t>(item_->memberRole()) : 0;
  }
  [[nodiscard]] std::string getIcon() const { return item_ ? item_->icon() : std::string(); }
  [[nodiscard]] std::string getColor() const { return item_ ? item_->color() : std::string(); }
  [[nodiscard]] std::string getDescription() const {
    return item_ ? item_->description() : std::string();
  }
  [[nodiscard]] std::int64_t getType() const { return item_ ? item_->type() : 0; }
  [[nodiscard]] bool getHasUnreadMessages() const { return item_ && item_->hasUnreadMessages(); }
  [[nodiscard]] std::int64_t getNotificationCount() const {
    return item_ ? item_->notificationsCount() : 0;
  }
  [[nodiscard]] bool getMuted() const { return item_ && item_->muted(); }
  [[nodiscard]] bool getBlocked() const { return item_ && item_->blocked(); }
  [[nodiscard]] std::int64_t getPosition() const { return item_ ? item_->position() : 0; }

 private:
  ChatSectionItemPtr item_;
};

}  // namespace velkor::chat_section
