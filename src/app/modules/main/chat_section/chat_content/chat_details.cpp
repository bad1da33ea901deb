/*
 * Describes ChatDetails to QML and loads it with a new chat's values. The type description links
 * property names to getters and notify signals declared in the header. Loading replaces the whole
 * record at once without a signal, while the header's setters change one field and emit.
 */
#include "app/modules/main/chat_section/chat_content/chat_details.h"

#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::chat_section {

const qml::BridgedType<ChatDetails>& ChatDetails::bridgedType() {
  using B = qml::BridgedType<ChatDetails>;
  using D = ChatDetails;
  using T = qml::QMetaType;
  // A static local, so it is built on the first call and shared by all instances. Slots are looked
  // up by name: the getter named in a property must match a slot above it. The id, the type,
  // belongsToCommunity and isUsersListAvailable have no notify signal, since no setter changes
  // them one by one; they change when setChatDetails loads a chat. QML's isContact goes by another
  // name in C++, where its getter and signal say mutual contact.
  static const B type{
      "ChatDetails",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal(kIconChanged), B::signal(kColorChanged),
       B::signal(kEmojiChanged), B::signal(kDescriptionChanged),
       B::signal(kHasUnreadMessagesChanged), B::signal(kNotificationCountChanged),
       B::signal(kMutedChanged), B::signal(kPositionChanged), B::signal(kIsMutualContactChanged),
       B::signal(kIsUntrustworthyChanged), B::signal(kActiveChanged), B::signal(kBlockedChanged)},
      {B::slot("getId", &D::getId), B::slot("getType", &D::getType),
       B::slot("getBelongsToCommunity", &D::getBelongsToCommunity),
       B::slot("getIsUsersListAvailable", &D::getIsUsersListAvailable),
       B::slot("getName", &D::getName), B::slot("getIcon", &D::getIcon),
       B::slot("getColor", &D::getColor), B::slot("getEmoji", &D::getEmoji),
       B::slot("getDescription", &D::getDescription),
       B::slot("getHasUnreadMessages", &D::getHasUnreadMessages),
       B::slot("getNotificationCount", &D::getNotificationCount), B::slot("getMuted", &D::getMuted),
       B::slot("getPosition", &D::getPosition),
       B::slot("getIsMutualContact", &D::getIsMutualContact),
       B::slot("getIsUntrustworthy", &D::getIsUntrustworthy), B::slot("isActive", &D::isActive),
       B::slot("getBlocked", &D::getBlocked)},
      {B::property("id", T::QString, "getId"), B::property("type", T::Int, "getType"),
       B::property("belongsToCommunity", T::Bool, "getBelongsToCommunity"),
       B::property("isUsersListAvailable", T::Bool, "getIsUsersListAvailable"),
       B::property("name", T::QString, "getName", {}, kNameChanged),
       B::property("icon", T::QString, "getIcon", {}, kIconChanged),
       B::property("color", T::QString, "getColor", {}, kColorChanged),
       B::property("emoji", T::QString, "getEmoji", {}, kEmojiChanged),
       B::property("description", T::QString, "getDescription", {}, kDescriptionChanged),
       B::property("hasUnreadMessages", T::Bool, "getHasUnreadMessages", {},
                   kHasUnreadMessagesChanged),
       B::property("notificationCount", T::Int, "getNotificationCount", {},
                   kNotificationCountChanged),
       B::property("muted", T::Bool, "getMuted", {}, kMutedChanged),
       B::property("position", T::Int, "getPosition", {}, kPositionChanged),
       B::property("isContact", T::Bool, "getIsMutualContact", {}, kIsMutualContactChanged),
       B::property("isUntrustworthy", T::Bool, "getIsUntrustworthy", {}, kIsUntrustworthyChanged),
       B::property("active", T::Bool, "isActive", {}, kActiveChanged),
       B::property("blocked", T::Bool, "getBlocked", {}, kBlockedChanged)}};
  return type;
}

std::shared_ptr<ChatDetails> ChatDetails::newChatDetails() {
  return qml::makeBridged<ChatDetails>();
}

// Replaces all fields, so one the caller leaves out falls back to its default in Values and does
// not keep the previous chat's value. The flag is cleared after the move, which would otherwise
// bring in the caller's: given active = true, isActive() still returns false until setActive(true)
// is called.
void ChatDetails::setChatDetails(Values values) {
  v_ = std::move(values);
  v_.active = false;
  // Announced by the chat's view, not here: QML's next reads get the new chat.
  qml::forgetReadValues(*this);
}

}  // namespace velkor::chat_section
