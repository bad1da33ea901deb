#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_models/message_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::shared_models {

// One message handed to QML on its own (by the activity center), outside a
// message list: 34 read-only properties over the wrapped row, read at the
// moment QML asks. No signals: a change of the row is not announced here.
class MessageItem : public qml::Bridged<MessageItem> {
 public:
  explicit MessageItem(MessageModelItemPtr messageItem);

  [[nodiscard]] static const qml::BridgedType<MessageItem>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MessageItem> newMessageItem(MessageModelItemPtr row);

  [[nodiscard]] const MessageModelItemPtr& messageItem() const { return messageItem_; }

 private:
  MessageModelItemPtr messageItem_;
};

using MessageItemPtr = std::shared_ptr<MessageItem>;

}  // namespace velkor::shared_models
