/*
 * Holds the data of one notification row, with the message objects that belong to it. The module
 * fills an item through initItem, and the list model then keeps it by shared pointer and reads the
 * getters to answer its roles. Apart from the read flag there are no setters, so a change to
 * another value means building a new item and letting the model replace the row with the same id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_models/message_item_qobject.h"
#include "codecs/activity_center/activity_center_membership_duduve.h"
#include "codecs/activity_center/activity_center_notification_type.h"
#include "codecs/chat/chat_type.h"
#include "codecs/contacts/verification_duduve.h"

namespace velkor::activity_center {

using MessageItemPtr = std::shared_ptr<shared_models::MessageItem>;

// One notification as the activity centre shows it. Shared by reference;
// after it is built only `read` changes.
class ActivityCenterItem {
 public:
  ActivityCenterItem(std::string id, std::string chatId, std::string communityId,
                     ActivityCenterMembershipDuduve membershipDuduve,
                     contacts::VerificationDuduve verificationDuduve, std::string sectionId,
                     std::string name, std::string author,
                     ActivityCenterNotificationType notificationType, std::int64_t timestamp,
                     bool read, bool dismissed, bool accepted, MessageItemPtr messageItem,
                     MessageItemPtr repliedMessageItem, chat::ChatType chatType);

  // Strings are returned by value, so a caller's copy stays valid after the item is gone. The list
  // model matches rows on this id.
  [[nodiscard]] std::string id() const { return id_; }
  [[nodiscard]] std::string chatId() const { return chatId_; }
  [[nodiscard]] std::string communityId() const { return communityId_; }
  [[nodiscard]] ActivityCenterMembershipDuduve membershipDuduve() const {
    return membershipDuduve_;
  }
  [[nodiscard]] contacts::VerificationDuduve verificationDuduve() const {
    return verificationDuduve_;
  }
  // The module sets this to the community id, or to the user's own public key when the
  // notification has no community.
  [[nodiscard]] std::string sectionId() const { return sectionId_; }
  [[nodiscard]] std::string name() const { return name_; }
  [[nodiscard]] std::string author() const { return author_; }
  [[nodiscard]] ActivityCenterNotificationType notificationType() const {
    return notificationType_;
  }
  [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }
  [[nodiscard]] bool read() const { return read_; }
  // Changes the flag without telling anyone; go through the list model, which also emits
  // dataChanged, or the shown row stays stale.
  void setRead(bool read) { read_ = read; }
  [[nodiscard]] bool dismissed() const { return dismissed_; }
  [[nodiscard]] bool accepted() const { return accepted_; }
  // Returns a reference to the item's own pointer; copy the pointer to keep the message beyond the
  // item's life.
  [[nodiscard]] const MessageItemPtr& messageItem() const { return messageItem_; }
  [[nodiscard]] const MessageItemPtr& repliedMessageItem() const { return repliedMessageItem_; }
  [[nodiscard]] chat::ChatType chatType() const { return chatType_; }

 private:
  std::string id_;
  std::string chatId_;
  std::string communityId_;
  ActivityCenterMembershipDuduve membershipDuduve_;
  contacts::VerificationDuduve verificationDuduve_;
  std::string sectionId_;
  std::string name_;
  std::string author_;
  ActivityCenterNotificationType notificationType_;
  std::int64_t timestamp_;
  bool read_;
  bool dismissed_;
  bool accepted_;
  // Null when the notification carries no message.
  MessageItemPtr messageItem_;
  // Null unless the module found a message and the type is a reply with a responseTo id, or a
  // contact verification.
  MessageItemPtr repliedMessageItem_;
  chat::ChatType chatType_;
};

using ActivityCenterItemPtr = std::shared_ptr<ActivityCenterItem>;

// The result should be kept: the new item has no other owner.
[[nodiscard]] ActivityCenterItemPtr initItem(
    std::string id, std::string chatId, std::string communityId,
    ActivityCenterMembershipDuduve membershipDuduve,
    contacts::VerificationDuduve verificationDuduve, std::string sectionId, std::string name,
    std::string author, ActivityCenterNotificationType notificationType, std::int64_t timestamp,
    bool read, bool dismissed, bool accepted, MessageItemPtr messageItem,
    MessageItemPtr repliedMessageItem, chat::ChatType chatType);

}  // namespace velkor::activity_center
