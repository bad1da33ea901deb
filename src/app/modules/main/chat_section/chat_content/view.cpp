#include "app/modules/main/chat_section/chat_content/view.h"

namespace velkor::chat_section {

const qml::BridgedType<ChatContentView>& ChatContentView::bridgedType() {
  using B = qml::BridgedType<ChatContentView>;
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kActiveChanged)},
                      {B::slot("getChatId", &ChatContentView::getChatId),
                       B::slot("getActive", &ChatContentView::getActive)},
                      {B::property("chatId", qml::QMetaType::QString, "getChatId"),
                       B::property("active", qml::QMetaType::Bool, "getActive", {},
                                   kActiveChanged)}};
  return type;
}

std::shared_ptr<ChatContentView> ChatContentView::newView(std::string chatId) {
  return qml::makeBridged<ChatContentView>(std::move(chatId));
}

void ChatContentView::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  emitSignal(kActiveChanged);
}

}  // namespace velkor::chat_section
