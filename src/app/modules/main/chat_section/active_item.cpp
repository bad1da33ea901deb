/*
 * Describes ActiveItem to QML and puts it back to an empty chat. The type description ties
 * property names to getters, and those getters read the row held in item_. Resetting swaps that
 * row and then emits the signal.
 */
#include "app/modules/main/chat_section/active_item.h"

namespace velkor::chat_section {

const qml::BridgedType<ActiveItem>& ActiveItem::bridgedType() {
  using B = qml::BridgedType<ActiveItem>;
  using T = qml::QMetaType;
  // Built on the first call and shared by all instances. A property finds its getter by the slot's
  // name, so a renamed slot must be renamed in both lists. Id alone has a notify signal.
  static const B type{
      "ActiveItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kIdChanged)},
      {B::slot("getId", &ActiveItem::getId), B::slot("getName", &ActiveItem::getName),
       B::slot("getMemberRole", &ActiveItem::getMemberRole),
       B::slot("getIcon", &ActiveItem::getIcon), B::slot("getColor", &ActiveItem::getColor),
       B::slot("getDescription", &ActiveItem::getDescription),
       B::slot("getType", &ActiveItem::getType),
       B::slot("getHasUnreadMessages", &ActiveItem::getHasUnreadMessages),
       B::slot("getNotificationCount", &ActiveItem::getNotificationCount),
       B::slot("getMuted", &ActiveItem::getMuted), B::slot("getBlocked", &ActiveItem::getBlocked),
       B::slot("getPosition", &ActiveItem::getPosition)},
      {B::property("id", T::QString, "getId", {}, kIdChanged),
       B::property("name", T::QString, "getName"),
       B::property("memberRole", T::Int, "getMemberRole"),
       B::property("icon", T::QString, "getIcon"), B::property("color", T::QString, "getColor"),
       B::property("description", T::QString, "getDescription"),
       B::property("type", T::Int, "getType"),
       B::property("hasUnreadMessages", T::Bool, "getHasUnreadMessages"),
       B::property("notificationCount", T::Int, "getNotificationCount"),
       B::property("muted", T::Bool, "getMuted"), B::property("blocked", T::Bool, "getBlocked"),
       B::property("position", T::Int, "getPosition")}};
  return type;
}

std::shared_ptr<ActiveItem> ActiveItem::newActiveItem() { return qml::makeBridged<ActiveItem>(); }

void ActiveItem::resetActiveItemData() {
  // Default fields with the category position set to 0 make up the empty row.
  ChatSectionItem::Fields empty;
  empty.categoryPosition = 0;
  item_ = initItem(std::move(empty));
  // Emitted after the swap, so that a handler reading the id gets the empty row's and not that of
  // the chat just left.
  emitSignal(kIdChanged);
}

}  // namespace velkor::chat_section
