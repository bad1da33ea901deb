// The active chat of a section, the section's activation and the chat
// loaders kept over all sections.
#include "app/global/global_singleton.h"
#include "app/global/loader_deactivator.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/modules/main/chat_section/module.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

}  // namespace

// Asks the controller only. Rows, view and settings are untouched until activeItemSet runs.
void ChatSectionModule::setActiveItem(const std::string& itemId) {
  controller_->setActiveItem(itemId);
}

void ChatSectionModule::activeItemSet(const std::string& itemId) {
  const std::string sectionId = controller_->getMySectionId();
  global::LocalAccountSensitiveSettings& settings =
      global::GlobalSingleton::localAccountSensitiveSettings();
  // No row is looked up for an empty id. The saved record goes as well, so that no chat of this
  // section stays remembered as the last open one.
  if (itemId.empty()) {
    view_->activeItem().resetActiveItemData();
    settings.removeSectionChatRecord(sectionId);
    return;
  }
  // Looked up before anything is changed, so an unknown id leaves the model, the view and the
  // settings as they were.
  const ChatSectionItemPtr row = chatsModel().getItemById(itemId);
  if (row == nullptr) {
    kLog.error("chat-view unexisting item id: ",
               {{"itemId", itemId}, {"methodName", "activeItemSet"}});
    return;
  }
  chatsModel().setActiveItem(itemId);
  view_->activeItemSet(row);
  updateActiveChatMembership();
  // From here on the controller's id decides, not itemId. The controller must already hold the new
  // chat by now, or the previous one would be marked active and saved.
  const std::string activeChatId = controller_->getActiveChatId();
  for (const std::string& id : chatOrder_) {
    // Throws when an id in chatOrder_ has no module; the two containers have to be kept in step.
    ChatContentModule& module = *chatContentModules_.at(id);
    if (id == activeChatId) {
      module.onMadeActive();
    } else {
      module.onMadeInactive();
    }
  }
  settings.setSectionLastOpenChat(sectionId, activeChatId);
  // Registering this chat as kept in memory names a chat to unload in return. That one may lie in
  // another section, so the pair goes to the main module and not to this section's own model.
  const global::ChatInMemory unload =
      global::GlobalSingleton::loaderDeactivator().addChatInMemory(sectionId, activeChatId);
  delegate_.onActiveChatChange(sectionId, activeChatId);
  delegate_.onDeactivateChatLoader(unload.sectionId, unload.chatId);
  if (controller_->isCommunity()) {
    // The check runs asynchronously, so the chat is already active while its permissions are being
    // read.
    controller_->asyncCheckChannelPermissions(sectionId, activeChatId);
  }
}

void ChatSectionModule::makeChatWithIdActive(const std::string& chatId) {
  setActiveItem(chatId);
  global::GlobalSingleton::localAccountSensitiveSettings().setSectionLastOpenChat(
      controller_->getMySectionId(), chatId);
}

void ChatSectionModule::scrollChatToMessage(const std::string& chatId,
                                            const std::string& messageId) {
  // Returns before heldJump_ is touched, so a jump that is already waiting stays.
  if (messageId.empty()) return;
  if (ChatContentModule* module = chatContentModule(chatId); module != nullptr) {
    // A jump that can be made now replaces whatever was waiting, even for another chat; otherwise
    // the older one could move the view later.
    heldJump_ = {};
    module->messagesModule().scrollToMessage(messageId);
    return;
  }
  heldJump_ = {chatId, messageId};
}

void ChatSectionModule::updateActiveChatMembership() {
  const chat::ChatDto chat = controller_->getChatDetails(controller_->getActiveChatId());
  // Other kinds of chat leave the view's flag alone, so the value set on joining or leaving a
  // community is not overwritten.
  if (chat.chatType != chat::ChatType::PrivateGroupChat) return;
  const std::string me = myPubKey();
  bool member = false;
  for (const chat::ChatMember& each : chat.members) member = member || each.id == me;
  view_->setAmIMember(member);
}

void ChatSectionModule::loadChatListIfNeeded() {
  if (!view_->getChatsLoaded()) controller_->getChatsAndBuildUI();
}

void ChatSectionModule::onActiveSectionChange(const std::string& sectionId) {
  if (sectionId != controller_->getMySectionId()) {
    controller_->setIsCurrentSectionActive(false);
    return;
  }
  // Must come before an active chat is chosen. With no rows yet, setFirstChannelAsActive would ask
  // for an empty id, and a known id would have no row to activate.
  if (!view_->getChatsLoaded()) controller_->getChatsAndBuildUI();
  controller_->setIsCurrentSectionActive(true);
  const std::string activeChatId = controller_->getActiveChatId();
  if (activeChatId.empty()) {
    setFirstChannelAsActive();
  } else {
    setActiveItem(activeChatId);
  }
  if (controller_->isCommunity()) {
    controller_->asyncCheckPermissionsToJoin();
    controller_->asyncCheckAllChannelsPermissions();
  }
  // The id is read again, because the steps above may have chosen another chat than the one read
  // before them.
  delegate_.onActiveChatChange(controller_->getMySectionId(), controller_->getActiveChatId());
}

void ChatSectionModule::setFirstChannelAsActive() {
  if (chatsModel().getCount() == 0) {
    setActiveItem({});
    return;
  }
  for (const ChatSectionItemPtr& row : chatsModel().items()) {
    // With the rows category, chat a, chat b, the header is skipped and a is chosen.
    if (!row->isCategory()) {
      setActiveItem(row->id());
      return;
    }
  }
}

void ChatSectionModule::switchToChannel(const std::string& channelName) {
  if (!controller_->isCommunity()) return;
  for (const chat::ChatDto& chat : controller_->getAllChats(controller_->getMySectionId())) {
    if (chat.name == channelName) {
      setActiveItem(chat.id);
      return;
    }
  }
}

std::optional<qml::QVariant> ChatSectionModule::getChatContentModule(const std::string& chatId) {
  if (ChatContentModule* module = chatContentModule(chatId); module != nullptr) {
    return module->getModuleAsVariant();
  }
  kLog.error("unexisting chat key: ", {{"chatId", chatId}, {"methodName", "getChatContentModule"}});
  return std::nullopt;
}

void ChatSectionModule::onDeactivateChatLoader(const std::string& chatId) {
  chatsModel().disableChatLoader(chatId);
}

}  // namespace velkor::chat_section
