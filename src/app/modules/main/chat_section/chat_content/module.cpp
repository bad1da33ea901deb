#include "app/modules/main/chat_section/chat_content/module.h"

namespace velkor::chat_section {

ChatContentModule::ChatContentModule(ChatSectionInterface& delegate, std::string sectionId,
                                     std::string chatId, bool belongsToCommunity,
                                     bool isUsersListAvailable)
    : delegate_(delegate),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      belongsToCommunity_(belongsToCommunity),
      isUsersListAvailable_(isUsersListAvailable),
      view_(ChatContentView::newView(chatId_)),
      viewVariant_(*view_) {}

ChatContentModule::~ChatContentModule() { dispose(); }

void ChatContentModule::load(const ChatSectionItem& /*item*/) {
  // No sub-modules yet: the view is all there is to load.
  loaded_ = true;
  if (connected_) delegate_.chatContentDidLoad();
}

void ChatContentModule::onMadeActive() {
  active_ = true;
  view_->setActive(true);
}

void ChatContentModule::onMadeInactive() {
  active_ = false;
  view_->setActive(false);
}

void ChatContentModule::onNotificationsUpdated(bool hasUnreadMessages,
                                               std::int64_t notificationsCount) {
  hasUnreadMessages_ = hasUnreadMessages;
  notificationsCount_ = notificationsCount;
}

void ChatContentModule::downloadMessages(const std::string& /*filePath*/) {
  // No message list is kept here yet, so there is nothing to write.
}

void ChatContentModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  connected_ = false;
  view_->dispose();
  viewVariant_.dispose();
}

}  // namespace velkor::chat_section
