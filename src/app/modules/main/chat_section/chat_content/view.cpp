/*
 * Presents one open chat to QML: its sub-modules, pinned messages, details and two permission
 * flags. Calls from QML go to the delegate, some bound directly to its interface and some through
 * the view's own methods. In the other direction, the update methods write into a single
 * ChatDetails object that lives as long as the view. Permission changes are stored here and
 * announced by signals.
 */
#include "app/modules/main/chat_section/chat_content/view.h"

namespace velkor::chat_section {

const qml::BridgedType<ChatContentView>& ChatContentView::bridgedType() {
  using B = qml::BridgedType<ChatContentView>;
  using V = ChatContentView;
  using T = qml::QMetaType;
  // Slots bound to ChatContentInterface name the delegate's methods, those bound to V the view's.
  // The getter strings in the properties must match slot names. The three module properties and
  // pinnedMessagesModel have no change signal, so a QML binding is not told if their value is
  // replaced.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kChatDetailsChanged), B::signal(kViewOnlyPermissionsSatisfiedChanged),
       B::signal(kViewAndPostPermissionsSatisfiedChanged)},
      {B::slot("getInputAreaModule", &ChatContentInterface::getInputAreaModule),
       B::slot("getMessagesModule", &ChatContentInterface::getMessagesModule),
       B::slot("getUsersModule", &ChatContentInterface::getUsersModule),
       B::slot("getPinnedMessagesModel", &V::getPinnedMessagesModel),
       B::slot("unpinMessage", &ChatContentInterface::unpinMessage, {"messageId"}),
       B::slot("getMyChatId", &ChatContentInterface::getMyChatId),
       B::slot("isMyContact", &ChatContentInterface::isMyContact, {"contactId"}),
       B::slot("muteChat", &ChatContentInterface::muteChat, {"interval"}),
       B::slot("unmuteChat", &ChatContentInterface::unmuteChat),
       B::slot("unblockChat", &V::unblockChat),
       B::slot("markAllMessagesRead", &ChatContentInterface::markAllMessagesRead),
       B::slot("markMessageRead", &ChatContentInterface::markMessageRead, {"msgID"}),
       B::slot("clearChatHistory", &ChatContentInterface::clearChatHistory),
       B::slot("leaveChat", &ChatContentInterface::leaveChat),
       B::slot("getChatDetails", &V::getChatDetails),
       B::slot("getCurrentFleet", &ChatContentInterface::getCurrentFleet),
       B::slot("amIChatAdmin", &ChatContentInterface::amIChatAdmin),
       B::slot("downloadMessages", &ChatContentInterface::downloadMessages, {"filePath"}),
       B::slot("getViewOnlyPermissionsSatisfied", &V::getViewOnlyPermissionsSatisfied),
       B::slot("getViewAndPostPermissionsSatisfied", &V::getViewAndPostPermissionsSatisfied)},
      {B::property("inputAreaModule", T::QVariant, "getInputAreaModule"),
       B::property("messagesModule", T::QVariant, "getMessagesModule"),
       B::property("usersModule", T::QVariant, "getUsersModule"),
       B::property("pinnedMessagesModel", T::QVariant, "getPinnedMessagesModel"),
       B::property("chatDetails", T::QVariant, "getChatDetails", {}, kChatDetailsChanged),
       B::property("viewOnlyPermissionsSatisfied", T::Bool, "getViewOnlyPermissionsSatisfied", {},
                   kViewOnlyPermissionsSatisfiedChanged),
       B::property("viewAndPostPermissionsSatisfied", T::Bool, "getViewAndPostPermissionsSatisfied",
                   {}, kViewAndPostPermissionsSatisfiedChanged)}};
  return type;
}

std::shared_ptr<ChatContentView> ChatContentView::newView(ChatContentInterface& delegate) {
  return qml::makeBridged<ChatContentView>(delegate);
}

// Each variant wraps the object made just before it, so the model and the details must stay
// declared ahead of their variants.
ChatContentView::ChatContentView(ChatContentInterface& delegate)
    : delegate_(delegate),
      pinnedMessagesModel_(shared_models::MessageModel::newModel()),
      pinnedVariant_(*pinnedMessagesModel_),
      chatDetails_(ChatDetails::newChatDetails()),
      chatDetailsVariant_(*chatDetails_) {}

ChatContentView::~ChatContentView() { disposeView(); }

// Runs once, whether called by the owner or by the destructor. Each object is disposed before its
// variant, and the view's own base last.
void ChatContentView::disposeView() noexcept {
  if (disposed_) return;
  disposed_ = true;
  pinnedMessagesModel_->dispose();
  pinnedVariant_.dispose();
  chatDetails_->dispose();
  chatDetailsVariant_.dispose();
  dispose();
}

// The details are filled before the delegate hears that the view is loaded, so code run from
// viewDidLoad finds them in place. The signal follows when both steps are done.
void ChatContentView::load(ChatDetails::Values values) {
  chatDetails_->setChatDetails(std::move(values));
  delegate_.viewDidLoad();
  emitSignal(kChatDetailsChanged);
}

// Wraps the delegate's call to give QML a string result, which is always empty; it therefore
// reports neither success nor failure.
std::string ChatContentView::unblockChat() {
  delegate_.unblockChat();
  return {};
}

// The value is stored before the signal, so a reader woken by it gets the new one. The signal is
// sent even when the value is the same as before.
void ChatContentView::setViewOnlyPermissionsSatisfied(bool value) {
  viewOnly_ = value;
  emitSignal(kViewOnlyPermissionsSatisfiedChanged);
}

// Kept apart from the view-only flag: setting one neither changes nor announces the other.
void ChatContentView::setViewAndPostPermissionsSatisfied(bool value) {
  viewAndPost_ = value;
  emitSignal(kViewAndPostPermissionsSatisfiedChanged);
}

// Changes the existing details object in place, so chatDetails still refers to the same object and
// kChatDetailsChanged is not emitted. The other update methods below work the same way.
void ChatContentView::updateChatDetailsNameAndIcon(std::string name, std::string icon) {
  chatDetails_->setName(std::move(name));
  chatDetails_->setIcon(std::move(icon));
}

void ChatContentView::updateChatDetailsNameColorIcon(std::string name, std::string color,
                                                     std::string icon) {
  chatDetails_->setName(std::move(name));
  chatDetails_->setIcon(std::move(icon));
  chatDetails_->setColor(std::move(color));
}

// Sets both values together but does not derive one from the other: unread messages may be true
// with a count of 0.
void ChatContentView::updateChatDetailsNotifications(bool hasUnreadMessages,
                                                     std::int64_t notificationCount) {
  chatDetails_->setHasUnreadMessages(hasUnreadMessages);
  chatDetails_->setNotificationCount(notificationCount);
}

// Takes over the descriptive fields of a changed chat. Unread state and notification count are
// left alone; they have their own update method.
void ChatContentView::updateChatDetails(const chat::ChatDto& chat) {
  // A one-to-one chat keeps the name and icon it already shows, whatever the dto holds, while its
  // description, emoji and color are still replaced. For any other type all five are taken from
  // the dto.
  if (chat.chatType != chat::ChatType::OneToOne) {
    chatDetails_->setName(chat.name);
    chatDetails_->setIcon(chat.icon);
  }
  chatDetails_->setDescription(chat.description);
  chatDetails_->setEmoji(chat.emoji);
  chatDetails_->setColor(chat.color);
}

}  // namespace velkor::chat_section
